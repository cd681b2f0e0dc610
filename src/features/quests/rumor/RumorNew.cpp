/*
 * Starts an effect under the view's effect node, then takes the view down after a 2.8 second wait.
 */
#include "features/quests/rumor/RumorNew.h"

#include <glm/vec3.hpp>

#include "camera/EffectController.h"
#include "features/quests/executors/QuestRoutines.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"

void RumorNew::ShowEffect() { StartQuestRoutine(Play(host::Handle<RumorNew>(this))); }

host::Task RumorNew::Play(host::Handle<RumorNew> view) {
    if (RumorNew* shown = view.Get()) {
        shown->DeclareWidgets();
        if (EffectController* effects = EffectController::instance())
            effects->playEffect(EffectController::EffectPathFolderUI, kEffect,
                                &shown->m_GoEffect->GetGameObject(), glm::vec3(0, 0, 0), true, 1);
        host::UserLines::Say("rumour: a new venture rumour (" + std::string(kEffect) + ")");
    }
    co_await host::WaitForSeconds{kSeconds};
    // The handle is resolved again because the view may be destroyed during the wait; a raw
    // pointer kept across the suspension could dangle.
    if (RumorNew* shown = view.Get()) shown->DestoryUI();
}
