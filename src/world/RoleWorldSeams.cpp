/*
 * Fills the seams through which the role model and its screens read and change the hero and other
 * characters. The entries keep no character: each call looks up what it needs through the current
 * SceneController, so they can be installed before a map exists and stay valid when it changes. A
 * title change touches two places, the character's record and its head bar. The level-up effect
 * arrives through a callback, which checks the hero again before attaching it.
 */
#include "world/RoleWorldSeams.h"

#include <cstdint>
#include <optional>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "role/RoleSeams.h"
#include "role/screens/RoleScreenSeams.h"
#include "world/SceneSeams.h"
#include "world/characters/Character.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"
#include "world/scene/SceneController.h"
#include "world/scene/SceneObjectFactory.h"
#include "world/scene/SceneObjectFactory.h"

namespace {

constexpr std::int32_t kLevelUpEffect = 150128;
// The name a running copy of the level-up effect goes by, so that a second level-up while it plays
// finds it and starts none.
constexpr const char* kLevelUpEffectName = "150128(Clone)";

// Null without a controller as well as without a hero, so callers need one check only.
Hero* CurrentHero() {
    SceneController* controller = SceneController::instance();
    return controller ? controller->hero() : nullptr;
}

Character* CharacterOfRole(std::int64_t roleId) {
    SceneController* controller = SceneController::instance();
    return controller ? controller->getCharacterByRoleId(roleId) : nullptr;
}

// Changes the record only; the head bar is redrawn by the caller's setTitleName.
void Wear(CharacterVo& vo, const RoleSeams::TitleFields& fields) {
    vo.title = fields.title;
    vo.titleName = fields.titleName;
    vo.titleNo = fields.titleNo;
}

void PlayLevelUpEffect() {
    Hero* hero = CurrentHero();
    if (!hero || host::GameObject::Find(kLevelUpEffectName)) return;
    // The callback holds a handle instead of the raw pointer, because the hero may be gone by the
    // time the effect is delivered.
    host::Handle<Hero> self(hero);
    SceneObjectFactory::createEffect(kLevelUpEffect, [self](host::GameObject& effect) {
        // An effect delivered after its hero is gone has nothing to hang on, so it is destroyed
        // here rather than left in the scene.
        if (!self || self->hasDestroyed) {
            host::Engine::Destroy(effect);
            return;
        }
        // This is the name the check at the top of the function searches for.
        effect.SetName(kLevelUpEffectName);
        effect.SetParent(&self->GetGameObject(), false);
        // Zero offset and the identity rotation (w is 1) put the effect exactly at the hero's
        // origin, facing as the hero does.
        effect.GetTransform().SetLocalPosition(glm::vec3(0, 0, 0));
        effect.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        host::UserLines::Say("world: the level-up effect " + std::to_string(kLevelUpEffect) +
                             " plays on the hero");
        // Without the effect player the copy would stand for good: it goes at once instead.
        if (const auto& play = SceneSeams::Instance().playEffect; play.Filled())
            play(effect, true, 1);
        else
            host::Engine::Destroy(effect);
    });
}

// The role screens' model viewer shows the hero's look and title.
void FillRoleScreenSeams() {
    RoleScreenSeams& screens = RoleScreenSeams::Instance();
    // Copies the values out of the hero's record, so the viewer keeps no reference to the hero.
    // Without a hero or a record there is no model.
    screens.heroModel = []() -> std::optional<ModelVariable> {
        Hero* hero = CurrentHero();
        if (!hero || !hero->characterVo) return std::nullopt;
        const CharacterVo& vo = *hero->characterVo;
        ModelVariable mv;
        mv.ModelAvatar = vo.modelAvatar;
        mv.WeaponAvatar = vo.weaponAvatar;
        // The career comes from the record's clanId.
        mv.CareerId = vo.clanId;
        mv.id = vo.roleId;
        mv.bodyDressId = vo.bodyDressId;
        mv.faceDressId = vo.faceDressId;
        return mv;
    };
    screens.heroTitleName = []() -> std::string {
        Hero* hero = CurrentHero();
        return hero && hero->characterVo ? hero->characterVo->titleName : std::string();
    };
}

}  // namespace

void InstallRoleWorldSeams() {
    RoleSeams& role = RoleSeams::Instance();
    // Gives no id until a hero exists, while curUid below returns the stored id even without one.
    role.heroUid = []() -> std::optional<std::int32_t> {
        if (!CurrentHero()) return std::nullopt;
        return SceneController::curUid;
    };
    role.curUid = [] { return SceneController::curUid; };
    // False tells the role model that there was no hero record to write to.
    role.setHeroBatHpMax = [](std::int32_t batHpMax) {
        Hero* hero = CurrentHero();
        if (!hero || !hero->characterVo) return false;
        hero->characterVo->batHpMax = batHpMax;
        return true;
    };
    role.renameCharacter = [](std::int64_t roleId, const std::string& name) {
        Character* character = CharacterOfRole(roleId);
        if (!character || !character->characterVo) return false;
        character->characterVo->name(name);
        return true;
    };
    // The head-bar text and the record fields are separate: without a record only the head bar
    // changes, and an empty text is reported as no title. The result is true as soon as a hero
    // exists, even when no record was written.
    role.setHeroTitle = [](const std::string& headText,
                           const std::optional<RoleSeams::TitleFields>& record) {
        Hero* hero = CurrentHero();
        if (!hero) return false;
        if (record && hero->characterVo) Wear(*hero->characterVo, *record);
        hero->setTitleName(headText);
        host::UserLines::Say(headText.empty() ? std::string("world: the hero's head bar shows no title")
                                              : "world: the hero's head bar shows the title " + headText);
        return true;
    };
    // Unlike the hero's entry, this one needs the character's record, and the head bar takes its
    // text from the same fields.
    role.setCharacterTitle = [](std::int64_t roleId, const RoleSeams::TitleFields& fields) {
        Character* character = CharacterOfRole(roleId);
        if (!character || !character->characterVo) return false;
        Wear(*character->characterVo, fields);
        character->setTitleName(fields.titleName);
        return true;
    };
    role.playLevelUpEffect = &PlayLevelUpEffect;
    role.showJumpTrail = [](bool show) {
        if (Hero* hero = CurrentHero()) hero->showOrHideJumpTrailEffect(show);
    };
    FillRoleScreenSeams();
}
