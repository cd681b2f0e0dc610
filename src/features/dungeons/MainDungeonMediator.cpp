/*
 * Opens, fills and hides the dungeon screens in answer to the notifications listed in Interests.
 * Opening has two halves: a handler asks for the screen, and a callback run after loading
 * initialises the panel's mediator and fills its view from captured copies or fresh lookups.
 * Closing finds the mediator again and leaves the screen alone when there is none. Between
 * notifications it keeps the seven-day awards gathered over several wins, the switch that lets
 * damage rows be rebuilt, and the timer of the staged ready check.
 */
#include "features/dungeons/MainDungeonMediator.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "base/log/Debuger.h"
#include "base/text/LocalizationText.h"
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
#include "features/dungeons/DungeonSeams.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "features/dungeons/MainDungeonUtil.h"
#include "features/dungeons/dreamland/DreamlandProxy.h"
#include "features/dungeons/panels/DungeonPanelKit.h"
#include "features/dungeons/panels/DungeonResultViews.h"
#include "features/dungeons/panels/MainDungeonItemReadyView.h"
#include "features/dungeons/panels/MainDungeonPanelEnterMediator.h"
#include "features/dungeons/panels/MainDungeonPanelEnterReadyMediator.h"
#include "features/dungeons/panels/MainDungeonPanelEnterView.h"
#include "features/dungeons/panels/MainDungeonPanelExitMediator.h"
#include "features/dungeons/panels/MainDungeonPanelInfoBattlePanelMediator.h"
#include "features/dungeons/panels/MainDungeonPanelInfoMediator.h"
#include "features/dungeons/panels/MainDungeonPanelInfoView.h"
#include "features/dungeons/panels/MainDungeonPanelLoseAccountMediator.h"
#include "features/dungeons/panels/MainDungeonPanelTimeEndAccountMediator.h"
#include "features/dungeons/panels/MainDungeonPanelWinAccountMediator.h"
#include "features/dungeons/panels/MainDungeonPanelWipeOutTimeMediator.h"
#include "features/team/model/TeamMemberSVO.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RichText.h"
#include "role/RoleInfoProxy.h"
#include "role/RoleSeams.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "util/cd/GameCDMgr.h"
#include "util/kit/KitLite.h"
#include "util/sceneobject/SceneObjectUtil.h"
#include "util/string/StringUtil.h"
#include "util/timer/EasyTimer.h"

namespace {

using N = NotificationConstant;
using Self = MainDungeonMediator;

// Id of the system parameter that holds the seven-day series as dungeon ids parted by '|'; its
// last id ends the series.
constexpr std::int32_t kSevenDaysParam = 242;
// Id of the system parameter that lists the robots of the staged ready check, also parted by '|'.
constexpr std::int32_t kFakeReadyParam = 175;
// A zero-based index into that list: the player is put in just before the third element.
constexpr std::size_t kPlayerBefore = 2;
constexpr float kFakeReadySeconds = 5;
// Compared with a strict "greater than": a gap of 19 levels still counts as near, 20 does not.
constexpr std::int32_t kDreamlandLevelGap = 19;
constexpr const char* kCellTemplate = "ItemCellView";
// The in-dungeon info panel belongs to this function group of the HUD.
constexpr std::int32_t kInfoFunctionGroup = 8;
const glm::vec3 kDungeonPicAt{153, -10, 0};
const glm::vec2 kDungeonPicSize{331, 205};

// Gives null both without a facade and without a mediator of that name, so callers need a single
// test.
template <class M>
M* Panel(const char* name) {
    host::Facade* facade = host::Facade::Current();
    return facade ? facade->RetrieveMediator<M>(name) : nullptr;
}

// A missing row reads as an empty string, so callers only have to test for empty.
std::string Param(std::int32_t id) {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(id);
    return row ? row->param : std::string();
}

// An item without a row counts as quality 0 and sorts behind every item of positive quality.
std::int32_t QualityOf(std::int32_t itemId) {
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
    return row ? row->quality : 0;
}

// Falls back to the id, so a log line can still tell which item was meant.
std::string NameOf(std::int32_t itemId) {
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(itemId);
    return row && !row->name.empty() ? row->name : std::to_string(itemId);
}

// The panel's mediator is found again once the panel has loaded.
template <class M, class V>
void Show(const char* path, bool addToHistory, std::function<void(M&, V&)> loaded, bool playAni = true) {
    OpenScreenFor<V>(&host::Registered<M>, path, {CanvasLayerOption::Game, addToHistory, playAni, false},
                     std::move(loaded));
}

}  // namespace

