#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "base/singleton/TestReset.h"
#include "combat/bullet/Bullet.h"
#include "combat/bullet/BulletHelper.h"
#include "combat/config/AttackConfig.h"
#include "combat/config/AttackData.h"
#include "combat/config/BallisticData.h"
#include "combat/entity/ActBatSysUtils.h"
#include "combat/entity/CharacterWrap.h"
#include "host/scene/GameObject.h"
#include "host/scene/Heading.h"
#include "host/scene/Transform.h"
#include "tests/world/WorldFixture.h"
#include "world/characters/Hero.h"
#include "world/characters/Monster.h"
#include "world/characters/RoleType.h"
#include "world/scene/SceneController.h"

// A scene with the hero at the origin facing +z, each character with its battle entity (not yet
// initialised: bullets need no controllers), and attacks built in code as the attack file.
class BulletTest : public WorldTest {
protected:
    static constexpr std::int32_t kHero = 7001;
    static constexpr std::int32_t kSkill = 30100;

    void SetUp() override {
        SceneController::curUid = kHero;
        SceneController::curUid = kHero;
        controller = &host::GameObject::Create("SceneController").AddComponent<SceneController>();
        hero = &Make<Hero>(RoleType::PLAYER, glm::vec3(0, 0, 0), kHero);
        controller->setHero(hero);
        heroWrap = &Wrap(*hero);
    }
    void TearDown() override {
        BulletHelper::ResetForTests();
        ActBatSysUtils::debugMode = false;
        SceneController::ResetForTests();
        TestReset::All();
        AttackConfig::ResetForTests();
    }

    CharacterWrap& Wrap(Character& character) {
        auto& wrap = character.GetGameObject().AddComponent<CharacterWrap>(character, 0);
        character.characterWrap = &wrap;
        return wrap;
    }
    // A monster in the scene, hostile to the hero.
    CharacterWrap& MonsterAt(glm::vec3 at, std::int32_t id) {
        Monster& monster = Make<Monster>(RoleType::MONSTER, at, id);
        controller->addCharacter(monster);
        CharacterWrap& wrap = Wrap(monster);
        wrap.type(IdentityType::monster | IdentityType::boss);
        return wrap;
    }
    static void Face(Character& character, float heading) {
        character.GetTransform().SetRotation(host::HeadingToRotation(heading));
    }

    // A ballistic of the given flight speed (cm/s) and life (ms), as the file would hold it.
    static BallisticData Ballistic(std::int32_t moveSpeed, std::int32_t life) {
        BallisticData ballistic;
        ballistic.moveSpeed = moveSpeed;
        ballistic.life = life;
        ballistic.hitMaxCount = 1;
        return ballistic;
    }
    // The attack file holding one attack of these ballistics, returned as the game finds it.
    static const AttackData* Attack(std::vector<BallisticData> ballistics, std::int32_t skillId = kSkill) {
        auto config = std::make_shared<AttackConfig>();
        AttackData attack;
        attack.skillId = skillId;
        attack.ballistic = std::move(ballistics);
        config->attacks.push_back(std::move(attack));
        AttackConfig::SetCurrent(config);
        return AttackConfig::Find(skillId);
    }
    // Fires ballistic 0 of the attack by the caster, as the battle controller does.
    Bullet& Fire(IEntityChar& caster, const glm::vec3& at = glm::vec3(0, 0, 0), std::int32_t target = -1,
                 BattleSyncMode mode = BattleSyncMode::max, float startTime = 0) {
        Bullet* bullet = BulletHelper::GetBullet(kSkill, 0, false);
        EXPECT_NE(bullet, nullptr);
        bullet->Start(startTime, &caster, at, target, mode);
        return *bullet;
    }
    // Frames of the combat scene's bullet tick.
    static void Tick(int frames, float seconds = 0.1f) {
        for (int i = 0; i < frames; ++i) BulletHelper::UpdateBullets(seconds);
    }
    static bool Pooled(const Bullet& bullet) {
        for (const auto& [key, stack] : BulletHelper::bulletsPool)
            for (const Bullet* idle : stack)
                if (idle == &bullet) return true;
        return false;
    }

    SceneController* controller = nullptr;
    Hero* hero = nullptr;
    CharacterWrap* heroWrap = nullptr;
};
