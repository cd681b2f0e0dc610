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
#include "host/bundle/BundleWriter.h"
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
        std::filesystem::remove_all(folder_);
    }
    // Tables by name ("Vip") with their XML texts.
    void WriteTables(const std::vector<std::pair<std::string, std::string>>& tables) {
        host::BundleWriter writer;
        for (const auto& [name, text] : tables) writer.Add("Config/Normal/" + name + ".xml", text);
        std::string error;
        ASSERT_TRUE(writer.Write(folder_ / StaticDataManager::kNormalBundle, error)) << error;
        ASSERT_TRUE(host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error)) << error;
    }

    std::filesystem::path folder_;
};
