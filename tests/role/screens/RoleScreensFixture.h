#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "host/bundle/BundleRegistry.h"
#include "login/LoginScreensFixture.h"
#include "tests/core/data/NormalTables.h"

namespace role_screens_test {

// The screens' engine, root and facade, with static-data tables of the test's own normal bundle.
class RoleScreensTest : public login_test::ScreensTest {
protected:
    void SetUp() override {
        login_test::ScreensTest::SetUp();
        host::BundleRegistry::SetFolder(root);
    }
    void TearDown() override {
        StaticDataManager::ResetForTests();
        host::BundleRegistry::Clear();
        login_test::ScreensTest::TearDown();
    }
    // Tables by name ("Buff") with their rows ("<R id=\"1\" .../>"); replaces what an earlier call
    // wrote.
    void WriteTables(const std::vector<std::pair<std::string, std::string>>& tables) {
        std::string error;
        ASSERT_TRUE(WriteNormalTableRows(tables, error)) << error;
        StaticDataManager::ResetForTests();
    }
    // The object at a path below the game layer, or nullptr.
    static host::GameObject* Find(const std::string& path) {
        return host::GameObject::Find("UIRoot/CanvasLayers/Game/" + path);
    }
};

}  // namespace role_screens_test
