/*
 * Runs the online award tab and counts the online time locally between reports. A report enters
 * through OnShowOrRefresh, sets the total and starts the counter while some reward is still out of
 * reach; Update then adds the seconds and moves the model from one threshold to the next.
 * UpdateData redraws from the model's states, or lights the red point when no tab is held. The
 * tab, the model pointer and the total are shared by all these steps, and the tab must be bound by
 * OnOpen before anything can be drawn.
 */
#include "features/welfare/window/online/Welfare_OnlineAwardMediator.h"

#include <any>
#include <type_traits>

#include "core/constants/NotificationConstant.h"
#include "core/loop/MainLoop.h"
#include "features/welfare/WelfareProxy.h"
#include "features/welfare/window/WelfareMediator.h"
#include "features/welfare/window/online/Welfare_OnlineAwardItem.h"
#include "features/welfare/window/online/Welfare_OnlineAwardView.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/mvc/Notification.h"
#include "host/scene/Engine.h"
#include "host/widgets/Graphic.h"
#include "ui/util/Util_ZAD.h"
#include "ui/view/UIViewLoader.h"

namespace {

using N = NotificationConstant;
using Look = Welfare_OnlineAwardItem::Look;

// Converts by number, so the model's state values must stay equal to Look's 0, 1 and 2; a
// reordering on either side would still compile and show wrong states.
template <class State>
Look LookOf(State state) {
    return static_cast<Look>(static_cast<int>(state));
}

// Pads but never cuts: 5 gives "05" and 125 gives "125".
std::string TwoDigits(std::int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

float GameTime() {
    host::Engine* engine = host::Engine::Current();
    return engine ? static_cast<float>(engine->Time().time) : 0.0f;
}

// Registering, unregistering and asking all build the target here, so they name the same mediator
// and method.
MainLoop::LoopTarget Counter(Welfare_OnlineAwardMediator* mediator) {
    return MainLoop::Bind(mediator, &Welfare_OnlineAwardMediator::Update);
}

}  // namespace

Welfare_OnlineAwardMediator::Welfare_OnlineAwardMediator() : TableMediator(NAME) {
    UIViewLoader::RegisterView<Welfare_OnlineAwardView>(Welfare_OnlineAwardView::kAssetName,
                                                        {Welfare_OnlineAwardView::kAssetName});
}

// The loop target holds this mediator's address, so it must leave the loop before the object dies.
Welfare_OnlineAwardMediator::~Welfare_OnlineAwardMediator() { MainLoop::UnregisterLoopTarget(Counter(this)); }

host::InterestTable<Welfare_OnlineAwardMediator> Welfare_OnlineAwardMediator::Interests() {
    return {
        {N::WELFARE_ONLINRPANELOPEN, &Welfare_OnlineAwardMediator::OnOpen},
        {N::ShowOrRefreshView, &Welfare_OnlineAwardMediator::OnShowOrRefresh},
        {N::ONLINEAWARD_GET, &Welfare_OnlineAwardMediator::RequestAward},
        {N::CLOASEONLINEVIEW, &Welfare_OnlineAwardMediator::CloseView},
    };
}

std::string Welfare_OnlineAwardMediator::GetTime(std::int64_t seconds) {
    return TwoDigits(seconds / 60) + "分" + TwoDigits(seconds % 60) + "秒";
}

std::vector<std::int32_t> Welfare_OnlineAwardMediator::Thresholds() {
    return WelfareProxy::OnlineThresholds();
}

// The const_cast only serves to build the target for the lookup; Update is not called.
bool Welfare_OnlineAwardMediator::Counting() const {
    return MainLoop::IsRegistered(Counter(const_cast<Welfare_OnlineAwardMediator*>(this)));
}

// Without a model the answer is false, which also keeps the counter from starting.
bool Welfare_OnlineAwardMediator::SomeUnReceived() const {
    if (!WFProxy) return false;
    for (const auto& state : WFProxy->onlineAwardState)
        if (LookOf(state) == Look::UnReceived) return true;
    return false;
}

void Welfare_OnlineAwardMediator::OnOpen(const host::Notification& n) {
    WFProxy = WelfareProxy::Current();
    // A tab already held is kept and the body ignored. Otherwise the body must hold exactly a
    // BaseUIView pointer, since any_cast does not convert between pointer types; anything else
    // leaves the tab unset, yet the data is still requested.
    if (!myPanel) {
        BaseUIView* const* screen = std::any_cast<BaseUIView*>(&n.Body());
        if (auto* tab = screen ? dynamic_cast<Welfare_OnlineAwardView*>(*screen) : nullptr) {
            myPanel = tab;
            tab->BindParts(Thresholds().size());
            UpdateData();
        }
    }
    if (WFProxy) WFProxy->RequestData();
}

// A notification with a time is a report of the online time; one without it only asks for a
// redraw.
void Welfare_OnlineAwardMediator::OnShowOrRefresh(const std::int64_t* time) {
    WFProxy = WelfareProxy::Current();
    if (time)
        ReflushDate(*time);
    else
        UpdateData();
}

// The reported time replaces the local count, so any drift ends here. Without a tab the redraw is
// skipped, because UpdateData would take the call for a passed threshold and light the red point.
void Welfare_OnlineAwardMediator::ReflushDate(std::int64_t time) {
    totalSecond = time;
    if (WFProxy && WFProxy->IsShowOnLineAward == 1 && SomeUnReceived())
        MainLoop::RegisterLoopTarget(Counter(this));
    if (myPanel) UpdateData();
}

void Welfare_OnlineAwardMediator::UpdateData() {
    if (!WFProxy) WFProxy = WelfareProxy::Current();
    if (!WFProxy) return;
    Welfare_OnlineAwardView* tab = view();
    if (!tab) {
        // A threshold passed while the tab was not shown.
        WFProxy->setReadPoint(5, 1);
        return;
    }
    tab->text_time->text = SomeUnReceived() ? GetTime(totalSecond) : kAllGiven;
    const std::vector<std::int32_t> thresholds = Thresholds();
    std::string line;
    // Stops at the shortest of widgets, thresholds and states, so a layout with fewer items or a
    // short state list is never read past its end.
    for (std::size_t i = 0;
         i < tab->listItem.size() && i < thresholds.size() && i < WFProxy->onlineAwardState.size(); ++i) {
        Welfare_OnlineAwardItem& item = *tab->listItem[i];
        // This index is what a tap sends back, and RequestAward passes it on to the model.
        item.id = static_cast<int>(i);
        const std::int32_t threshold = thresholds[i];
        const std::string reward = WFProxy->OnlineRewardAt(i);
        const Look look = LookOf(WFProxy->onlineAwardState[i]);
        item.IninSatae(threshold, look, reward);
        line += std::string(line.empty() ? "" : ", ") + std::to_string(threshold / 60) + "分钟 " +
                (look == Look::UnReceived    ? "未达成"
                 : look == Look::CanReceived ? "可领取"
                                             : "已领取");
    }
    host::UserLines::Say("welfare online: " + tab->text_time->text + "; " + line);
}

void Welfare_OnlineAwardMediator::Update() {
    const float now = GameTime();
    // Called per frame, but goes on only when more than one second of game time has passed since
    // the last counted one.
    if (now <= m_time + 1) return;
    ++totalSecond;
    m_time = now;
    if (Welfare_OnlineAwardView* tab = view()) tab->text_time->text = GetTime(totalSecond);
    if (!WFProxy) WFProxy = WelfareProxy::Current();
    // A `reached` of 0 means no threshold is awaited; the seconds still count, but no state
    // changes.
    if (!WFProxy || WFProxy->reached == 0 || totalSecond < WFProxy->reached) return;
    const int passed = WFProxy->reached;
    WFProxy->ChangeState(passed);
    const std::vector<std::int32_t> thresholds = Thresholds();
    // Past the last threshold nothing is left to wait for, so the counter takes itself out of the
    // loop and the closing text replaces the time written above.
    if (thresholds.empty() || passed == thresholds.back()) {
        WFProxy->reached = 0;
        MainLoop::UnregisterLoopTarget(Counter(this));
        if (Welfare_OnlineAwardView* tab = view()) tab->text_time->text = kAllGiven;
        return;
    }
    // Picks the first threshold above the passed one, relying on their ascending order: with 300,
    // 600 and 900, passing 300 makes 600 the next awaited.
    int next = 0;
    for (const std::int32_t threshold : thresholds)
        if (threshold > passed) {
            next = threshold;
            break;
        }
    WFProxy->reached = next;
}

void Welfare_OnlineAwardMediator::RequestAward(std::int32_t index) {
    // A full bag tells the player itself.
    if (!Util_ZAD::canPutinBackpack()) return;
    if (WelfareProxy* welfare = WelfareProxy::Current()) welfare->RequestOnLineAward(index);
}

void Welfare_OnlineAwardMediator::CloseView() {
    // Only the tab on screen stops the counter; with the window closed it counts on, and the red
    // point of a passed threshold still lights.
    if (!myPanel) return;
    // A missing facade or window mediator skips only the new tab layout; the counter is stopped
    // either way.
    if (auto* window = dynamic_cast<WelfareMediator*>(
            host::Facade::Current() ? host::Facade::Current()->RetrieveMediator(WelfareMediator::NAME)
                                    : nullptr))
        window->initView(0);
    MainLoop::UnregisterLoopTarget(Counter(this));
}
