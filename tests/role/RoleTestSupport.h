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
#include "host/bundle/BundleRegistry.h"
#include "host/bundle/BundleWriter.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"

// A fresh process state with an engine on the manual clock, and the static-data tables a test
// writes into a normal bundle of its own folder.
class RoleTestBase : public ::testing::Test {
protected:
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
        std::filesystem::remove_all(folder_);
    }

    // Tables by name ("Attribute") with their XML texts; replaces what an earlier call wrote.
    void WriteTables(const std::vector<std::pair<std::string, std::string>>& tables) {
        host::BundleWriter writer;
        for (const auto& [name, text] : tables) writer.Add("Config/Normal/" + name + ".xml", text);
        std::string error;
        ASSERT_TRUE(writer.Write(folder_ / StaticDataManager::kNormalBundle, error)) << error;
        host::BundleRegistry::Release(StaticDataManager::kNormalBundle, true);
        ASSERT_TRUE(host::BundleRegistry::Load(StaticDataManager::kNormalBundle, error)) << error;
    }

    static std::string Records(const std::string& rows) {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?><RECORDS>" + rows + "</RECORDS>";
    }

    host::ManualClock clock_;
    host::Engine engine_{clock_};
    std::filesystem::path folder_;
};
