#pragma once

#include <cstdint>
#include <memory>

#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"

class MainDungeonPanelEnterView;
class MainDungeonProxy;
struct DungeonPo;

enum class DungeonEnterUIType : std::int32_t { Main = 0, TianGangDiSha = 1 };
enum class TianGanDiShaType : std::int32_t { StartChallenge = 0, LookBattle = 1 };

// The enter panel of a dungeon: whoever opens it hands over the loaded view and fills it; this
// decides from the player's party and the dungeon's row whether the challenge enters alone, starts
// the party's ready check or first warns that the dungeon is hard alone, and plays the opening.
class MainDungeonPanelEnterMediator : public host::TableMediator<MainDungeonPanelEnterMediator> {
public:
    static constexpr const char* NAME = "MainDungeonPanelEnterMediator";
    // The widths the scroll body starts from and stops at while it unrolls.
    static constexpr float kScrollStart = 80;
    static constexpr float kScrollFull = 674.92F;
    // The novice-guide step raised once the opening has played.
    static constexpr std::int32_t kNoviceStep = 261;

    MainDungeonPanelEnterMediator();
    ~MainDungeonPanelEnterMediator() override;
    static host::InterestTable<MainDungeonPanelEnterMediator> Interests();

    void Init(MainDungeonPanelEnterView& view);
    void SetUIType(DungeonEnterUIType type);
    void SetTianGangDiShaUIType(TianGanDiShaType type);
    MainDungeonPanelEnterView* GetView() const { return myPanel.Get(); }
    void closeView();

    void ButtonChallengeOnClick();
    void ButtonTeamOnClick();
    void ButtonLookBattleOnClick();

    DungeonEnterUIType curEnterType = DungeonEnterUIType::Main;
    bool isNeedTeam = true;

    // Whether every member of the party has the row's level; each one below gets a tip.
    static bool IsAllMemberLevel(const MainDungeonProxy& proxy, const DungeonPo& po);

private:
    void EnterDungeon();
    void EnterSingleDungeon();
    void EnterTeamPlat();
    void OnRoleInScene();
    // The opening; it runs beside the view and ends when the view is gone.
    static host::Task ShowAnimation(host::Handle<MainDungeonPanelEnterView> view);
    static void SetScrollWidth(MainDungeonPanelEnterView& view, float width);

    host::Handle<MainDungeonPanelEnterView> myPanel;
    std::shared_ptr<MainDungeonPanelEnterMediator*> self_;
};
