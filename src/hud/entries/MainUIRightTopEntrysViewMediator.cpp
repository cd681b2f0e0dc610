/*
 * Drives the entry view from notifications, which the table in Interests maps to handlers.
 * OnShowRightTopEntry takes the view; the other handlers reach it through View() and do without it
 * when it is null. setEntryState is the centre: it asks the models about the buttons and opens or
 * closes them in the view, and a sortBtnsByState call afterwards moves the rows. Taps go the other
 * way, out as notifications, requests or tips. Red points are handled apart from opening, either
 * from a value in the notification or recomputed by showRedPoint.
 */
#include "hud/entries/MainUIRightTopEntrysViewMediator.h"

#include <string_view>

#include "core/bus/Notify.h"
#include "core/constants/ActivityType.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/activity/QOVActivitypanelBossViewProxy.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/shops/StoreProxy.h"
#include "features/shops/operate/OperateProxy.h"
#include "features/temperament/divination/DivinationProxy.h"
#include "features/temperament/guides/tasks/ChengZhangProxy.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "hud/HudDump.h"
#include "hud/HudSystemOpenSeams.h"
#include "hud/MainUISeams.h"
#include "hud/entries/EntryPaths.h"
#include "hud/entries/EntrysSeams.h"
#include "hud/entries/MainUIRightTopEntrysView.h"
#include "role/ExpAddMessage.h"
#include "settings/novice/NoviceProxy.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/tips/PopTips.h"

using N = NotificationConstant;

namespace {

// Taking this off leaves a path that starts at Group, the form the view's FindChild is given:
// "OtherEntrysPrefab/Group/BtnMall" becomes "Group/BtnMall".
constexpr std::string_view kGroupPrefix = "OtherEntrysPrefab/";
constexpr const char* kMallPath = "OtherEntrysPrefab/Group/BtnMall";

// With no NetMgr present the request is dropped, not kept for later.
void Request(std::int32_t id, const RequestList& values = {}) {
    if (NetMgr* net = NetMgr::Existing()) net->SendRequest(id, values);
}

void Send(const std::string& name) { NotifyFacade(name); }
void Send(const std::string& name, std::int32_t value) { NotifyFacade(name, value); }

}  // namespace

MainUIRightTopEntrysViewMediator::MainUIRightTopEntrysViewMediator() : TableMediator(NAME) {
    if (host::Facade* facade = host::Facade::Current())
        marryWeddingProxy = facade->RetrieveProxy("MarryWeddingProxy");
    // Registered at construction, since the view itself arrives later through OnShowRightTopEntry.
    MainUIRightTopEntrysView::RegisterComponent();
    // The callback looks the mediator up on each call instead of capturing this, so it answers
    // false once the mediator or its view is gone.
    HudDump::AddWidget(NAME, [] {
        host::Facade* current = host::Facade::Current();
        auto* self = current ? current->RetrieveMediator<MainUIRightTopEntrysViewMediator>(NAME) : nullptr;
        return self && self->View();
    });
}

