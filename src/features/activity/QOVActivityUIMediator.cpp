/*
 * Works as a chain of notifications: an open request records the tab and detail id and loads the
 * screen, then OnLoaded wires the widgets, picks the tab and refreshes the red points. curTabIndex
 * carries the requested tab across the load and later follows the selection. Selecting a tab shows
 * its panel and sends that panel out as a notification body, so the content is filled elsewhere.
 * The close button also goes through a notification, so it shares one path with other senders.
 */
#include "features/activity/QOVActivityUIMediator.h"

#include <optional>
#include <string>

#include "core/constants/NotificationConstant.h"
#include "core/net/NetMgr.h"
#include "features/activity/ActivitySeams.h"
#include "features/activity/QOVActivityLivePointBoxProxy.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/activity/QOVActivityUIView.h"
#include "features/activity/QOVActivitypanelBossViewProxy.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/Notification.h"
#include "host/scene/GameObject.h"
#include "settings/unlocks/SystemOpenProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "ui/widget/CommonWidget.h"
#include "util/string/StringUtil.h"

namespace {

using N = NotificationConstant;

constexpr std::int32_t kHallGuideStep = 192;
// The systems that show tabs 1 to 4.
constexpr std::int32_t kTabSystems[] = {5244, 5245, 5246, 5247};
constexpr const char* kTabNames[] = {"daily activities", "active degree", "field lords", "camp",
                                     "battleground"};

// A decimal int from a body: an int, or any text that reads as one.
std::optional<std::int32_t> IntOf(const std::any& body) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. It matches
    // exact types, so a string and a C string each need their own test.
    if (const auto* value = std::any_cast<std::int32_t>(&body)) return *value;
    if (const auto* text = std::any_cast<std::string>(&body)) return StringUtil::TryParseInt(*text);
    if (const auto* text = std::any_cast<const char*>(&body); text && *text)
        return StringUtil::TryParseInt(*text);
    // An empty body or another type gives no value, which OnOpen turns into tab 0.
    return std::nullopt;
}

bool SystemOpen(std::int32_t id) {
    // Without the unlock model a system counts as closed, so the tabs that depend on one stay
    // closed.
    const SystemOpenProxy* unlocks = SystemOpenProxy::Current();
    return unlocks && unlocks->isSystemOpen(id);
}

void AskCampCount() {
    if (NetMgr* net = NetMgr::Existing()) net->SendRequest(QOVActivityUIMediator::kCampCount, {});
}

}  // namespace

QOVActivityUIMediator::QOVActivityUIMediator() : QOVActivityBaseMediator(NAME) {
    // The models are looked up once, here, and not again on opening, so the methods below test
    // them for null.
    livePointBoxProxy = QOVActivityLivePointBoxProxy::Current();
    if (host::Facade* facade = host::Facade::Current()) {
        campProxy = facade->RetrieveProxy("CampProxy");
        battleProxy = facade->RetrieveProxy("QOVActivityBattleProxy");
    }
    activityProxy = QOVActivityProxy::Current();
    bossViewProxy = QOVActivitypanelBossViewProxy::Current();
    UIViewLoader::RegisterView<QOVActivityUIView>(QOVActivityUIView::kAssetName,
                                                  {QOVActivityUIView::kAssetName});
}

host::InterestTable<QOVActivityUIMediator> QOVActivityUIMediator::Interests() {
    using M = QOVActivityUIMediator;
    return {
        {N::UI_ACTIVITYHALLVIEW_OPEN, &M::OnOpen},
        {N::UI_ACTIVITYHALLVIEW_CLOSE, &M::OnClose},
        {N::UI_QOVACTIVITY_PANEL_SHOW_PANNEL_AND_DETAIL, &M::OnShowPanelAndDetail},
        {N::UI_QOVACTIVITY_PANEL_BATTLE_BOX_INFO, &M::UpdateRedPoint},
        {N::LIVE_POINT_BOX_UPDATE, &M::UpdateRedPoint},
        {N::CAMP_RED_POINT_INFO_UPDATE, &M::UpdateRedPoint},
        {N::UI_QOVACTIVITY_PANEL_ACTIVITY_UPDATE_ITEM_NUM, &M::UpdateRedPoint},
        {N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_REDPOING_INFO, &M::UpdateRedPoint},
        {N::UI_QOVACTIVITY_PANEL_BOSSVIEW_REDPOINT, &M::UpdateRedPoint},
    };
}

