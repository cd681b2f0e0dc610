#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "assets/CacheManager.h"
#include "base/log/DebugUtil.h"
#include "base/singleton/TestReset.h"
#include "combat/config/AttackConfig.h"
#include "combat/effect/EffectHelper.h"
#include "combat/entity/ActBatSysUtils.h"
#include "combat/entity/CharacterWrap.h"
#include "combat/scene/ActBatBehavior.h"
#include "host/anim/Animator.h"
#include "host/scene/Heading.h"
#include "host/tween/TweenManager.h"
#include "tests/world/WorldFixture.h"
#include "world/WorldCombatSeams.h"
#include "world/characters/Hero.h"
#include "world/characters/Monster.h"
#include "world/characters/RoleType.h"
#include "world/movement/MovableComp.h"
#include "world/scene/SceneController.h"

// The test map with a scene controller that knows its fighters by world id, each with its battle
// entity made and initialised; effect templates ready in the cache so that effects have objects.
// The world's scene messages and frame reach the combat scene as start-up wires them.
class CombatSceneTest : public WorldTest {
protected:
    static constexpr std::int32_t kHeroId = 7001;

    CombatSceneTest() {
        WorldCombatSeams::ResetForTests();
        // The engine of the previous test destroyed the component after its reset: start afresh.
        ActBatBehavior::ResetForTests();
        ActBatBehavior::InstallWorldSeams();
        DebugUtil::isDebug = true;
        SceneController::curUid = kHeroId;
        controller = &host::GameObject::Create("SceneController").AddComponent<SceneController>();
    }
    ~CombatSceneTest() override {
        DebugUtil::isDebug = false;
        SceneController::ResetForTests();
        TestReset::All();
    }

    // An effect template of that path in the cache: effects of it get an object at once.
    static void CacheEffect(const std::string& path) {
        auto asset =
            std::make_shared<host::TextAsset>(host::TextAsset{path, R"({"name": ")" + path + R"("})"});
        AssetsManager::CacheManager<AssetObject>::Instance().AddCache(
            path, std::make_shared<AssetsManager::CacheItem<AssetObject>>(asset, path, nullptr, true, 10.0f));
    }

    static void UseAttacks(std::vector<AttackData> attacks) {
        auto config = std::make_shared<AttackConfig>();
        config->attacks = std::move(attacks);
        AttackConfig::SetCurrent(config);
    }

    template <class T = Monster>
    T& Fighter(std::int32_t id, glm::vec3 at, std::int32_t type = RoleType::MONSTER, float yaw = 0) {
        T& character = Make<T>(type, at, id);
        character.characterVo->pos = at;
        character.characterVo->direct(yaw);
        character.Trans().SetRotation(host::HeadingToRotation(yaw));
        character.movableComp = &character.GetGameObject().template AddComponent<MovableComp>();
        character.animator = &character.GetGameObject().template AddComponent<host::Animator>();
        auto& wrap = character.GetGameObject().template AddComponent<CharacterWrap>(character, 0);
        character.characterWrap = &wrap;
        wrap.Init(false, true);
        controller->addCharacter(character);
        return character;
    }

    // The hero stands in the scene without a battle entity of its own: these tests play the
    // others.
    Hero& TheHero(glm::vec3 at) {
        Hero& hero = Make<Hero>(RoleType::PLAYER, at, kHeroId);
        hero.characterVo->pos = at;
        controller->setHero(&hero);
        return hero;
    }

    static IEntityChar& Entity(std::int32_t id) { return *ActBatSysUtils::GetEntityById(id, false); }
    static ActBatBehavior& Combat() { return *ActBatBehavior::Instance(); }

    // One frame of the scene: the scene controller's frame steps the bullets and effects first.
    void Tick(double seconds = 0.1) {
        Combat();
        Frame(seconds);
    }

    bool Logged(const std::string& text) const {
        for (const std::string& line : logged)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    SceneController* controller = nullptr;
};