// Refresh, RefreshWithView and showRedPoint take no value from the notification. They read the
// current state again, which is why so many notifications can share them and why a repeated one
// gives the same result.
host::InterestTable<MainUIRightTopEntrysViewMediator> MainUIRightTopEntrysViewMediator::Interests() {
    using M = MainUIRightTopEntrysViewMediator;
    // clang-format off
    return {
        {N::MAIN_UI_SHOW_RIGHT_TOP_ENTRY, &M::OnShowRightTopEntry},
        {N::MAINUI_SYSTEM_OPEN_ANIM_START, &M::OnSystemOpenAnim},
        {N::MAINUI_SYSTEM_OPEN_SET_POS, &M::OnSystemOpenSetPos},
        {N::MAIN_UI_OPEN, &M::Refresh},
        {N::MAIN_UI_ALL_LOADED, &M::Refresh},
        {N::WELFARE_RED_POINT, &M::OnWelfareRedPoint},
        {N::STRONG_RED_POINT, &M::NoReaction},
        {N::GROWTASK_RED_POINT, &M::OnGrowTaskRedPoint},
        {N::CLOSE_SIGN, &M::RefreshWithView},
        {N::SHOW_DIVINATIONVIEW, &M::RefreshWithView},
        {N::UPDATA_SIGNDATA, &M::RefreshWithView},
        {N::HIDE_SECOND_RAW, &M::OnHideSecondRaw},
        {N::UI_MAIN_DUNGEON_IN_SCENE, &M::RefreshWithView},
        {N::UI_MAIN_DUNGEON_OUT_SCENE, &M::RefreshWithView},
        {N::UI_QOVACTIVITY_PANEL_BATTLE_BOX_INFO, &M::showRedPoint},
        {N::LIVE_POINT_BOX_UPDATE, &M::showRedPoint},
        {N::CAMP_RED_POINT_INFO_UPDATE, &M::showRedPoint},
        {N::UI_QOVACTIVITY_PANEL_ACTIVITY_UPDATE_ITEM_NUM, &M::showRedPoint},
        {N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_REDPOING_INFO, &M::showRedPoint},
        {N::MALL_RED_POINT, &M::OnMallRedPoint},
        {N::UI_QOVACTIVITY_PANEL_BOSSVIEW_REDPOINT, &M::showRedPoint},
        {N::MONTHCARD_RED_POINT, &M::OnMonthCardRedPoint},
        {N::RECHARGECHANGEDES, &M::NoReaction},
        {N::FIRSTRECHARGEVIEWUPDATE, &M::RefreshWithView},
        {N::UPDATE_GANG_ACTIVITY, &M::showRedPoint},
        {N::SERVER_DAY_UPDATE, &M::RefreshWithView},
        {N::MAINUI_MAINPART_OPEN, &M::RefreshWithView},
        {N::ROLE_CHANGE_SCENE, &M::OnRoleChangeScene},
    };
    // clang-format on
}

void MainUIRightTopEntrysViewMediator::OnShowRightTopEntry(
    const host::Handle<MainUIRightTopEntrysView>& body) {
    // Only the first view is taken: the bindings, the requests and the red points run once.
    if (view || !body) return;
    view = body;
    // Create has to come before bindEvent, which reads the button handles. It does nothing more if
    // Awake already found the children.
    view->Create();
    bindEvent();
    EntrysSeams::Instance().welfareRequest();
    if (ChengZhangProxy* tasks = ChengZhangProxy::Current()) tasks->isHaveRedPoint();
    const StoreProxy* store = StoreProxy::Current();
    // The mall point starts from what the store model knows now, and starts hidden without that
    // model. Later changes come through OnMallRedPoint.
    ShowRed(view->btnMallRedPoint, store && store->isReflush == 1 ? 1 : 0);
    Request(ProtocolIn::CMD_MINGGUANG_TASKLIST);
    if (QOVActivitypanelBossViewProxy* lords = QOVActivitypanelBossViewProxy::Current()) {
        lords->RequestBossData(1);
        lords->RequestBossData(2);
    }
    Request(ProtocolIn::CMD_CAMP_GETCOUNT);
    EntrysSeams::Instance().monthCardRefreshRedPoint();
}

// Wraps a tap so that it is ignored while a recorded tween still moves its button.
void MainUIRightTopEntrysViewMediator::BindTap(const host::Handle<host::Button>& button, const char* sound,
                                               std::function<void()> tap) {
    // A button missing from the template has an empty handle, and nothing is bound for it.
    if (!button) return;
    BindClick(
        button, self_,
        [button, tap = std::move(tap)](MainUIRightTopEntrysViewMediator& me) {
            MainUIRightTopEntrysView* live = me.View();
            // With no live view there is no movement to ask about, and the tap goes through.
            if (!button || (live && live->IsAnimating(button->GetGameObject()))) return;
            tap();
        },
        sound);
}

