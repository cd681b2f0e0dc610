/*
 * Fills a two-entry effect list from a career row and plays its entries on this object when
 * animation events, matched by function name, ask for them.
 */
#include "login/roles/Hero_Create.h"

#include "camera/EffectController.h"
#include "core/data/StaticDataManager.h"
#include "core/records/CareerPo.h"
#include "host/scene/GameObject.h"

void Hero_Create::InitList(int clan) {
    curClan = clan;
    List_Effect.clear();
    // A clan without a career row leaves the list empty, so PlayEffect then returns at its bounds
    // check.
    if (const CareerPo* career = StaticDataManager::Instance().GetStaticData<CareerPo>(clan)) {
        List_Effect.push_back(career->createTeXiao1);
        List_Effect.push_back(career->createTeXiao2);
    }
}

void Hero_Create::PlayEffect(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= List_Effect.size()) return;
    // The stored number goes to the effect controller as it is; without a controller the event
    // passes silently.
    if (EffectController* effects = EffectController::instance())
        effects->playRoleEffect1(List_Effect[static_cast<std::size_t>(index)], &GetGameObject(), true, 1, 0);
}

void Hero_Create::OnAnimationEvent(const host::AnimationEvent& event) {
    if (event.functionName == "PlayEffect") {
        PlayEffect(event.intParameter);
    } else if (event.functionName == "PlayCameraShake") {
        PlayCameraShake(event.intParameter);
    } else if (event.functionName == "actionEventHandler") {
        actionEventHandler(event.stringParameter);
    }
}