void QOVActivityUIMediator::OnOpen(const host::Notification& n) {
    curTabIndex = IntOf(n.Body()).value_or(0);
    std::int32_t detailId = 0;
    // The notification's type carries the detail id as text, as OnShowPanelAndDetail sends it. No
    // type, an empty one or text that is no number gives 0, meaning no details.
    if (n.Type() && !n.Type()->empty()) detailId = StringUtil::TryParseInt(*n.Type()).value_or(0);
    AskCampCount();
    OpenScreenFor<QOVActivityUIView>(
        Weak(), QOVActivityUIView::kPath, {CanvasLayerOption::Game, true, false, false},
        [detailId](QOVActivityUIMediator& m, QOVActivityUIView& hall) { m.OnLoaded(hall, detailId); });
}

void QOVActivityUIMediator::OnLoaded(QOVActivityUIView& loaded, std::int32_t detailId) {
    if (!view_) view_ = &loaded;
    QOVActivityUIView& hall = *view_;
    hall.Prepare();
    const auto self = Weak();
    // Binding replaces the one before: a second opening closes once per click.
    BindClick(hall.btn_close, self, &QOVActivityUIMediator::BtnCloseOnClick);
    // The view keeps this handler, so it holds a weak reference and does nothing once the mediator
    // is gone. It is set before the selection below, which can then reach it.
    hall.TabOnValueChanged = [self](host::GameObject* tab, std::int32_t index, bool selected) {
        if (const auto alive = self.lock(); alive && *alive)
            (*alive)->TabOnValueChanged(tab, index, selected);
    };
    SendNotification(N::OPEN_NAVIGATION, hall.uiAssetName());
    // Tab 0 depends on no system and is left as it is. Tab t reads entry t - 1, so tab 1 asks for
    // 5244 and tab 4 for 5247.
    for (std::int32_t tab = 1; tab < QOVActivityUIView::kTabs; ++tab)
        CommonWidget::SetOpenOrClose(hall.cwd.get(), tab, SystemOpen(kTabSystems[tab - 1]));
    // Senders name tabs 0 to 4; anything else opens on the first.
    if (curTabIndex < 0 || curTabIndex >= QOVActivityUIView::kTabs) curTabIndex = 0;
    host::UserLines::Say("on screen: the activity hall, tab " + std::to_string(curTabIndex) + " (" +
                         kTabNames[curTabIndex] + ")");
    CommonWidget::SetSelectedByIndex(hall.cwd.get(), curTabIndex, true);
    SendNotification(N::START_DO_NOVICE, kHallGuideStep);
    UpdateRedPoint();
    // Sent last, so the hall already has its tab when the details are asked for; the details
    // mediator takes the id as an int.
    if (detailId != 0) SendNotification(N::UI_QOVACTIVITY_PANEL_ACTIVITY_DETAILS_CREATE, detailId);
}

void QOVActivityUIMediator::OnShowPanelAndDetail(std::int32_t id) {
    // Pages count from 1 and tabs from 0: page 3 gives tab 2, while page 0 gives -1 and falls back
    // to 0. Without the activity model the tab is 0 too.
    std::int32_t tab = activityProxy ? activityProxy->getActivityPage(id) - 1 : 0;
    // A page past the bar (0, or above the five tabs) opens the first tab.
    if (tab < 0 || tab >= QOVActivityUIView::kTabs) tab = 0;
    SendNotification(N::UI_ACTIVITYHALLVIEW_OPEN, tab, std::to_string(id));
}