void MainUIRightTopEntrysViewMediator::bindEvent() {
    MainUIRightTopEntrysView& v = *view;
    BindTap(v.btnActivityCenter, "ui_huodong", [this] { activityCenterOnClick(); });
    // COMMERCETOTALVIEW_OPEN serves three buttons, told apart by its value: 0 here, 5 for btnVip
    // and 4 for btnCharge.
    BindTap(v.btnMall, "ui_shangcheng", [] { Send(N::COMMERCETOTALVIEW_OPEN, 0); });
    BindTap(v.btnWelfare, "ui_fuli", [] { EntrysSeams::Instance().welfareInitData(0); });
    BindTap(v.btnSell, "ui_baitan", [] { Send(N::STALL_ALL_FILTERVIEW_OPEN); });
    BindTap(v.btnRank, "ui_paihang", [] { Send(N::OPEN_RANK); });
    BindTap(v.btnScoreStore, "ui_shangcheng", [] { Send(N::SHOPVIEW_OPEN, 1); });
    BindTap(v.btnSocial, "ui_zhujue", [] { Send(N::SHOW_MY_CIRCLE); });
    BindTap(v.btnSevenDay, "ui_zuduipingtai", [] {
        // Tested again at the tap, because setEntryState closes the button only when it next runs
        // and the day may have changed in between. The last day itself still opens the ranking.
        if (Message::ExpAddMessage::ServerDays <= kLastSevenDay) {
            Send(N::OPEN_SEVENRANK);
        } else {
            PopTips::ShowPopTips("七日榜活动已结束!");
        }
    });
    BindTap(v.btnVip, "ui_shangcheng", [] { Send(N::COMMERCETOTALVIEW_OPEN, 5); });
    BindTap(v.btnFirstCharge, "ui_baitan", [] { Send(N::FIRSTRECHARGEVIEWOPEN); });
    BindTap(v.btnMonthCard, "ui_zhujue", [] { Send(N::MONTHCARDBUYVIEWOPEN); });
    BindTap(v.btnCharge, "ui_shangcheng", [] { Send(N::COMMERCETOTALVIEW_OPEN, 4); });
    BindTap(v.btnStrong, "ui_zhujue", [] { Send(N::GROWSTRONGER_OPEN, 0); });
    BindTap(v.btnDraw, "ui_jineng", [] { Send(N::SHOW_DIVINATIONVIEW); });
    BindTap(v.btnGrowthTask, "ui_renwulan", [] { Send(N::STRONG_OPEN); });
    BindTap(v.btnNewServerChargeActivity, "ui_zhujue", [] { Send(N::OPEN_NEWAREAACTIVITY, 0); });
    BindTap(v.btnOperateActivity, "ui_zhujue", [] { Send(N::OPERATE_VIEW_SHOW); });
    BindTap(v.btnGuildDragon, "ui_banghui", [] { Send(N::OPEN_GANG_ACTIVITY); });
    BindTap(v.btnLegend, "ui_huodong", [] { Send(N::OPEN_RUMORV2PANEL); });
    BindTap(v.btnBusiness, "ui_shangcheng", [] { PopTips::ShowPopTips("点击了商会"); });
    BindTap(v.btnGift, "ui_fuli", [] { PopTips::ShowPopTips("点击了礼包"); });
    // The quest button and the fold button answer also while something moves.
    BindClick(v.btnTask, self_, [](MainUIRightTopEntrysViewMediator&) { Send(N::OPEN_TASKPANEL); });
    BindButton(v.btnExpand, self_, [](MainUIRightTopEntrysViewMediator& me) {
        if (MainUIRightTopEntrysView* live = me.View()) live->changeExpandState();
    });
    // The view calls this at the end of each layout move, but not after folding, unfolding or a
    // flight. The test asks whether the mall path contains the button's name: "BtnMall" is found
    // in it, "BtnRank" is not.
    v.fromCenterToPosEnd = [](host::Button& button) {
        if (std::string_view(kMallPath).find(button.GetGameObject().Name()) != std::string_view::npos)
            Send(N::START_DO_NOVICE, kMallNovice);
    };
}

// Opens the activity hall, with the value 1 when a guide is due. That needs all of these: the
// static row exists, its quest is found with trigger status 1, and the novice step is not done.
void MainUIRightTopEntrysViewMediator::activityCenterOnClick() {
    if (MainUISeams::Instance().Demonstration(true)) return;
    // Both point queries go out before the hall opens, whichever way it opens.
    Request(ProtocolIn::CMD_POINT_QUERY, {std::int32_t{ActivityType::DREAMLAND_POINTS}});
    Request(ProtocolIn::CMD_POINT_QUERY, {std::int32_t{ActivityType::DREAMLAND_BURNING}});
    bool guide = false;
    if (const NewbiePo* row = StaticDataManager::Instance().GetStaticData<NewbiePo>(kActivityNoviceRow)) {
        const NewTaskProxy* tasks = NewTaskProxy::Current();
        const IQuestTask* quest = tasks ? tasks->GetITriggerTask(row->step_parameter) : nullptr;
        // Without the guide's model no guide is pending.
        NoviceProxy* novice = NoviceProxy::Current();
        // With quest status 1 but no NoviceProxy, done becomes true, guide stays false and the
        // hall opens without a value.
        const bool done = !novice || novice->CheckIsDone(row->triggering);
        guide = quest && quest->GetTriggerStatus() == 1 && !done;
    }
    if (guide) {
        Send(N::UI_ACTIVITYHALLVIEW_OPEN, 1);
    } else {
        Send(N::UI_ACTIVITYHALLVIEW_OPEN);
    }
}

