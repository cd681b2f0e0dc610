#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/dungeons/TeamMemberInfo.h"
#include "host/mvc/InterestTable.h"
#include "host/mvc/Mediator.h"

struct DungeonAccountData;
struct DungeonDamageInfoData;
struct DungeonEnterReadyCaptainData;
struct DungeonInfoData;
struct DungeonInfoVO;
class EasyTimer;
class MainDungeonProxy;
class MainDungeonPanelEnterReadyMediator;
class MainDungeonPanelEnterView;
class MainDungeonPanelWinAccountView;

// Opens and closes the panels of the dungeon flow: it loads each screen and hands the loaded view
// to that panel's own mediator. It routes a won dungeon to its result screen by the dungeon's type,
// sums the guild seven-days copy's awards until their summary is due, fills the win panel's awards
// and runs the novice dungeon's fake ready check.
class MainDungeonMediator : public host::TableMediator<MainDungeonMediator> {
public:
    static constexpr const char* NAME = "MainDungeonMediator";

    static constexpr const char* kLosePanel = "UI/MainDungeonUI/MainDungeon_Panel_Lose_Account_Prefab";
    static constexpr const char* kWinPanel = "UI/MainDungeonUI/MainDungeon_Panel_Win_Account_Prefab";
    static constexpr const char* kExitPanel = "UI/MainDungeonUI/MainDungeon_Panel_Exit_Prefab";
    static constexpr const char* kWipeOutPanel = "UI/MainDungeonUI/MainDungeon_Panel_WipeOutTime_Prefab";
    static constexpr const char* kTimeEndPanel = "UI/MainDungeonUI/MainDungeon_Panel_TimeEnd_Account_Prefab";

    MainDungeonMediator();
    static host::InterestTable<MainDungeonMediator> Interests();

    bool RefreshBattleItem() const { return refreshBattleItem; }
    const std::vector<std::string>& SevenDaysAwards() const { return gangSevenDaysRewardRecordList; }

    // The members the fake ready check lists, from parameter 175: the player before the third
    // element, a robot for each element that names a robot row.
    static std::vector<TeamMemberInfo> FakeReadyMembers();

private:
    void OnEnterCreate(const DungeonInfoVO* info);
    void OnInfoCreate(const DungeonInfoData& info);
    void OnInfoDestroy();
    void OnBattleInfoCreate(const std::vector<DungeonDamageInfoData>& rows);
    void OnBattleInfoDestroy();
    void OnReadyCreate(const DungeonEnterReadyCaptainData& ask);
    void OnReadyDestroy();
    void OnLoseCreate();
    void OnLoseDestroy();
    void OnWinCreate(const DungeonAccountData& record);
    void OnWinDestroy();
    void OnExitCreate();
    void OnExitDestroy();
    void OnWipeOutCreate();
    void OnWipeOutDestroy();
    void OnTimeEndCreate();
    void OnTimeEndDestroy();
    void OnFakeReady();
    void OnRightBottomToggle(bool shown);
    void Ignore() {}

    static void FillEnterPanel(MainDungeonPanelEnterView& view, std::int32_t dungeonId);
    // One ready row per member; every row marked ready, or only the row of `onlyReady` (the captain).
    static void AddReadyRows(MainDungeonPanelEnterReadyMediator& ready,
                             const std::vector<TeamMemberInfo>& members,
                             std::optional<std::int64_t> onlyReady);
    void SevenDaysSummary(const DungeonAccountData& record);
    void OpenWinPanel(const DungeonAccountData& record);
    void FillAwards(MainDungeonPanelWinAccountView& view, const std::string& award);

    MainDungeonProxy* dungeonProxy = nullptr;
    bool refreshBattleItem = true;
    std::vector<std::string> gangSevenDaysRewardRecordList;
    std::shared_ptr<EasyTimer> fakeReady_;
};
