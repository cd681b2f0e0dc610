/*
 * Counts down to the boss's appearance, with a panel that shows only in the residence scene. Two
 * timers share time1: Watch runs on the main loop with or without the panel, and the Tick and
 * NextStep chain runs on the view and redraws the clock. NextStep takes the panel down when the
 * player leaves the scene, and Watch brings it back through TryShow on return. Whole minutes are
 * announced by whichever of the two is in charge at the time.
 */
#include "features/guildwar/boss/GangLingZhuTipsMediator.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/loop/MainLoop.h"
#include "core/records/IdValueVO.h"
#include "core/records/SystemParamPo.h"
#include "features/guild/model/GangProxy.h"
#include "features/guildwar/GuildTableText.h"
#include "features/guildwar/boss/GangLingZhuProxy.h"
#include "features/guildwar/boss/GangLingZhuTime.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "role/RoleInfoProxy.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "world/scene/SceneController.h"

namespace {
using N = NotificationConstant;

double EngineTime() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? engine->Time().unscaledTime : 0;
}
}  // namespace

GangLingZhuTipsMediator::GangLingZhuTipsMediator()
    : TableMediator(NAME), self_(std::make_shared<GangLingZhuTipsMediator*>(this)) {
    UIViewLoader::RegisterView<GangLingZhu_TipsView>(GangLingZhu_TipsView::kAssetName,
                                                     {GangLingZhu_TipsView::kAssetName});
}

GangLingZhuTipsMediator::~GangLingZhuTipsMediator() {
    *self_ = nullptr;
    // The loop target is bound to this object, so it must not outlive it.
    MainLoop::UnregisterLoopTarget(MainLoop::Bind(this, &GangLingZhuTipsMediator::Watch));
}

host::InterestTable<GangLingZhuTipsMediator> GangLingZhuTipsMediator::Interests() {
    using M = GangLingZhuTipsMediator;
    return {
        {N::GANGLINGZHU_OPEN, &M::OnOpen},
        {N::GANGLINGZHU_TIPS_HIDE, &M::OnHide},
    };
}

// False as well when the parameter row is missing, its text yields no number, or no scene is
// current.
bool GangLingZhuTipsMediator::InResidence() {
    const SystemParamPo* param = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kResidenceParam);
    const std::optional<std::int32_t> scene =
        param ? GuildTableText::Int(param->param, "SystemParam 168") : std::nullopt;
    return scene && SceneController::curScenePo && SceneController::curScenePo->id == *scene;
}

void GangLingZhuTipsMediator::OnOpen() {
    proxy = GangLingZhuProxy::Current();
    TryShow();
}

void GangLingZhuTipsMediator::OnHide() {
    // The watcher goes before the panel: left registered, it would find no panel and call TryShow
    // again.
    const MainLoop::LoopTarget watcher = MainLoop::Bind(this, &GangLingZhuTipsMediator::Watch);
    if (MainLoop::IsRegistered(watcher)) MainLoop::UnregisterLoopTarget(watcher);
    HidePanel();
}

void GangLingZhuTipsMediator::TryShow() {
    if (!proxy) proxy = GangLingZhuProxy::Current();
    RoleInfoProxy* role = RoleInfoProxy::Current();
    // 0 already counts as too late, so no panel opens for a boss that is due.
    if (!proxy || GangLingZhuTime::SecondsToAppearance() <= 0) return;
    if (!role || role->roleBaseInfo().guildId == 0 || proxy->isBeginChallenge) return;
    // Registered before the scene is checked, so that a player who is elsewhere still gets the
    // minute announcements, and the panel on entering the residence.
    MainLoop::RegisterLoopTarget(MainLoop::Bind(this, &GangLingZhuTipsMediator::Watch));
    if (!InResidence() || mypanel() || loading_) return;
    // Covers the time between the request and OnViewLoaded, when mypanel() is still null and Watch
    // would ask for a second panel.
    loading_ = true;
    OpenScreenFor<GangLingZhu_TipsView>(self_, GangLingZhu_TipsView::kPath,
                                        {CanvasLayerOption::Game, false, false, false},
                                        &GangLingZhuTipsMediator::OnViewLoaded);
}

