/*
 * Runs a player character under a test harness, without the normal start steps. Awake registers it
 * and gives it an id, Update ticks its state machine, and addModelObj attaches a model and brings
 * it in line with the current state.
 */
#include "world/characters/HeroTest.h"

#if CLIENT_DEV_TOOLS

#include <functional>

#include <glm/gtc/quaternion.hpp>

#include "host/anim/Animator.h"
#include "host/scene/GameObject.h"
#include "host/scene/Renderer.h"
#include "host/scene/Transform.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/RoleType.h"

void HeroTest::Awake() {
    Player::Awake();
    HeroTestSeams::Instance().addToCharacterList(*this);
    // The id is derived from the object's address and cut to 32 bits, so it differs between runs
    // and may be negative.
    if (characterVo) characterVo->id = static_cast<std::int32_t>(std::hash<const void*>{}(&GetGameObject()));
}

// The harness drives it; the characters' start steps do not run.
void HeroTest::Start() {}

// Its combat wrapper, a component beside it, ticks its battle controller each frame, as it does
// every character's.
void HeroTest::Update() {
    if (fms) fms->update();
}

void HeroTest::addModelObj(host::GameObject& model, const glm::vec3& pos, const glm::vec3& rotation, bool) {
    modelObj = &model;
    Trans().SetPosition(glm::vec3(0));
    Trans().SetRotation(glm::quat(1, 0, 0, 0));
    // With false the model keeps its local placement, so it follows the root when pos and rotation
    // are applied below.
    model.SetParent(&GetGameObject(), false);
    Trans().SetPosition(pos);
    Trans().SetEulerAngles(rotation);
    animator = model.GetComponent<host::Animator>();
    meshRendere = GetGameObject().GetComponentInChildren<host::SkinnedMeshRenderer>(true);
    // The state may have been set before this model existed, so it is replayed here: death as a
    // status change, movement as the sub-type on the new animator.
    if (characterVo && characterVo->state == RoleType::STATE_DIE) {
        if (fms) fms->changeStatus(CharacterStatusType::DIE, false);
    } else if (fms && fms->currentStatus() == CharacterStatusType::MOVE && animator) {
        animator->SetInteger("MoveSubType", moveSubType);
    }
    HeroTestSeams::Instance().createCharacterWrap(*this, characterVo ? characterVo->heroId : 0);
}

#endif
