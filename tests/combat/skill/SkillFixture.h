#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "base/random/RandomUtil.h"
#include "base/singleton/TestReset.h"
#include "combat/bullet/BulletHelper.h"
#include "combat/config/ActionConfig.h"
#include "combat/config/AttackConfig.h"
#include "combat/entity/CharacterWrap.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "tests/host/scene/SceneFixture.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterVo.h"
#include "world/scene/SceneController.h"

// A scene controller on a manual clock, the attack file and model action files the test writes,
// and characters with battle entities whose identity the test gives.
class SkillTest : public SceneTest {
protected:
    static constexpr std::int32_t kCfg = 7;
    static constexpr IdentityType kMonster = IdentityType::monster | IdentityType::boss;

    SkillTest() {
        Reset();
        RandomUtil::Seed(20261229);
        controller = &host::GameObject::Create("SceneController").AddComponent<SceneController>();
    }
    ~SkillTest() override {
        SceneController::ResetForTests();
        Reset();
    }
    // Pooled bullets point into the attack file: they go before it does.
    static void Reset() {
        BulletHelper::ResetForTests();
        TestReset::All();
    }

    // The attack file: a JSON array of attack records.
    static void Attacks(const std::string& attacks) {
        std::string error;
        std::shared_ptr<AttackConfig> config = AttackConfig::Parse(R"({"attacks":)" + attacks + "}", &error);
        ASSERT_TRUE(config) << error;
        AttackConfig::SetCurrent(config);
    }
    // The action file of model kCfg: a JSON array of action records.
    static void Actions(const std::string& datas) {
        std::string error;
        std::shared_ptr<ActionConfig> config =
            ActionConfig::Parse(R"({"roleId":7,"datas":)" + datas + "}", &error);
        ASSERT_TRUE(config) << error;
        ActionConfig::SetCfg(kCfg, config);
    }

    // A character the scene knows, with a battle entity of the given identity and hit points.
    template <class T = Character>
    CharacterWrap& Make(std::int32_t id, glm::vec3 at, IdentityType type = kMonster, int hp = 100,
                        int maxHp = 100) {
        host::GameObject& object = host::GameObject::Create("character" + std::to_string(id));
        object.GetTransform().SetPosition(at);
        T& character = object.template AddComponent<T>();
        character.characterVo = std::make_shared<CharacterVo>();
        character.characterVo->id = id;
        character.characterVo->batHp = hp;
        character.characterVo->batHpMax = maxHp;
        controller->addCharacter(character);
        CharacterWrap& wrap = object.template AddComponent<CharacterWrap>(character, kCfg);
        character.characterWrap = host::Handle<host::Component>(&wrap);
        wrap.type(type);
        return wrap;
    }

    static glm::vec3 Position(const IEntityChar& entity) { return entity.Trans()->Position(); }

    SceneController* controller = nullptr;
};
