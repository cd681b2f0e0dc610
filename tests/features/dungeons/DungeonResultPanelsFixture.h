/*
 * Resets the process-wide UI, tween and resource singletons, builds a fresh screen root, and puts
 * the dungeon mediators and the exit command on a facade that the caller owns. A test then drives
 * that facade and reads the resulting views through short accessors, which share one lookup by
 * mediator type. Since the singletons are shared by the whole process, they are reset on
 * construction and again on destruction. The facade is held by reference, so it must outlive this
 * object.
 */
#pragma once

#include <filesystem>

#include "core/constants/NotificationConstant.h"
#include "core/net/NotificationCapture.h"
#include "features/dungeons/MainDungeonCommand.h"
#include "features/dungeons/MainDungeonMediator.h"
#include "features/dungeons/panels/MainDungeonPanelExitMediator.h"
#include "features/dungeons/panels/MainDungeonPanelLoseAccountMediator.h"
#include "features/dungeons/panels/MainDungeonPanelTimeEndAccountMediator.h"
#include "features/dungeons/panels/MainDungeonPanelWinAccountMediator.h"
#include "features/dungeons/panels/MainDungeonPanelWipeOutTimeMediator.h"
#include "features/dungeons/panels/MainDungeonTianGangDiShaExitButtonMediator.h"
#include "features/dungeons/panels/WitnessABattleEntranceView.h"
#include "features/dungeons/panels/WitnessABattleEntranceViewMediator.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Resources.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"

namespace dungeons_test {

// The dungeon panel controller, its result, time-up and exit panels, the spectator's entrance and
// the leaving command on a test's facade, over a screen root with the fixture templates. Lives as long as the
// test's screens.
class DungeonPanels {
public:
    explicit DungeonPanels(host::Facade& facade) : facade_(facade) {
        // Whatever an earlier test left in the singletons goes first. The resource root is set
        // before UIRoot::Build, and the build follows the UIManager reset, so the new screen root
        // is not touched by a reset.
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
        host::Resources::Instance().SetRoot(std::filesystem::path(CLIENT_SOURCE_DIR) / "fixtures" / "ui");
        UIManager::ResetForTests();
        UIRoot::Build();
        facade.RegisterMediator(std::make_unique<MainDungeonMediator>());
        facade.RegisterMediator(std::make_unique<MainDungeonPanelLoseAccountMediator>());
        facade.RegisterMediator(std::make_unique<WitnessABattleEntranceViewMediator>());
        facade.RegisterMediator(std::make_unique<MainDungeonPanelWinAccountMediator>());
        facade.RegisterMediator(std::make_unique<MainDungeonPanelTimeEndAccountMediator>());
        facade.RegisterMediator(std::make_unique<MainDungeonPanelExitMediator>());
        facade.RegisterMediator(std::make_unique<MainDungeonPanelWipeOutTimeMediator>());
        facade.RegisterMediator(std::make_unique<MainDungeonTianGangDiShaExitButtonMediator>());
        facade.RegisterCommand<MainDungeonCommand>(NotificationConstant::UI_MAIN_DUNGEON_REQUEST_EXIT);
    }
    ~DungeonPanels() {
        // Only the shared singletons are put back; the mediators and the command stay registered
        // on the facade.
        UIManager::ResetForTests();
        host::TweenManager::ResetForTests();
        host::Resources::ResetForTests();
    }
    // A copy would reset the singletons a second time, under the object still in use.
    DungeonPanels(const DungeonPanels&) = delete;
    DungeonPanels& operator=(const DungeonPanels&) = delete;

    template <class M>
    M& Get() const {
        // Dereferenced without a check, so M must be one of the mediators registered in the
        // constructor.
        return *facade_.RetrieveMediator<M>(M::NAME);
    }
    // The view is looked up on each call, so ask again after a panel opens or closes instead of
    // keeping the pointer.
    MainDungeonPanelWinAccountView* Win() const { return Get<MainDungeonPanelWinAccountMediator>().View(); }
    MainDungeonPanelLoseAccountView* Lose() const {
        return Get<MainDungeonPanelLoseAccountMediator>().View();
    }
    MainDungeonPanelExitView* Exit() const { return Get<MainDungeonPanelExitMediator>().View(); }
    MainDungeonPanelWipeOutTimeView* WipeOut() const {
        return Get<MainDungeonPanelWipeOutTimeMediator>().View();
    }
    MainDungeonPanelTimeEndAccountView* TimeEnd() const {
        return Get<MainDungeonPanelTimeEndAccountMediator>().View();
    }
    WitnessABattleEntranceView* WitnessEntrance() const {
        return Get<WitnessABattleEntranceViewMediator>().View();
    }

private:
    host::Facade& facade_;
};

}  // namespace dungeons_test
