#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/net/NetRoad.h"
#include "host/bundle/BundleRegistry.h"
#include "support/TestFolder.h"
#include "tests/core/data/NormalTables.h"
#include "ui/tips/PopTips.h"

// The network road against the realm's game server, with static-data tables of the test's own
// normal bundle.
class RoleRoad : public NetRoad {
protected:
    void SetUp() override {
        NetRoad::SetUp();
        PopTips::ResetForTests();
        std::string pattern = (std::filesystem::temp_directory_path() / "role_road_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        host::BundleRegistry::SetFolder(folder_);
    }
    void TearDown() override {
        StaticDataManager::ResetForTests();
        host::BundleRegistry::Clear();
        PopTips::ResetForTests();
        NetRoad::TearDown();
        test::RemoveTree(folder_);
    }
    // Tables by name ("Vip") with their XML texts.
    void WriteTables(const std::vector<std::pair<std::string, std::string>>& tables) {
        std::string error;
        ASSERT_TRUE(WriteNormalTables(tables, error)) << error;
    }

    std::filesystem::path folder_;
};
