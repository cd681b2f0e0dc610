#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "host/bundle/BundleRegistry.h"
#include "support/TestFolder.h"
#include "tests/core/data/NormalTables.h"

// Static-data tables of a test's own, as the normal table bundle, for as long as it lives.
class TableBundle {
public:
    // Tables by name ("Buff") with their XML texts.
    explicit TableBundle(const std::vector<std::pair<std::string, std::string>>& tables) {
        std::string pattern = (std::filesystem::temp_directory_path() / "combat_tables_XXXXXX").string();
        if (mkdtemp(pattern.data())) folder_ = pattern;
        host::BundleRegistry::SetFolder(folder_);
        std::string error;
        EXPECT_TRUE(WriteNormalTables(tables, error)) << error;
    }
    ~TableBundle() {
        StaticDataManager::ResetForTests();
        host::BundleRegistry::Clear();
        test::RemoveTree(folder_);
    }
    TableBundle(const TableBundle&) = delete;
    TableBundle& operator=(const TableBundle&) = delete;

private:
    std::filesystem::path folder_;
};