// Gives nullptr for a system whose path lies outside this prefab, so the two system-open handlers
// pass over unlocks that have no button here.
host::Button* MainUIRightTopEntrysViewMediator::ButtonOf(std::int32_t systemId) const {
    MainUIRightTopEntrysView* live = View();
    if (!live) return nullptr;
    const std::string path = EntryPaths::PathByKey(systemId);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    if (path.rfind(kGroupPrefix, 0) != 0) return nullptr;
    host::GameObject* object = live->GetGameObject().FindChild(EntryPaths::Without(path, kGroupPrefix));
    return object ? object->GetComponent<host::Button>() : nullptr;
}

// The button is added first and then judged with the rest, so setEntryState may close it again if
// its conditions do not hold.
void MainUIRightTopEntrysViewMediator::OnSystemOpenSetPos(std::int32_t systemId) {
    host::Button* button = ButtonOf(systemId);
    if (!button) return;
    // ButtonOf finds a button only through a live view, so View() needs no test of its own here.
    View()->addOpen(*button);
    setEntryState();
    if (MainUIRightTopEntrysView* live = View()) live->sortBtnsByState();
}

// Unlike OnSystemOpenSetPos, this does not run setEntryState and goes straight to the animation.
// addOpen has to come first, because the layout at the end moves only buttons in the open lists.
void MainUIRightTopEntrysViewMediator::OnSystemOpenAnim(std::int32_t systemId) {
    host::Button* button = ButtonOf(systemId);
    if (!button) return;
    View()->addOpen(*button);
    View()->playflyAnim(*button);
}

// The id gives the button's name and the unlock state decides between opening and closing. A
// system with no button under Group is passed over.
void MainUIRightTopEntrysViewMediator::showSystem(std::int32_t systemId) {
    MainUIRightTopEntrysView* live = View();
    host::Button* button = live ? live->GroupButton(EntryPaths::ButtonName(systemId)) : nullptr;
    if (!button) return;
    if (HudSystemOpenSeams::SystemOpen(systemId)) {
        live->addOpen(*button);
    } else {
        live->delOpen(*button);
    }
}

// Brings the entries in line with the models and may run any number of times. Later steps override
// earlier ones: first the two rows, then hideSecondRaw, then the systems the server has closed.
// The callers follow it with sortBtnsByState to move the buttons.
void MainUIRightTopEntrysViewMediator::setEntryState() {
    MainUIRightTopEntrysView* live = View();
    if (!live) return;
    auto openWhen = [live](const host::Handle<host::Button>& button, bool open) {
        if (!button) return;
        if (open) {
            live->addOpen(*button);
        } else {
            live->delOpen(*button);
        }
    };
    // The function group and the main part both have to be open. If either is not, the row is
    // hidden in one call, and showEntry starts a layout of its own.
    if (HudSystemOpenSeams::isFunctionGroupNeedShow(kRow1) && HudSystemOpenSeams::SystemOpen(kMainPart1)) {
        for (const std::int32_t id : {5208, 5211, 5210, 5209, 5207, 5307, 5221, 5311, 5319}) showSystem(id);
        openWhen(live->btnSevenDay, HudSystemOpenSeams::SystemOpen(kSevenDaySystem) &&
                                        Message::ExpAddMessage::ServerDays <= kLastSevenDay);
    } else {
        live->showEntry(kRow1, false);
    }
    if (HudSystemOpenSeams::isFunctionGroupNeedShow(kRow2) && HudSystemOpenSeams::SystemOpen(kMainPart2)) {
        for (const std::int32_t id : {5212, 5236, 5254, 5305, 5312, 5237}) showSystem(id);
        openWhen(live->btnFirstCharge, HudSystemOpenSeams::SystemOpen(kFirstChargeSystem) &&
                                           EntrysSeams::Instance().isShowFirstRecharge());
        openWhen(live->btnNewServerChargeActivity, HudSystemOpenSeams::SystemOpen(kNewServerChargeSystem) &&
                                                       EntrysSeams::Instance().isInRechargeActivity());
        const OperateProxy* events = OperateProxy::Current();
        openWhen(live->btnOperateActivity, events && events->isInOperateActivity);
        DivinationProxy* divinations = DivinationProxy::Current();
        const bool divination = divinations && divinations->haveDivination();
        openWhen(live->btnDraw, divination);
        // Many notifications lead here, so the line is written only when the state differs from
        // the one last seen.
        if (divination != divinationShown) {
            divinationShown = divination;
            host::UserLines::Say(divination ? "hud: divination entry shown" : "hud: divination entry hidden");
        }
        // The fold button sits outside Group and belongs to neither row's order, so only its
        // active flag is set.
        if (live->btnExpand)
            live->btnExpand->GetGameObject().SetActive(HudSystemOpenSeams::SystemOpen(kFoldSystem));
        const ChengZhangProxy* growTasks = ChengZhangProxy::Current();
        // At least 1 must be left: a left time of 0 closes the button, as does a missing model.
        openWhen(live->btnGrowthTask, growTasks && growTasks->getLeftTime() >= 1);
    } else {
        live->showEntry(kRow2, false);
    }
    // Comes after the checks above, which may just have switched second-row buttons on. It hides
    // the fold button along with the row.
    if (hideSecondRaw) live->showEntry(kRow2, false);
    // Comes last because addOpen activates buttons, which would undo the hiding if it ran
    // afterwards.
    hideButtonByServer();
}

