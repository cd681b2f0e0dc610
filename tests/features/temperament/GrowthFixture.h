/*
 * Gives the growth tests a clean process state, static data written on the spot and a record of
 * the notifications raised. SetUp and TearDown both reset the shared state, so a derived SetUp has
 * to call this one before it registers proxies. Tables are written into a temporary folder that
 * exists once a test first asks for it and is removed at the end.
 */
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/singleton/TestReset.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NotificationCapture.h"
#include "core/seam/SeamOverride.h"
#include "host/bundle/BundleRegistry.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "support/TestFolder.h"
#include "tests/core/data/NormalTables.h"

namespace growth_test {

// A bare facade noting the growth guides' notifications, the manual clock's engine for the game
// time, and static-data tables of the test's own.
class GrowthTest : public ::testing::Test {
protected:
    void SetUp() override { TestReset::All(); }
    // The loaded tables and the bundle registry are dropped before the folder they were pointed at
    // is deleted.
    void TearDown() override {
        StaticDataManager::ResetForTests();
        host::BundleRegistry::Clear();
        if (!folder.empty()) test::RemoveTree(folder);
        TestReset::All();
    }
    // May be called again within a test: the folder is kept, and resetting the manager discards
    // the rows loaded before.
    void Tables(const std::vector<std::pair<std::string, std::string>>& rows) {
        if (folder.empty()) {
            std::string pattern = (std::filesystem::temp_directory_path() / "growth_XXXXXX").string();
            // mkdtemp writes the unique name over the X characters, so it needs a writable buffer,
            // and pattern then holds the real path.
            ASSERT_NE(mkdtemp(pattern.data()), nullptr);
            folder = pattern;
            host::BundleRegistry::SetFolder(folder);
        }
        std::string error;
        ASSERT_TRUE(WriteNormalTableRows(rows, error)) << error;
        StaticDataManager::ResetForTests();
    }
    // The game time moves on by that much.
    void Advance(double seconds) {
        clock.Advance(seconds);
        engine.Step();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const host::Notification& n : facade.Heard()) names.push_back(n.Name());
        return names;
    }

    // Declared before the engine, which is constructed from it.
    host::ManualClock clock;
    host::Engine engine{clock};
    SeamOverride seams;
    std::filesystem::path folder;
    NotificationCapture facade{{"SHOW_GROW_UP_BTN", "HIDE_GROW_UP_BTN", "GROWTASK_RED_POINT", "TABALLDOWN",
                                "GROWTHTASK_FINISH", "STRONGAWARDLINGQU", "STRONZHANGJIEGAWARDLINGQU",
                                "UPDATEGROWTASK"}};
};

}  // namespace growth_test
