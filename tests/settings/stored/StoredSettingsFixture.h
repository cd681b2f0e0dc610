#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "host/bundle/BundleRegistry.h"
#include "login/LoginScreensFixture.h"
#include "tests/core/data/NormalTables.h"
#include "world/scene/SceneController.h"

namespace stored_settings_test {

// The screens' engine, root and facade on the manual clock, a fresh settings store, and
// static-data tables of the test's own normal bundle.
class StoredSettingsTest : public login_test::ScreensTest {
protected:
    void SetUp() override {
        login_test::ScreensTest::SetUp();
        host::BundleRegistry::SetFolder(root);
    }
    void TearDown() override {
        SceneController::ResetForTests();
        StaticDataManager::ResetForTests();
        host::BundleRegistry::Clear();
        login_test::ScreensTest::TearDown();
    }
    // Tables by name ("SystemParam") with their rows; replaces what an earlier call wrote.
    void WriteTables(const std::vector<std::pair<std::string, std::string>>& tables) {
        std::string error;
        ASSERT_TRUE(WriteNormalTableRows(tables, error)) << error;
        StaticDataManager::ResetForTests();
    }
    std::vector<std::string> Heard() const { return facade ? facade->Names() : std::vector<std::string>{}; }
};

}  // namespace stored_settings_test