void MainUIRightTopEntrysViewMediator::hideButtonByServer() {
    MainUIRightTopEntrysView* live = View();
    if (!live) return;

    const SystemOpenProxy* unlocks = SystemOpenProxy::Current();
    // Without the unlock model or its list nothing is hidden.
    if (!unlocks || !unlocks->getListServerCloseSystem()) return;
    for (const std::int32_t id : *unlocks->getListServerCloseSystem()) {
        if (host::Button* button = live->GroupButton(EntryPaths::ButtonName(id)))
            button->GetGameObject().SetActive(false);
    }
}

// Both steps do nothing without a view, so a notification that comes before the view has no
// effect.
void MainUIRightTopEntrysViewMediator::Refresh() {
    setEntryState();
    if (MainUIRightTopEntrysView* live = View()) live->sortBtnsByState();
}

void MainUIRightTopEntrysViewMediator::RefreshWithView() {
    if (View()) Refresh();
}

// Any value other than 0 shows the point, negative ones included.
void MainUIRightTopEntrysViewMediator::ShowRed(const host::Handle<host::Image>& redPoint,
                                               std::int32_t value) {
    if (redPoint) redPoint->GetGameObject().SetActive(value != 0);
}

// A value that arrives before the view is dropped, not stored. The same holds for the three
// handlers that follow.
void MainUIRightTopEntrysViewMediator::OnWelfareRedPoint(std::int32_t value) {
    if (MainUIRightTopEntrysView* live = View()) ShowRed(live->welfareRedPoint, value);
}

void MainUIRightTopEntrysViewMediator::OnGrowTaskRedPoint(std::int32_t value) {
    if (MainUIRightTopEntrysView* live = View()) ShowRed(live->growTaskRedPoint, value);
}

void MainUIRightTopEntrysViewMediator::OnMallRedPoint(std::int32_t value) {
    if (MainUIRightTopEntrysView* live = View()) ShowRed(live->btnMallRedPoint, value);
}

void MainUIRightTopEntrysViewMediator::OnMonthCardRedPoint(std::int32_t value) {
    if (MainUIRightTopEntrysView* live = View()) ShowRed(live->monthCardRedPoint, value);
}

// Only records the flag; the second row changes when setEntryState next runs. The flag is kept, so
// every later run hides the row again until a false arrives.
void MainUIRightTopEntrysViewMediator::OnHideSecondRaw(bool value) { hideSecondRaw = value; }

// A scene change leads to a refresh only when one of the two compete checks holds; otherwise the
// entries stay as they are.
void MainUIRightTopEntrysViewMediator::OnRoleChangeScene() {
    if (EntrysSeams::Instance().isInCompeteArea() || EntrysSeams::Instance().isCompeting()) Refresh();
}

// Works out both points anew, whichever notification came. Without the activity model the activity
// center's point is hidden, while the guild dragon's point does not depend on that model.
void MainUIRightTopEntrysViewMediator::showRedPoint() {
    MainUIRightTopEntrysView* live = View();
    if (!live) return;
    QOVActivityProxy* activities = QOVActivityProxy::Current();
    live->showActivityCenterRedpoint(activities && activities->activityHaveRedPoint());
    live->showGuildDragonRedpoint(EntrysSeams::Instance().gangActivityRedPoint());
}
