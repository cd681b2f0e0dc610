#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/singleton/TestReset.h"
#include "core/data/StaticDataManager.h"
#include "core/model/DataModelManager.h"
#include "core/seam/SeamOverride.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "support/TestFolder.h"
#include "tests/core/data/NormalTables.h"

// A fresh process state with an engine on the manual clock, and the static-data tables a test
// writes into a normal bundle of its own folder.
class RoleTestBase : public ::testing::Test {
protected:
    SeamOverride seams;
    void SetUp() override {
        TestReset::All();
        std::string pattern = (std::filesystem::temp_directory_path() / "role_test_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        host::BundleRegistry::SetFolder(folder_);
    }
    void TearDown() override {
        StaticDataManager::ResetForTests();
        host::BundleRegistry::Clear();
        TestReset::All();
        test::RemoveTree(folder_);
    }

    // Tables by name ("Attribute") with their XML texts; replaces what an earlier call wrote.
    void WriteTables(const std::vector<std::pair<std::string, std::string>>& tables) {
        std::string error;
        ASSERT_TRUE(WriteNormalTables(tables, error)) << error;
    }

    static std::string Records(const std::string& rows) { return TableRecords(rows); }

    host::ManualClock clock_;
    host::Engine engine_{clock_};
    std::filesystem::path folder_;
};