void QOVActivityUIMediator::OnClose() {
    QOVActivityUIView* hall = view();
    if (!hall) return;
    const std::string name = hall->uiAssetName();
    SendNotification(N::CLOSE_NAVIGATION, name);
    UIManager::HideUI(name, false, true);
    host::UserLines::Say("activity: the hall closed");
}

void QOVActivityUIMediator::BtnCloseOnClick() {
    SendNotification(N::UI_ACTIVITYHALLVIEW_CLOSE);
    SendNotification(N::BOXTWOVIEW_CLOAE);
}

// Runs for the tab being left as well as the one being entered, told apart by selected.
void QOVActivityUIMediator::TabOnValueChanged(host::GameObject*, std::int32_t index, bool selected) {
    QOVActivityUIView* hall = view();
    if (!hall || index < 0 || index >= QOVActivityUIView::kTabs) return;
    if (selected) {
        curTabIndex = index;
        if (hall->title) hall->title->text = "活动";
    }
    // Sent on both entering and leaving the field lords tab, before its panel is switched.
    if (index == 2) SendNotification(N::UI_QOVACTIVITY_BOSS_POP_CLOSE);
    host::GameObject* panel = hall->Panel(index);
    if (panel) panel->SetActive(selected);
    if (!selected) return;
    host::UserLines::Say("activity: hall tab " + std::to_string(index) + " (" + kTabNames[index] +
                         ") selected");
    switch (index) {
        case 0:
            SendNotification(N::NEW_ACTIVITY_VIEW_OPEN, panel, std::string("1"));
            return;
        case 1:
            SendNotification(N::ACTIVE_DEGREE_VIEW_OPEN, panel);
            return;
        case 2:
            AskCampCount();
            SendNotification(N::UI_QOVACTIVITY_BOSS_PANEL_CREATE, panel);
            return;
        case 3:
            SendNotification(N::UI_QOVACTIVITY_PANEL_CAMP_SKIP_OPEN, panel);
            return;
        default:
            SendNotification(N::UI_QOVACTIVITY_PANEL_BATTLE_CREATE, panel);
            return;
    }
}

// Works out all five lights afresh whichever notification came, so it needs no body and can be
// called directly. Without a view it does nothing; OnLoaded calls it once there is one.
void QOVActivityUIMediator::UpdateRedPoint() {
    QOVActivityUIView* hall = view();
    if (!hall) return;
    const ActivitySeams& seams = ActivitySeams::Instance();
    const bool activityBox = activityProxy && activityProxy->activityHaveBoxToReceive();
    bool liveBox = false;
    if (livePointBoxProxy)
        if (const auto* boxes = livePointBoxProxy->getListActiveBox())
            for (const ActiveDegreeBoxVO& box : *boxes)
                liveBox = liveBox || box.boxState == BoxState::receive;
    // True when at least one of the types 1, 2 and 3 has a suitable boss alive; later types are
    // not asked after a hit.
    bool lord = false;
    for (const std::int32_t type : {1, 2, 3})
        lord = lord || QOVActivitypanelBossViewProxy::AnySuitableBossAlive(type);

    // In tab order. activityBox lights tabs 0 and 1 together, while a live box alone lights just
    // tab 1.
    const bool shown[QOVActivityUIView::kTabs] = {
        activityBox,
        activityBox || liveBox,
        lord,
        seams.campHaveRewardToReceive() || seams.campCanGradePointExp(),
        seams.battleHaveBoxToReceive() || seams.battleHaveMingGuangTaskToAccept(),
    };
    for (std::int32_t tab = 0; tab < QOVActivityUIView::kTabs; ++tab)
        if (host::GameObject* red = hall->RedPoint(tab)) red->SetActive(shown[tab]);
}
