#include "features/dungeons/MainDungeonMediator.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/log/Debuger.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/DungeonAccountData.h"
#include "core/records/DungeonInfoVO.h"
#include "core/records/DungeonPo.h"
#include "core/records/NewItemPo.h"
#include "core/records/RobotPo.h"
#include "core/records/SystemParamPo.h"
#include "features/dungeons/AwardText.h"
#include "features/dungeons/DungeonMessage.h"
#include "features/dungeons/DungeonNeighbours.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/dungeons/MainDungeonUtil.h"
#include "features/dungeons/panels/DungeonPanelKit.h"
#include "features/dungeons/panels/DungeonResultViews.h"
#include "features/dungeons/panels/MainDungeonPanelExitMediator.h"
#include "features/dungeons/panels/MainDungeonPanelLoseAccountMediator.h"
#include "features/dungeons/panels/MainDungeonPanelWinAccountMediator.h"
#include "features/dungeons/panels/MainDungeonPanelWipeOutTimeMediator.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleNeighbours.h"
#include "ui/screen/UIManager.h"
#include "util/cd/GameCDMgr.h"
#include "util/sceneobject/SceneObjectUtil.h"
#include "util/string/StringUtil.h"
#include "util/timer/EasyTimer.h"

namespace {

using N = NotificationConstant;
using Self = MainDungeonMediator;

constexpr std::int32_t kSevenDaysParam = 242;
constexpr std::int32_t kFakeReadyParam = 175;
constexpr std::size_t kPlayerBefore = 2;
constexpr float kFakeReadySeconds = 5;
constexpr std::int32_t kDreamlandLevelGap = 19;
constexpr const char* kCellTemplate = "ItemCellView";

template <class M>
M* Panel(const char* name) {
    host::Facade* facade = host::Facade::Current();
    return facade ? facade->RetrieveMediator<M>(name) : nullptr;
}

std::string Param(std::int32_t id) {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
    return row ? row->param : std::string();
}

std::int32_t QualityOf(std::int32_t itemId) {
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
    return row ? row->quality : 0;
}

std::string NameOf(std::int32_t itemId) {
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
    return row && !row->name.empty() ? row->name : std::to_string(itemId);
}

template <class M, class V>
void Show(const char* path, bool addToHistory, std::function<void(M&, V&)> loaded, const char* mediator) {
    UIManager::ShowUIAsync(path, CanvasLayerOption::Game, addToHistory, true, false,
                           [loaded = std::move(loaded), mediator](BaseUIView& view) {
                               M* panel = Panel<M>(mediator);
                               auto* typed = dynamic_cast<V*>(&view);
                               if (panel && typed) loaded(*panel, *typed);
                           });
}

}  // namespace

MainDungeonMediator::MainDungeonMediator() : TableMediator(NAME), dungeonProxy(MainDungeonProxy::Current()) {
    RegisterDungeonResultViews();
}

host::InterestTable<Self> MainDungeonMediator::Interests() {
    return {
        {N::UI_MAIN_DUNGEON_PANEL_ENTER_CREATE, &Self::OnEnterCreate},
        {N::UI_MAIN_DUNGEON_PANEL_LOSE_ACCOUNT_CREATE, &Self::OnLoseCreate},
        {N::UI_MAIN_DUNGEON_PANEL_LOSE_ACCOUNT_DESTORY, &Self::OnLoseDestroy},
        {N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_CREATE, &Self::OnWinCreate},
        {N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_DESTORY, &Self::OnWinDestroy},
        {N::UI_MAIN_DUNGEON_PANEL_EXIT_CREATE, &Self::OnExitCreate},
        {N::UI_MAIN_DUNGEON_PANEL_EXIT_DESTORY, &Self::OnExitDestroy},
        {N::UI_MAIN_DUNGEON_PANEL_WIPE_OUT_TIME_CREATE, &Self::OnWipeOutCreate},
        {N::UI_MAIN_DUNGEON_PANEL_WIPE_OUT_TIME_DESTORY, &Self::OnWipeOutDestroy},
        {N::UI_MAIN_DUNGEON_JIA_READY_UI, &Self::OnFakeReady},
        {N::MAINUI_UI_ON_TOGGLE_RIGHT_BOTTOM_CLICK, &Self::OnRightBottomToggle},
        // The pass-layer panels act on these themselves.
        {N::UI_MAIN_DUNGEON_WUZHENGQIN_WIN_ACCOUNT_DESTORY, &Self::Ignore},
        {N::UI_MAIN_DUNGEON_TIANGANGDISHA_EXIT_BUTTON_DESTROY, &Self::Ignore},
    };
}

