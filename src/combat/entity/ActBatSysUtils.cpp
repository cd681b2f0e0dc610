#include "combat/entity/ActBatSysUtils.h"

#include <algorithm>

#include "base/singleton/TestReset.h"
#include "combat/CameraShakeSeams.h"
#include "combat/CombatSeams.h"
#include "combat/control/RoleControlProxy.h"
#include "combat/entity/CharacterWrap.h"
#include "core/facts/SharedFactsSeams.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/Transform.h"
#include "host/tween/ShakeTween.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/RenderTexture.h"
#include "settings/stored/SettingProxy.h"
#include "world/WorldSeams.h"
#include "world/characters/Character.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

// Held by handle: the hero's entity goes with the hero's object.
host::Handle<CharacterWrap>& KeptLeader() {
    static host::Handle<CharacterWrap> leader;
    return leader;
}

// Held by handle too: a listed character that is destroyed reads as none and is dropped.
std::vector<host::Handle<Character>>& KeptCharactors() {
    static std::vector<host::Handle<Character>> list;
    return list;
}

void DropDestroyed(std::vector<host::Handle<Character>>& list) {
    std::erase_if(list, [](const host::Handle<Character>& character) { return !character; });
}

[[maybe_unused]] const bool kActBatSysUtilsResetFiled = TestReset::File(&ActBatSysUtils::Clear);

CharacterWrap* WrapOf(Character* character) {
    return character ? dynamic_cast<CharacterWrap*>(character->characterWrap.Get()) : nullptr;
}

}  // namespace

IEntityChar* ActBatSysUtils::Leader() {
    CharacterWrap* kept = KeptLeader().Get();
    if (!kept || kept->IsDirty(false)) return GetEntityById(0, true);
    return kept;
}

IEntityChar* ActBatSysUtils::GetEntityById(std::int32_t id, bool force) {
    SceneController* scene = SceneController::instance();
    if (id != 0) return scene ? WrapOf(scene->getCharacter(id)) : nullptr;
    if (force || !KeptLeader().Get()) {
        // Without a hero there is no leader: a forced look-up never keeps answering a gone one.
        Hero* hero = scene ? scene->hero() : nullptr;
        if (hero || force) KeptLeader() = WrapOf(hero);
    }
    return KeptLeader().Get();
}

std::vector<Character*> ActBatSysUtils::charactorList() {
    std::vector<host::Handle<Character>>& kept = KeptCharactors();
    DropDestroyed(kept);
    std::vector<Character*> list;
    list.reserve(kept.size());
    for (const host::Handle<Character>& character : kept) list.push_back(character.Get());
    return list;
}

void ActBatSysUtils::AddToCharactorList(Character& character) {
    std::vector<host::Handle<Character>>& kept = KeptCharactors();
    DropDestroyed(kept);
    if (std::find(kept.begin(), kept.end(), host::Handle<Character>(character)) != kept.end()) return;
    kept.emplace_back(character);
}

SettingProxy* ActBatSysUtils::Setting() {
    // The settings service stays registered for the session; looked up each time so that a new
    // facade (a test, a new login) is never answered with the old one.
    host::Facade* facade = host::Facade::Current();
    if (!facade) return nullptr;
    return facade->RetrieveProxy<SettingProxy>();
}

bool ActBatSysUtils::CanShowCamEffect() {
    if (SharedFactsSeams::PlayingCG()) return false;
    return !CombatSeams::CameraResettingAngle();
}

void ActBatSysUtils::ShakeCam(float duration, float strength, int vibrato, float randomness, bool fade) {
    if (!CanShowCamEffect()) return;
    host::Camera* camera = GetCurCamera();
    if (!camera) return;
    // The camera controller would place the camera over the shake every frame: it pauses for it.
    CameraShakeSeams::Instance().holdCameraForShake(duration);
    host::TweenManager::Instance().Start(
        host::Tweens::ShakePosition(camera->GetTransform(), duration, strength, vibrato, randomness, fade));
}

void ActBatSysUtils::ResetJoystickState() {
    auto* joystick = host::Registered<RoleControlProxy>();
    if (!joystick) return;
    joystick->touchDegree = 0;
    joystick->_lastPositionTime = 0;
}

host::Camera* ActBatSysUtils::GetCurCamera() { return host::Camera::main(); }

glm::vec3 ActBatSysUtils::GetExternalInputDir() {
    IEntityChar* leader = Leader();
    if (!leader || !GetCurCamera()) return glm::vec3(0, 0, 0);
    return leader->MovingDirect();
}

void ActBatSysUtils::Clear() {
    KeptLeader().Reset();
    KeptCharactors().clear();
    actEffectSoundState = true;
}