// The result views are registered here, before a handler can ask for one of them. Handlers look
// the proxy up again through Current() and test it rather than rely on the pointer taken here.
MainDungeonMediator::MainDungeonMediator() : TableMediator(NAME), dungeonProxy(MainDungeonProxy::Current()) {
    RegisterDungeonResultViews();
}

// A handler's parameters state the body its notification has to carry, so a sender must match
// them: a DungeonAccountData for the win panel, a bool for the right-bottom toggle.
host::InterestTable<Self> MainDungeonMediator::Interests() {
    return {
        {N::UI_MAIN_DUNGEON_PANEL_ENTER_CREATE, &Self::OnEnterCreate},
        {N::UI_MAIN_DUNGEON_PANEL_INFO_CREATE, &Self::OnInfoCreate},
        {N::UI_MAIN_DUNGEON_PANEL_INFO_DESTORY, &Self::OnInfoDestroy},
        {N::UI_MAIN_DUNGEON_ITEM_BATTLE_INFO_CREATE, &Self::OnBattleInfoCreate},
        {N::UI_MAIN_DUNGEON_ITEM_BATTLE_INFO_DESTORY, &Self::OnBattleInfoDestroy},
        {N::UI_MAIN_DUNGEON_PANEL_ENTER_READY_CREATE, &Self::OnReadyCreate},
        {N::UI_MAIN_DUNGEON_PANEL_ENTER_READY_DESTORY, &Self::OnReadyDestroy},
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
        // Nothing raises these two and no challenge panel is made.
        {N::UI_MAIN_DUNGEON_PANEL_CHALLENGE_CREATE, &Self::Ignore},
        {N::UI_MAIN_DUNGEON_PANEL_CHALLENGE_DESTORY, &Self::Ignore},
        {N::UI_MAIN_DUNGEON_PANEL_ENDTIME_ACCOUNT_CREATE, &Self::OnTimeEndCreate},
        {N::UI_MAIN_DUNGEON_PANEL_ENDTIME_ACCOUNT_DESTORY, &Self::OnTimeEndDestroy},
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
    // Stored before the panel opens, because the later enter request takes the dungeon id and the
    // task id from the proxy and not from the panel.
    dungeons->SetDungeonID(info->dungeonId);
    dungeons->SetDungeonInfo(*info);
    // Copied out because info belongs to the notification and may be gone by the time the panel
    // has loaded.
    const std::int32_t id = info->dungeonId;
    Show<MainDungeonPanelEnterMediator, MainDungeonPanelEnterView>(
        MainDungeonPanelEnterView::kPath, true,
        [id](auto& panel, auto& view) {
            panel.Init(view);
            panel.SetUIType(DungeonEnterUIType::Main);
            FillEnterPanel(view, id);
        },
        false);
}

void MainDungeonMediator::FillEnterPanel(MainDungeonPanelEnterView& view, std::int32_t dungeonId) {
    const DungeonPo* row = MainDungeonProxy::GetDungeonPoByID(dungeonId);
    // Without a row the view is left as it stands.
    if (!row) return;
    if (view.Text_Name) view.Text_Name->text = row->name;
    if (view.s1_Text_Desc) view.s1_Text_Desc->text = MainDungeonUtil::WithLineBreaks(row->desciption);
    if (view.s1_Image_DungeonPic) {
        // A dungeon without a picture keeps the sprite already shown; the position and size below
        // are set either way.
        if (const std::optional<host::Sprite> pic = MainDungeonUtil::GetDungeonPic(row->image))
            view.s1_Image_DungeonPic->sprite = *pic;
        host::GameObject& pic = view.s1_Image_DungeonPic->GetGameObject();
        pic.GetTransform().SetLocalPosition(kDungeonPicAt);
        if (host::RectTransform* rect = pic.GetComponent<host::RectTransform>())
            rect->SetSizeDelta(kDungeonPicSize);
    }
    // Both marks are switched on or off on each filling, so a view used again for another dungeon
    // does not keep the marks of the one before.
    if (view.recomgroup) view.recomgroup->GetGameObject().SetActive(row->recomGroup == 1);
    if (view.tongguan) view.tongguan->GetGameObject().SetActive(!row->hint.empty());
    if (view.tongguan_alert && !row->hint.empty()) view.tongguan_alert->text = row->hint;
}

void MainDungeonMediator::OnInfoCreate(const DungeonInfoData& info) {
    // While the function group is not to be shown, the panel is not opened and this info is
    // dropped, not kept for later.
    if (!SystemOpenProxy::isFunctionGroupNeedShow(kInfoFunctionGroup)) return;
    OpenScreenFor<MainDungeonPanelInfoView>(
        &MainDungeonPanelInfoMediator::Current, MainDungeonPanelInfoView::kPath,
        {CanvasLayerOption::Game, false, true, false},
        [info](MainDungeonPanelInfoMediator& panel, MainDungeonPanelInfoView& view) {
            panel.OnPanelLoaded(view, info);
        });
}

void MainDungeonMediator::OnInfoDestroy() {
    MainDungeonPanelInfoMediator* panel = MainDungeonPanelInfoMediator::Current();
    // The true asks for a hide that does not keep the panel, unlike the false in OnWipeOutDestroy.
    if (panel && panel->GetView()) dungeon_panels::HidePanel(panel->GetView(), true);
}

void MainDungeonMediator::OnBattleInfoCreate(const std::vector<DungeonDamageInfoData>& rows) {
    MainDungeonPanelInfoMediator* info = MainDungeonPanelInfoMediator::Current();
    MainDungeonPanelInfoBattlePanelMediator* statistics = MainDungeonPanelInfoBattlePanelMediator::Current();
    host::GameObject* grid = info ? info->GetGridTran() : nullptr;
    // The rows need the switch to be on, a grid in the info panel and the statistics mediator. If
    // one is lacking, this batch is dropped and the screen waits for the next notification.
    if (!refreshBattleItem || !grid || !statistics) return;
    statistics->RebuildRows(rows, *grid);
}

void MainDungeonMediator::OnBattleInfoDestroy() {
    MainDungeonPanelInfoMediator* info = MainDungeonPanelInfoMediator::Current();
    if (MainDungeonPanelInfoBattlePanelMediator* statistics =
            MainDungeonPanelInfoBattlePanelMediator::Current())
        statistics->ClearRows(info ? info->GetGridTran() : nullptr);
}

void MainDungeonMediator::OnReadyCreate(const DungeonEnterReadyCaptainData& ask) {
    // Cleared before the screen is asked for and not in the callback: ready marks that arrive
    // while the panel loads belong to this check, and AddReadyRows applies them at its end.
    if (MainDungeonPanelEnterReadyMediator* ready = MainDungeonPanelEnterReadyMediator::Current())
        ready->ForgetEarlyReadies();
    OpenScreenFor<MainDungeonPanelEnterReadyView>(
        &MainDungeonPanelEnterReadyMediator::Current, MainDungeonPanelEnterReadyView::kPath,
        {CanvasLayerOption::Game, true, true, false},
        [ask](MainDungeonPanelEnterReadyMediator& ready, MainDungeonPanelEnterReadyView& view) {
            const MainDungeonProxy* dungeons = MainDungeonProxy::Current();
            if (!dungeons) return;
            using State = MainDungeonPanelEnterReadyView::State;
            // Captain and members share one panel; which state it starts in is decided when it has
            // loaded, by who leads the team then.
            ready.Init(view, dungeons->IsTeamCaptain() ? State::Captain : State::MemberNoReady);
            if (view.Text_Title) view.Text_Title->text = MainDungeonProxy::GetDungeonName(ask.id);
            const MainDungeonProxy::Member self = dungeons->GetTeamMemberInfoSelf();
            if (view.Text_Self && self) view.Text_Self->text = std::to_string(self->RoleID);
            const std::vector<TeamMemberInfo> members = dungeons->GetTeamMemberInfo();
            // The title and the player's own id are already written at this point, so an empty
            // team costs only the rows.
            if (members.empty()) return Debuger::LogError("组队成员信息为:NULL");
            // The captain is passed as the one member who counts as ready from the start.
            AddReadyRows(ready, members, dungeons->GetCaptainRoleID());
        });
}

// Shared by the real and the staged ready check. Each member gets a row made from the template,
// entered in dict_item under the role id, which is how a later ready mark finds it.
void MainDungeonMediator::AddReadyRows(MainDungeonPanelEnterReadyMediator& ready,
                                       const std::vector<TeamMemberInfo>& members,
                                       std::optional<std::int64_t> onlyReady) {
    std::string names;
    for (const TeamMemberInfo& member : members) {
        host::GameObject* made =
            MainDungeonUtil::CreateUITemplate(MainDungeonItemReadyView::kPath, ready.GetItemContainer());
        auto* row = made ? made->GetComponent<MainDungeonItemReadyView>() : nullptr;
        // A member whose row cannot be made is left out of dict_item and of the log line too; the
        // others still appear.
        if (!row) continue;
        // Comes before the first use of the row's widget fields. Each field is then tested, so a
        // template that lacks one still shows the rest.
        row->DeclareWidgets();
        // Names come from other players: nothing in them may read as markup.
        if (row->Text_Name) row->Text_Name->SetMarkup(host::Markup::Escape(member.Name));
        if (row->Text_RoleID) row->Text_RoleID->text = std::to_string(member.RoleID);
        if (row->Text_Level) row->Text_Level->text = std::to_string(member.Lv);
        if (row->Text_Profession) row->Text_Profession->text = KitLite::GetCareer(member.Clan);
        // A head that cannot be found sets an empty sprite, so the template's own picture does not
        // pass for the member's.
        if (row->Image_Icon)
            row->Image_Icon->sprite = KitLite::GetHeadImgage(member.Clan, 1).value_or(host::Sprite{});
        // With captain 11 and member 12, only row 11 starts ready. With no value given, every row
        // does.
        if (!onlyReady || member.RoleID == *onlyReady) row->SetState(MainDungeonItemReadyView::State::Ready);
        // Role ids must differ within one list: a repeated id would take over the entry of the
        // earlier row.
        ready.dict_item[member.RoleID] = row;
        names += (names.empty() ? "" : ", ") + member.Name;
    }
    host::UserLines::Say("on screen: the ready check lists " +
                         (names.empty() ? std::string("nobody") : names));
    // Runs last, since an early mark can only be applied once dict_item holds the row it belongs
    // to.
    ready.MarkEarlyReadies();
}

void MainDungeonMediator::OnReadyDestroy() {
    MainDungeonPanelEnterReadyMediator* ready = MainDungeonPanelEnterReadyMediator::Current();
    if (!ready || !ready->GetView()) return;
    // Emptied before the panel is hidden, so that a late ready mark finds no entry leading to a
    // row that is going away.
    ready->dict_item.clear();
    // Closed at once: the party's entry follows on the same frame.
    UIManager::HideUI(ready->GetView()->uiAssetName(), true, false);
}

void MainDungeonMediator::OnLoseCreate() {
    Show<MainDungeonPanelLoseAccountMediator, MainDungeonPanelLoseAccountView>(
        kLosePanel, true, [](auto& panel, auto& view) { panel.Init(view); });
}

void MainDungeonMediator::OnLoseDestroy() {
    // Teardown raises this whether or not the panel was ever opened, so a missing mediator is an
    // ordinary case and nothing happens.
    if (auto* panel = Panel<MainDungeonPanelLoseAccountMediator>(MainDungeonPanelLoseAccountMediator::NAME))
        dungeon_panels::HidePanel(panel->View(), true);
}

// The dungeon's type decides how a win ends: a screen of its own, a plain exit, the seven-day
// summary or the win panel. Without a row the type is 0, which matches no case and fails the test
// after the switch, so nothing opens.
void MainDungeonMediator::OnWinCreate(const DungeonAccountData& record) {
    const DungeonPo* row = MainDungeonProxy::GetDungeonPoByID(record.raidTemId);
    const std::int32_t type = row ? row->type : 0;
    switch (type) {
        case 5: {
            // The row is not null here, since only a found row gives type 5. With needLv 40, level
            // 59 and at least one point lead to the dreamland's end screen; level 60, or no
            // points, leads to the exit view. A missing proxy counts as level 0 or as no points.
            RoleInfoProxy* role = RoleInfoProxy::Current();
            const std::int32_t level = role ? role->roleBaseInfo().level : 0;
            const DreamlandProxy* dreamland = DreamlandProxy::Current();
            const std::int32_t dreamlandPoints = dreamland ? dreamland->m_dreamlandPoint : 0;
            // In 64 bits: the role's level is as the server sent it, whatever it is.
            if (static_cast<std::int64_t>(level) - row->needLv > kDreamlandLevelGap || dreamlandPoints < 1)
                NotifyFacade(N::SHOW_ACTIVITY_PASS_LAYER_EXIT_VIEW);
            else
                NotifyFacade(N::UI_DREAMLAND_END_CREATE);
            return;
        }
        // These types and the next group raise the same notification; only the string after the
        // record, "0" or "1", differs.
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
        // No result screen for this type: the exit request goes out at once.
        case 10:
            return Message::DungeonMessage::SendExit();
        case 12:
            NotifyFacade(N::UI_ENDLESS_CORRIDOR_WIN_OPEN, record);
            return;
        case 15:
            return SevenDaysSummary(record);
        // Opens the win panel without the check-out conditions that types 1, 2 and 14 have to meet
        // below.
        case 23:
            return OpenWinPanel(record);
        default:
            break;
    }
    // The row is tested first, so its fields are read only when it exists. A type 1 dungeon with
    // isCheckout 1 and winClearTime 30 opens the win panel; with winClearTime 100 or isCheckout 0
    // it opens nothing.
    const bool checkedOut = row && row->winClearTime != 100 && row->isCheckout != 0;
    if (checkedOut && (type == 1 || type == 2 || type == 14)) OpenWinPanel(record);
}

void MainDungeonMediator::SevenDaysSummary(const DungeonAccountData& record) {
    // Stored before the checks below, so a win that shows no summary still counts in a later one.
    // Empty awards are left out.
    if (!record.award.empty()) gangSevenDaysRewardRecordList.push_back(record.award);
    const std::string series = Param(kSevenDaysParam);
    if (series.empty()) return;
    const std::vector<std::string> ids = StringUtil::Split(series, '|');
    // For a series "301|302|303" only a win in 303 is the last; the ids are compared as text, so
    // spaces in the parameter would prevent a match.
    const bool last = !ids.empty() && ids.back() == std::to_string(record.raidTemId);
    DungeonSeams& guild = DungeonSeams::Instance();
    // The guild's flag can call for the summary before the series ends. It is cleared once used,
    // and when it coincides with the last dungeon, one summary serves both.
    const bool due = guild.isShowSevenDaysReward();
    if (!last && !due) return;
    if (due) guild.clearShowSevenDaysReward();

    // Works on a copy, as the record is const. With nothing gathered the record's own award stays,
    // which is empty in that case, since any other would have been stored above.
    DungeonAccountData summed = record;
    if (!gangSevenDaysRewardRecordList.empty()) summed.award = AwardText::Sum(gangSevenDaysRewardRecordList);
    // Emptied before the notification goes out, so the next series starts its sum from nothing.
    gangSevenDaysRewardRecordList.clear();
    NotifyFacade(N::SHOW_ACTIVITY_PASS_LAYER_VIEW, summed, "1");
}

void MainDungeonMediator::OpenWinPanel(const DungeonAccountData& record) {
    // The award is copied because the record may be gone when the panel has loaded. The callback
    // also holds this, so the mediator has to outlive the loading.
    const std::string award = record.award;
    Show<MainDungeonPanelWinAccountMediator, MainDungeonPanelWinAccountView>(
        kWinPanel, true, [this, award](auto& panel, auto& view) {
            panel.Init(view);
            FillAwards(view, award);
        });
}

void MainDungeonMediator::FillAwards(MainDungeonPanelWinAccountView& view, const std::string& award) {
    // A view shown again from the cache still holds the cells of its last opening.
    SceneObjectUtil::removeAllChild(&view.Grid_container->GetGameObject());
    if (award.empty()) {
        host::UserLines::Say("on screen: the win panel, no awards");
        return;
    }
    // Splits the award text into item entries, which become cells in the grid, and a copper
    // amount, which goes to a text of its own.
    const AwardText::WinAwards awards = AwardText::ForWinPanel(award, &MainDungeonUtil::IsResourceItem);
    std::vector<AwardText::Entry> cells = awards.cells;
    // Best quality first. The sort is stable, so items of equal quality keep the order of the
    // award text: qualities 2, 4, 2 become 4, then the first 2, then the second.
    std::stable_sort(cells.begin(), cells.end(), [](const AwardText::Entry& a, const AwardText::Entry& b) {
        return QualityOf(a.itemId) > QualityOf(b.itemId);
    });
    host::GameObject& grid = view.Grid_container->GetGameObject();
    const auto& draw = RoleSeams::Instance().UpdateItemCellView2;
    std::string shown;
    for (const AwardText::Entry& entry : cells) {
        host::GameObject* cell = MainDungeonUtil::CreateUITemplate(kCellTemplate, &grid);
        // When the template cannot be made, a bare object of the same name takes its place, so the
        // item is still handed to the drawing call.
        if (!cell) cell = &host::GameObject::Create(kCellTemplate, &grid);
        draw(*cell, entry.itemId, entry.count, false);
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
    Show<MainDungeonPanelExitMediator, MainDungeonPanelExitView>(kExitPanel, false,
                                                                 [](auto& panel, auto& view) {
                                                                     panel.Init(view);
                                                                     // The count-down follows Init, which gives the
                                                                     // mediator the view it works on.
                                                                     panel.DownCountTime();
                                                                 });
}

void MainDungeonMediator::OnExitDestroy() {
    if (auto* panel = Panel<MainDungeonPanelExitMediator>(MainDungeonPanelExitMediator::NAME))
        dungeon_panels::HidePanel(panel->View(), true);
    // Runs even when no exit panel was found, so the tasks are released in either case. Without a
    // proxy the task id passed is 0.
    const MainDungeonProxy* dungeons = MainDungeonProxy::Current();
    const std::int32_t taskId = dungeons ? dungeons->GetDungeonInfo().taskId : 0;
    DungeonSeams::Instance().releaseExitTasks(taskId);
}

void MainDungeonMediator::OnWipeOutCreate() {
    Show<MainDungeonPanelWipeOutTimeMediator, MainDungeonPanelWipeOutTimeView>(kWipeOutPanel, false,
                                                                               [](auto& panel, auto& view) {
                                                                                   panel.Init(view);
                                                                                   panel.DownCountTime();
                                                                               });
}

void MainDungeonMediator::OnTimeEndCreate() {
    Show<MainDungeonPanelTimeEndAccountMediator, MainDungeonPanelTimeEndAccountView>(
        kTimeEndPanel, true, [](auto& panel, auto& view) { panel.Init(view); });
}

void MainDungeonMediator::OnTimeEndDestroy() {
    if (auto* panel =
            Panel<MainDungeonPanelTimeEndAccountMediator>(MainDungeonPanelTimeEndAccountMediator::NAME))
        dungeon_panels::HidePanel(panel->View(), true);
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

// Builds the party of the staged check from the parameter. A list "7|8|9", with a row for each
// robot, gives robot 7, robot 8, the player, robot 9, with role ids 1, 2, the player's own, and 3.
// Without a role or a parameter the list is empty.
std::vector<TeamMemberInfo> MainDungeonMediator::FakeReadyMembers() {
    std::vector<TeamMemberInfo> members;
    RoleInfoProxy* role = RoleInfoProxy::Current();
    const std::string param = Param(kFakeReadyParam);
    if (!role || param.empty()) return members;
    const RoleBaseInfoVO& self = role->roleBaseInfo();
    const std::vector<std::string> elements = StringUtil::Split(param, '|');
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // An empty element is skipped but keeps its index, so the others do not shift: "7||9"
        // still puts the player before 9 and gives the robots ids 1 and 3.
        if (elements[i].empty()) continue;
        // Done before the element itself is read, so the player joins even if the third element
        // turns out to name no robot.
        if (i == kPlayerBefore) {
            TeamMemberInfo player;
            player.RoleID = self.roleid;
            player.Name = self.name();
            player.Clan = self.clan;
            player.Lv = self.level;
            player.Camp = self.camp;
            members.push_back(player);
        }
        // Text that is no number and a number without a robot row both drop just this element.
        const std::optional<std::int32_t> id = StringUtil::TryParseInt(elements[i]);
        const RobotPo* robot = id ? StaticDataManager::Instance().GetStaticData<RobotPo>(*id) : nullptr;
        if (!robot) continue;
        TeamMemberInfo member;
        // Robots have no role id of their own here, so the position counted from one serves, which
        // gives each robot a separate entry in dict_item.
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
    // The conditions under which FakeReadyMembers would return nothing, tested up front so that
    // neither an empty panel opens nor the timer starts.
    if (!RoleInfoProxy::Current() || Param(kFakeReadyParam).empty()) return;
    OpenScreenFor<MainDungeonPanelEnterReadyView>(
        &MainDungeonPanelEnterReadyMediator::Current, MainDungeonPanelEnterReadyView::kPath,
        {CanvasLayerOption::Game, true, true, false},
        [](MainDungeonPanelEnterReadyMediator& ready, MainDungeonPanelEnterReadyView& view) {
            ready.Init(view, MainDungeonPanelEnterReadyView::State::Captain);
            if (view.Text_Title)
                view.Text_Title->SetMarkup(host::Markup::Own(LocalizationText::GetText("Activity_mzbk") +
                                                             "-" +
                                                             LocalizationText::GetText("Activity_jiandan")));
            // With no single ready member given, every row starts ready, so the staged check waits
            // for nobody's answer.
            AddReadyRows(ready, FakeReadyMembers(), std::nullopt);
        });
    // A second notification within the five seconds drops the first timer and starts the wait
    // afresh, so the request goes out once. The wait runs from here and not from the moment the
    // panel has loaded.
    EasyTimer::Cancel(fakeReady_);
    fakeReady_ = EasyTimer::Start(kFakeReadySeconds, [] { Message::DungeonMessage::SendFakeReadyDone(); });
}

// Only sets the switch that OnBattleInfoCreate reads: rows already on screen stay, and the change
// shows with the next batch.
void MainDungeonMediator::OnRightBottomToggle(bool shown) { refreshBattleItem = shown; }