void MainDungeonMediator::OnEnterCreate(const DungeonInfoVO* info) {
    if (!info) return Debuger::LogError("请传入副本VO：DungeonInfoVO");
    // The enter panel's own button holds this cool-down for ten seconds.
    if (GameCDMgr::getInstance().getGameCD(GameCDMgr::enterDungeonCD)) return;
    MainDungeonProxy* dungeons = MainDungeonProxy::Current();
    if (!dungeons) return;
    dungeons->SetDungeonID(info->dungeonId);
    dungeons->SetDungeonInfo(*info);
}

void MainDungeonMediator::OnLoseCreate() {
    Show<MainDungeonPanelLoseAccountMediator, MainDungeonPanelLoseAccountView>(
        kLosePanel, true, [](auto& panel, auto& view) { panel.Init(view); },
        MainDungeonPanelLoseAccountMediator::NAME);
}

void MainDungeonMediator::OnLoseDestroy() {
    if (auto* panel = Panel<MainDungeonPanelLoseAccountMediator>(MainDungeonPanelLoseAccountMediator::NAME))
        dungeon_panels::HidePanel(panel->View(), true);
}

void MainDungeonMediator::OnWinCreate(const DungeonAccountData& record) {
    const DungeonPo* row = MainDungeonProxy::GetDungeonPoByID(record.raidTemId);
    const std::int32_t type = row ? row->type : 0;
    switch (type) {
        case 5: {
            RoleInfoProxy* role = RoleInfoProxy::Current();
            const std::int32_t level = role ? role->roleBaseInfo().level : 0;
            // The dreamland's points come with its own model; until then none are known.
            const std::int32_t dreamlandPoints = 0;
            if (level - row->needLv > kDreamlandLevelGap || dreamlandPoints < 1)
                NotifyFacade(N::SHOW_ACTIVITY_PASS_LAYER_EXIT_VIEW);
            else
                NotifyFacade(N::UI_DREAMLAND_END_CREATE);
            return;
        }
        case 3:
        case 4:
        case 18:
            NotifyFacade(N::SHOW_ACTIVITY_PASS_LAYER_VIEW, record, "0");
            return;
        case 6:
        case 7:
        case 8:
            NotifyFacade(N::SHOW_ACTIVITY_PASS_LAYER_VIEW, record, "1");
            return;
        case 10:
            return Message::DungeonMessage::SendExit();
        case 12:
            NotifyFacade(N::UI_ENDLESS_CORRIDOR_WIN_OPEN, record);
            return;
        case 15:
            return SevenDaysSummary(record);
        case 23:
            return OpenWinPanel(record);
        default:
            break;
    }
    const bool checkedOut = row && row->winClearTime != 100 && row->isCheckout != 0;
    if (checkedOut && (type == 1 || type == 2 || type == 14)) OpenWinPanel(record);
}

void MainDungeonMediator::SevenDaysSummary(const DungeonAccountData& record) {
    if (!record.award.empty()) gangSevenDaysRewardRecordList.push_back(record.award);
    const std::string series = Param(kSevenDaysParam);
    if (series.empty()) return;
    const std::vector<std::string> ids = StringUtil::Split(series, '|');
    const bool last = !ids.empty() && ids.back() == std::to_string(record.raidTemId);
    DungeonNeighbours& guild = DungeonNeighbours::Instance();
    const bool due = guild.isShowSevenDaysReward && guild.isShowSevenDaysReward();
    if (!last && !due) return;
    if (due && guild.clearShowSevenDaysReward) guild.clearShowSevenDaysReward();
    DungeonAccountData summed = record;
    if (!gangSevenDaysRewardRecordList.empty()) summed.award = AwardText::Sum(gangSevenDaysRewardRecordList);
    gangSevenDaysRewardRecordList.clear();
    NotifyFacade(N::SHOW_ACTIVITY_PASS_LAYER_VIEW, summed, "1");
}

void MainDungeonMediator::OpenWinPanel(const DungeonAccountData& record) {
    const std::string award = record.award;
    Show<MainDungeonPanelWinAccountMediator, MainDungeonPanelWinAccountView>(
        kWinPanel, true,
        [this, award](auto& panel, auto& view) {
            panel.Init(view);
            FillAwards(view, award);
        },
        MainDungeonPanelWinAccountMediator::NAME);
}

