/*
 * Shows two banners, one for a finished task and one for a coming boss, when their notifications
 * arrive. The task banner goes through a quest routine that waits kShowDelay seconds and may then
 * drop it; the boss banner is opened without that wait. In both cases the loaded view is stored in
 * its handle first, then its effect and the sound are played. The two handles are separate, so
 * neither banner replaces the other's reference.
 */
#include "features/quests/window/NewTaskHasFinishMediator.h"

#include <string>

#include "core/constants/NotificationConstant.h"
#include "features/quests/executors/QuestRoutines.h"
#include "features/quests/window/BossComing.h"
#include "features/quests/window/NewTaskHasFinishPanel.h"
#include "features/quests/window/TaskBannerSeams.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/sound/SoundUtil.h"

using N = NotificationConstant;

namespace {

NewTaskHasFinishMediator* Live() { return host::Registered<NewTaskHasFinishMediator>(); }

bool LevelUpShowing() {
    const auto& showing = TaskBannerSeams::Instance().isLevelUpShowing;
    return showing();
}

}  // namespace

NewTaskHasFinishMediator::NewTaskHasFinishMediator() : TableMediator(NAME) {
    UIViewLoader::RegisterView<NewTaskHasFinishPanel>(NewTaskHasFinishPanel::kAssetName,
                                                      {NewTaskHasFinishPanel::kAssetName});
    UIViewLoader::RegisterView<BossComing>(BossComing::kAssetName, {BossComing::kAssetName});
}

host::InterestTable<NewTaskHasFinishMediator> NewTaskHasFinishMediator::Interests() {
    using M = NewTaskHasFinishMediator;
    return {
        {N::OPEN_TASKFINISHPANEL, &M::OnTaskFinish},
        {N::OPEN_BOSS_COMING, &M::OnBossComing},
        {N::CLOSE_TASKFINISHPANEL, &M::OnCloseTaskFinish},
    };
}

void NewTaskHasFinishMediator::OnTaskFinish() { StartQuestRoutine(ShowTaskFinishLater()); }

host::Task NewTaskHasFinishMediator::ShowTaskFinishLater() {
    co_await host::WaitForSeconds{kShowDelay};
    // The mediator may have been unregistered during the wait, so it is looked up again before
    // anything is shown.
    if (!Live()) co_return;
    // Checked after the wait, so a level-up popup that opened during the delay also suppresses the
    // banner, which is not shown later.
    if (LevelUpShowing()) {
        host::UserLines::Say("banner: a task finished under the level-up popup; no banner");
        co_return;
    }
    OpenScreenFor<NewTaskHasFinishPanel>(
        &Live, NewTaskHasFinishPanel::kUIPath, {CanvasLayerOption::Dynamic, false, true, false},
        [](NewTaskHasFinishMediator& self, NewTaskHasFinishPanel& view) {
            // Stored first, because ShowImageEffect reads the handle and does nothing while it is
            // empty.
            self.panel = &view;
            host::UserLines::Say(std::string("banner: ") + NewTaskHasFinishPanel::kUIPath + " shows");
            self.ShowImageEffect();
            SoundUtil::playUISound(kSound, 1);
        });
}

// Unlike the task banner it ignores the level-up popup and opens on the Overlay layer.
void NewTaskHasFinishMediator::OnBossComing() {
    OpenScreenFor<BossComing>(
        &Live, BossComing::kUIPath, {CanvasLayerOption::Overlay, false, true, false},
        [](NewTaskHasFinishMediator& self, BossComing& view) {
            self.bossComingPanel = &view;
            host::UserLines::Say(std::string("banner: ") + BossComing::kUIPath + " shows");
            self.ShowBossComing();
            SoundUtil::playUISound(kSound, 1);
        });
}

void NewTaskHasFinishMediator::OnCloseTaskFinish() {
    // Hides the task banner only; bossComingPanel is not touched.
    if (NewTaskHasFinishPanel* banner = panel.Get()) banner->hideView();
}

void NewTaskHasFinishMediator::ShowImageEffect() {
    if (NewTaskHasFinishPanel* banner = panel.Get()) banner->PlayEffect();
}

void NewTaskHasFinishMediator::ShowBossComing() {
    if (BossComing* banner = bossComingPanel.Get()) banner->PlayEffect();
}
