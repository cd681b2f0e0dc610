/*
 * Gives spawn tests one prepared world: the constructor points the global singletons at a fresh
 * temporary folder and at a local table scene, and the destructor resets them so that their state
 * does not carry over into the next test. Tests then write table rows, put a hero on the map or
 * build records by hand. The hero id is held in scene.hero and copied to SceneController::curUid,
 * so a test that changes one has to change the other.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/log/DebugUtil.h"
#include "base/singleton/TestReset.h"
#include "core/data/StaticDataManager.h"
#include "host/bundle/BundleRegistry.h"
#include "support/TestFolder.h"
#include "tests/core/data/NormalTables.h"
#include "tests/world/TableScene.h"
#include "tests/world/WorldFixture.h"
#include "world/SpawnSeams.h"
#include "world/characters/CharacterMgr.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Player.h"
#include "world/characters/RoleType.h"
#include "world/scene/SceneCharacters.h"
#include "world/scene/SceneController.h"
#include "world/scene/SceneItemRootController.h"

// The test map with the six item roots, a table scene installed in the registry (hero id 1), and
// static-data tables a test writes into a normal bundle of its own folder.
class SpawnTest : public WorldTest {
protected:
    SpawnTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "spawn_test_XXXXXX").string();
        // mkdtemp writes the final name over the X characters in place, so it needs the mutable
        // buffer. folder_ takes the path only if the directory was created and stays empty
        // otherwise.
        if (mkdtemp(pattern.data())) folder_ = pattern;
        host::BundleRegistry::SetFolder(folder_);
        host::GameObject::Create("SceneItemRoot").AddComponent<SceneItemRootController>();
        DebugUtil::isDebug = true;
        scene.hero = 1;
        SceneController::curUid = scene.hero;
        // The registry gets the address of a member. The destructor body resets it before scene
        // itself is destroyed.
        CharacterMgr::getInstance().setScene(&scene);
    }
    ~SpawnTest() override {
        DebugUtil::isDebug = false;
        CharacterMgr::ResetForTests();
        SpawnSeams::ResetForTests();
        SceneItemRootController::ResetForTests();
        StaticDataManager::ResetForTests();
        host::BundleRegistry::Clear();
        test::RemoveTree(folder_);
    }

    // Tables by name ("NewMonster") with their rows; replaces what an earlier call wrote.
    void WriteTables(const std::vector<std::pair<std::string, std::string>>& tables) {
        std::string error;
        // ASSERT_TRUE returns from this helper alone: after a failed write the calling test is
        // marked as failed but runs on.
        ASSERT_TRUE(WriteNormalTableRows(tables, error)) << error;
    }

    // A hero standing at the point.
    Character& PlaceHero(glm::vec3 at) {
        auto record = std::make_shared<CharacterVo>();
        record->id = scene.hero;
        record->type = RoleType::PLAYER;
        scene.onHeroEnter(record, at, glm::vec3(0, 0, 0));
        return *scene.getCharacter(scene.hero);
    }

    static std::shared_ptr<CharacterVo> Record(std::int32_t id, std::int32_t type, glm::vec3 at = {0, 0, 0},
                                               std::int32_t monsterTemplateId = 0) {
        auto record = std::make_shared<CharacterVo>();
        record->id = id;
        record->type = type;
        record->pos = at;
        record->monsterTemplateId = monsterTemplateId;
        record->batHp = 100;
        return record;
    }

    TableScene scene;
    std::filesystem::path folder_;
};
