/*
 * Closes the finish screen by itself a fixed time after PlayEffect.
 */
#include "features/quests/windows/RushFinishPanel.h"

#include <string>

#include "features/quests/executors/QuestRoutines.h"
#include "host/log/UserLines.h"

void RushFinishPanel::PlayEffect() { StartQuestRoutine(DestroyLater(host::Handle<RushFinishPanel>(this))); }

host::Task RushFinishPanel::DestroyLater(host::Handle<RushFinishPanel> view) {
    co_await host::WaitForSeconds{kShowSeconds};
    RushFinishPanel* shown = view.Get();
    // The handle is empty if the screen went away during the wait, and there is nothing left to
    // close.
    if (!shown) co_return;
    host::UserLines::Say(std::string("level rush: ") + kUIPath + " closes");
    shown->DestoryUI();
}
