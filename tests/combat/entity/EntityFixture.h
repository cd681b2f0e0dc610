/*
 * Sets up and tears down a scene in which characters carry battle entities. The constructor clears
 * shared state, then points the bundle registry at a temporary folder and creates the scene
 * controller. Tests then place characters through Fighter or TheHero and reach their entity and
 * battle controller through Wrap and Ctrl. Much of the state is static, so the same resets run
 * again on teardown.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/singleton/TestReset.h"
#include "combat/CombatSeams.h"
#include "combat/entity/ActBatSysUtils.h"
#include "combat/entity/BatController.h"
#include "combat/entity/CharacterWrap.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NotificationCapture.h"
#include "host/anim/Animator.h"
#include "host/bundle/BundleRegistry.h"
#include "host/tween/TweenManager.h"
#include "tests/core/data/NormalTables.h"
#include "tests/world/WorldFixture.h"
#include "world/WorldCombatSeams.h"
#include "world/characters/Hero.h"
#include "world/characters/Knight.h"
#include "world/characters/Monster.h"
#include "world/characters/Player.h"
#include "world/characters/Robot.h"
#include "world/characters/RoleType.h"
#include "world/movement/MovableComp.h"
#include "world/scene/SceneController.h"

// The test map with a scene controller that knows its characters by world id, each carrying a
// battle entity; a bare facade hears the boss-bar notices; static tables go into a bundle of the
// test's own folder.
class EntityTest : public WorldTest {
protected:
    static constexpr std::int32_t kHeroId = 7001;

    EntityTest() {
        TestReset::All();
        WorldCombatSeams::ResetForTests();
        // The current uid is the id TheHero uses, so the character it makes is the one the scene
        // takes for its own.
        SceneController::curUid = kHeroId;
        SceneController::curScenePo.reset();
        std::string pattern = (std::filesystem::temp_directory_path() / "entity_test_XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs the string's own writable
        // buffer. If it fails, folder_ stays empty.
        if (mkdtemp(pattern.data())) folder_ = pattern;
        host::BundleRegistry::SetFolder(folder_);
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{"SET_BOSS_SKILL_STATE"});
        controller = &host::GameObject::Create("SceneController").AddComponent<SceneController>();
    }
    ~EntityTest() override {
        // The capture goes before the resets. Left to member destruction, it would outlive the
        // state that they clear.
        capture.reset();
        SceneController::ResetForTests();
        StaticDataManager::ResetForTests();
        host::BundleRegistry::Clear();
        TestReset::All();
        std::error_code ignored;
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(folder_, ignored);
    }

    // Tables by name ("Buff") with their XML rows.
    void WriteTables(const std::vector<std::pair<std::string, std::string>>& tables) {
        std::string error;
        ASSERT_TRUE(WriteNormalTableRows(tables, error)) << error;
    }

    // A character of the scene with its entity; `init` makes its controllers as a loaded model would.
    template <class T = Monster>
    T& Fighter(std::int32_t id, glm::vec3 at, std::int32_t type = RoleType::MONSTER, bool init = true) {
        // The value object, movement and animator are filled in before the wrap is initialised,
        // and the scene learns of the character last, when it is complete. With init false the
        // wrap exists but its controllers are not made here.
        T& character = Make<T>(type, at, id);
        character.characterVo->pos = at;
        character.characterVo->isCanSelect = true;
        character.movableComp = &character.GetGameObject().template AddComponent<MovableComp>();
        character.animator = &character.GetGameObject().template AddComponent<host::Animator>();
        auto& wrap = character.GetGameObject().template AddComponent<CharacterWrap>(character, 0);
        character.characterWrap = &wrap;
        if (init) wrap.Init(false, true);
        controller->addCharacter(character);
        return character;
    }

    Hero& TheHero(glm::vec3 at = glm::vec3(0, 0, 0)) {
        Hero& hero = Fighter<Hero>(kHeroId, at, RoleType::PLAYER);
        controller->setHero(&hero);
        return hero;
    }

    // The cast result is dereferenced unchecked, so the character must already hold a
    // CharacterWrap. Ctrl also needs that wrap to be initialised.
    static CharacterWrap& Wrap(Character& character) {
        return *dynamic_cast<CharacterWrap*>(character.characterWrap.Get());
    }
    static BatController& Ctrl(Character& character) { return *Wrap(character).BatCtrl(); }

    // The floats of every boss-bar notice heard so far.
    std::vector<std::vector<float>> BossNotices() const {
        std::vector<std::vector<float>> bodies;
        // Notices whose body is not a float vector are skipped, and the rest keep the order in
        // which they were heard.
        for (const host::Notification& n : capture->Heard())
            if (const auto* body = n.BodyAs<std::vector<float>>()) bodies.push_back(*body);
        return bodies;
    }

    std::filesystem::path folder_;
    std::unique_ptr<NotificationCapture> capture;
    SceneController* controller = nullptr;
};
