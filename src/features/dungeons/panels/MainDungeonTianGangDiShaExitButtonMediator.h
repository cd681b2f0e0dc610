#pragma once

#include <memory>

#include "features/dungeons/panels/MainDungeonTianGangDiShaExitButtonView.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"

class MainDungeonProxy;

// The lone leave button after a pass-layer result: it counts down to the dungeon's clearing and
// hides the HUD's chat bar while it is up; it goes when the player leaves the dungeon, or with the
// next scene's player when the player has left already.
class MainDungeonTianGangDiShaExitButtonMediator
    : public host::TableMediator<MainDungeonTianGangDiShaExitButtonMediator> {
public:
    static constexpr const char* NAME = "MainDungeonTianGangDiShaExitButtonMediator";
    static constexpr const char* UIPath_MainDungeon_TianGangDiSha_Exit_Button =
        "UI/MainDungeonUI/MainDungeon_TianGangDiSha_Exit_Button";

    MainDungeonTianGangDiShaExitButtonMediator();
    ~MainDungeonTianGangDiShaExitButtonMediator() override { *self_ = nullptr; }
    static host::InterestTable<MainDungeonTianGangDiShaExitButtonMediator> Interests();

    MainDungeonTianGangDiShaExitButtonView* View() const { return myPanel.Get(); }

    void showView();
    void ButtonExitOnClick();

private:
    void OnLoaded(MainDungeonTianGangDiShaExitButtonView& loaded);
    void OnDestroy();
    void OnPlayerInScene();
    void Close();

    MainDungeonProxy* dungeonProxy = nullptr;
    host::Handle<MainDungeonTianGangDiShaExitButtonView> view;
    host::Handle<MainDungeonTianGangDiShaExitButtonView> myPanel;
    // The mediator while it lives: what a loading screen calls back on.
    std::shared_ptr<MainDungeonTianGangDiShaExitButtonMediator*> self_ =
        std::make_shared<MainDungeonTianGangDiShaExitButtonMediator*>(this);
};