void GangLingZhuTipsMediator::OnViewLoaded(GangLingZhu_TipsView& view) {
    loading_ = false;
    view_ = &view;
    view.DeclareWidgets();
    PointerClickListener::Bind(host::Handle<host::Button>(view.Btn_go), nullptr,
                               [] { NotifyFacade(N::GANGLINGZHUVIEW_OPEN); });
    const GuildBossPo* po = proxy ? proxy->GetCurchallengePo(proxy->challengeGuildBossId) : nullptr;
    // Taken anew because loading took time, and set before Announce, which reads it.
    time1 = GangLingZhuTime::SecondsToAppearance();
    Announce();
    view.Text_bossname->text = po ? po->name : std::string();
    host::UserLines::Say("on screen: the guild boss count-down, " + view.Text_bossname->text + " in " +
                         GangLingZhuTime::ClockText(time1));
    if (time1 == 0) return;
    counting_ = true;
    Tick();
}

// Either ends the count or books one more step; NextStep calls back here, so the two form the
// chain. At the end GANG_VIEWREFRESH switches on the ladder window's go button.
void GangLingZhuTipsMediator::Tick() {
    GangLingZhu_TipsView* view = mypanel();
    if (!view || !counting_) return;
    if (time1 < 1) {
        HidePanel();
        NotifyFacade(N::GANG_VIEWREFRESH);
        return;
    }
    // The next step a second on, on the view's own task, which ends with the view.
    view->StartCoroutine(NextStep(self_));
}

host::Task GangLingZhuTipsMediator::NextStep(std::weak_ptr<GangLingZhuTipsMediator*> self) {
    co_await host::WaitForSeconds{1.0};
    // During the wait the cell may have been freed, or set to null by the destructor, so both are
    // checked.
    const auto alive = self.lock();
    if (!alive || !*alive) co_return;
    GangLingZhuTipsMediator& tips = **alive;
    // Still the value of the step before: 120 is announced, 119 is not.
    if (tips.time1 > 0 && tips.time1 % 60 == 0) tips.Announce();
    const GangProxy* gang = GangProxy::Current();
    if ((gang && gang->isSelfQuitGang) || !InResidence()) {
        // Returning without Tick ends the chain. Watch stays registered and can open the panel
        // again.
        tips.HidePanel();
        co_return;
    }
    // The panel runs one second ahead: with 65 seconds left it shows 01:04, and with 1 left the
    // count is 0 and Tick closes it.
    tips.time1 = GangLingZhuTime::SecondsToAppearance() - 1;
    if (GangLingZhu_TipsView* shown = tips.mypanel()) {
        shown->Text_jlkstime->text = GangLingZhuTime::ClockText(tips.time1);
        shown->Text_jlkstime->GetGameObject().SetActive(true);
    }
    tips.Tick();
}

void GangLingZhuTipsMediator::Watch() {
    const double now = EngineTime();
    // Lets a pass through only after more than a second of engine time: after one at 10.0, a call
    // at 11.0 returns and one at 11.1 goes on.
    if (now - m_time <= 1) return;
    m_time = now;
    time1 = GangLingZhuTime::SecondsToAppearance();
    // Only without a panel; while one is up, NextStep does the announcing.
    if (!mypanel() && time1 > 0 && time1 % 60 == 0) Announce();
    if (InResidence() && !mypanel()) TryShow();
    // The count stays 0 for almost two seconds around the appearance, because it is cut toward
    // zero, so passes slightly over a second apart still meet it.
    if (time1 == 0) {
        MainLoop::UnregisterLoopTarget(MainLoop::Bind(this, &GangLingZhuTipsMediator::Watch));
        NotifyFacade(N::GANG_VIEWREFRESH);
    }
}

// The minutes are cut, not rounded: 150 seconds are announced as 2. The same text goes to the horn
// and to the local chat.
void GangLingZhuTipsMediator::Announce() {
    str = "距离帮会领主开始还有" + std::to_string(time1 / 60) + "分钟，帮会成员速速归来一同抵御领主来袭！";
    NotifyFacade(N::HORN_UI_SHOW, IdValueVO<std::string, std::string, bool>{"帮会领主", str, true});
    GangLingZhuProxy::SendMessage(str);
    host::UserLines::Say("guild boss: " + std::to_string(time1 / 60) + " minutes announced");
}

void GangLingZhuTipsMediator::HidePanel() {
    // Cleared even when no panel is up, so that a Tick still to come stops at its check.
    counting_ = false;
    if (!mypanel()) return;
    view_.Reset();
    UIManager::HideUI(GangLingZhu_TipsView::kAssetName, true, false);
}