void MainDungeonMediator::FillAwards(MainDungeonPanelWinAccountView& view, const std::string& award) {
    // A view shown again from the cache still holds the cells of its last opening.
    SceneObjectUtil::removeAllChild(&view.Grid_container->GetGameObject());
    if (award.empty()) {
        host::UserLines::Say("on screen: the win panel, no awards");
        return;
    }
    const AwardText::WinAwards awards = AwardText::ForWinPanel(award, &MainDungeonUtil::IsResourceItem);
    std::vector<AwardText::Entry> cells = awards.cells;
    std::stable_sort(cells.begin(), cells.end(), [](const AwardText::Entry& a, const AwardText::Entry& b) {
        return QualityOf(a.itemId) > QualityOf(b.itemId);
    });
    host::GameObject& grid = view.Grid_container->GetGameObject();
    const auto& draw = RoleNeighbours::Instance().UpdateItemCellView2;
    std::string shown;
    for (const AwardText::Entry& entry : cells) {
        host::GameObject* cell = MainDungeonUtil::CreateUITemplate(kCellTemplate, &grid);
        if (!cell) cell = &host::GameObject::Create(kCellTemplate, &grid);
        if (draw) draw(*cell, entry.itemId, entry.count, false);
        shown += (shown.empty() ? "" : ", ") + NameOf(entry.itemId) + " x" + std::to_string(entry.count);
    }
    view.Text_Award_Value->text = std::to_string(awards.copper);
    host::UserLines::Say("on screen: the win panel awards " +
                         (shown.empty() ? std::string("no items") : shown) + " and " +
                         std::to_string(awards.copper) + " copper");
}

void MainDungeonMediator::OnWinDestroy() {
    if (auto* panel = Panel<MainDungeonPanelWinAccountMediator>(MainDungeonPanelWinAccountMediator::NAME))
        dungeon_panels::HidePanel(panel->View(), true);
}

void MainDungeonMediator::OnExitCreate() {
    Show<MainDungeonPanelExitMediator, MainDungeonPanelExitView>(
        kExitPanel, false,
        [](auto& panel, auto& view) {
            panel.Init(view);
            panel.DownCountTime();
        },
        MainDungeonPanelExitMediator::NAME);
}

void MainDungeonMediator::OnExitDestroy() {
    if (auto* panel = Panel<MainDungeonPanelExitMediator>(MainDungeonPanelExitMediator::NAME))
        dungeon_panels::HidePanel(panel->View(), true);
    const MainDungeonProxy* dungeons = MainDungeonProxy::Current();
    const std::int32_t taskId = dungeons ? dungeons->GetDungeonInfo().taskId : 0;
    if (const auto& release = DungeonNeighbours::Instance().releaseExitTasks) release(taskId);
}

void MainDungeonMediator::OnWipeOutCreate() {
    Show<MainDungeonPanelWipeOutTimeMediator, MainDungeonPanelWipeOutTimeView>(
        kWipeOutPanel, false,
        [](auto& panel, auto& view) {
            panel.Init(view);
            panel.DownCountTime();
        },
        MainDungeonPanelWipeOutTimeMediator::NAME);
}

void MainDungeonMediator::OnWipeOutDestroy() {
    auto* panel = Panel<MainDungeonPanelWipeOutTimeMediator>(MainDungeonPanelWipeOutTimeMediator::NAME);
    MainDungeonPanelWipeOutTimeView* view = panel ? panel->View() : nullptr;
    if (!view) return;
    // Kept for the next wipe-out; hiding stops its count.
    view->StopAllCoroutines();
    host::UserLines::Say("on screen: the wipe-out count-down hides");
    dungeon_panels::HidePanel(view, false);
}

std::vector<TeamMemberInfo> MainDungeonMediator::FakeReadyMembers() {
    std::vector<TeamMemberInfo> members;
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const std::string param = Param(kFakeReadyParam);
    if (!role || param.empty()) return members;
    const RoleBaseInfoVO& self = role->roleBaseInfo();
    const std::vector<std::string> elements = StringUtil::Split(param, '|');
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].empty()) continue;
        if (i == kPlayerBefore) {
            TeamMemberInfo player;
            player.RoleID = self.roleid;
            player.Name = self.name();
            player.Clan = self.clan;
            player.Lv = self.level;
            player.Camp = self.camp;
            members.push_back(player);
        }
        const std::optional<std::int32_t> id = StringUtil::TryParseInt(elements[i]);
        const RobotPo* robot = id ? StaticDataManager::Instance().GetStaticData<RobotPo>(*id) : nullptr;
        if (!robot) continue;
        TeamMemberInfo member;
        member.RoleID = static_cast<std::int64_t>(i) + 1;
        member.Name = robot->name;
        member.Clan = robot->careerId;
        member.Lv = robot->lv;
        member.Camp = robot->campId;
        members.push_back(member);
    }
    return members;
}

void MainDungeonMediator::OnFakeReady() {
    if (!RoleInfoProxy::Current() || Param(kFakeReadyParam).empty()) return;
    std::string names;
    for (const TeamMemberInfo& member : FakeReadyMembers())
        names += (names.empty() ? "" : ", ") + member.Name;
    host::UserLines::Say("on screen: the ready check lists " +
                         (names.empty() ? std::string("nobody") : names) + ", all ready");
    EasyTimer::Cancel(fakeReady_);
    fakeReady_ = EasyTimer::Start(kFakeReadySeconds, [] { Message::DungeonMessage::SendFakeReadyDone(); });
}

void MainDungeonMediator::OnRightBottomToggle(bool shown) { refreshBattleItem = shown; }
