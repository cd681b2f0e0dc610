/*
 * Receives the scene hint and battle warning notifications and drives the banners of the alert
 * overlay. A message without an overlay at hand opens the screen, and the callback passes the
 * loaded view through Take before any banner is updated. Each update shows its banner, writes the
 * label and starts a countdown that hides the banner. A warning replaces a hint on display, while
 * a hint leaves the warning banner alone.
 */
#include "hud/alert/MainHintAlertMediator.h"

#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/ScenePo.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "hud/HudViews.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"

using N = NotificationConstant;

MainHintAlertMediator::MainHintAlertMediator()
    : TableMediator(NAME), self_(std::make_shared<MainHintAlertMediator*>(this)) {
    RegisterHudViews();
}

// Copies of self_ share one slot, so clearing it lets whoever still holds a copy read null instead
// of a pointer to a destroyed mediator.
MainHintAlertMediator::~MainHintAlertMediator() { *self_ = nullptr; }

host::InterestTable<MainHintAlertMediator> MainHintAlertMediator::Interests() {
    using M = MainHintAlertMediator;
    return {
        {N::MAIN_HINT_ALERT_MSG_BY_SCENE, &M::OnSceneHint},
        {N::BATTLE_WARNING_ALERT, &M::OnBattleWarning},
    };
}

MainHintAlert* MainHintAlertMediator::Take(BaseUIView& view) {
    auto* alert = dynamic_cast<MainHintAlert*>(&view);
    if (!alert) return nullptr;
    // Banners are hidden only when the view differs from the one held. Doing it for the same view
    // would wipe a banner still on display.
    if (panel.Get() != alert) {
        panel = alert;
        alert->HideBanners();
    }
    return alert;
}

void MainHintAlertMediator::OnSceneHint(std::int32_t sceneId) {
    const ScenePo* scene = StaticDataManager::Instance().GetStaticData<ScenePo>(sceneId);
    if (!scene || scene->sceneHint.empty()) return;
    // Text and time are copied out of the row, and the callback captures them by value, so it does
    // not depend on this call's locals.
    const std::string text = scene->sceneHint;
    const double seconds = scene->hintTime;
    if (Panel()) {
        UpdateHintAlertMsg(text, seconds);
        return;
    }
    OpenScreenFor<BaseUIView>(self_, MainHintAlert::kPath, {CanvasLayerOption::Game, false, true, false},
                              [text, seconds](MainHintAlertMediator& me, BaseUIView& view) {
                                  if (me.Take(view)) me.UpdateHintAlertMsg(text, seconds);
                              });
}

void MainHintAlertMediator::OnBattleWarning(const MainHintAlert::BattleWarning& warning) {
    // The text is tested before the type, so a warning without text raises the tip whatever its
    // type. Text is missing, for example, when the first target has left the scene.
    if (warning.ToString().empty()) {
        PopTips::ShowPopTips(kWarningCutShort);
        return;
    }
    if (warning.warningHintsPo.warningType != WarningHintsPo::kBannerType) return;
    OpenScreenFor<BaseUIView>(self_, MainHintAlert::kPath, {CanvasLayerOption::Game, false, true, false},
                              [warning](MainHintAlertMediator& me, BaseUIView& view) {
                                  if (me.Take(view)) me.UpdateWarningAlertMsg(warning);
                              });
}

void MainHintAlertMediator::UpdateHintAlertMsg(const std::string& text, double seconds) {
    MainHintAlert* alert = Panel();
    if (!alert) return;
    alert->GetGameObject().SetActive(true);
    if (host::GameObject* banner = alert->HintBanner()) banner->SetActive(true);
    if (host::Text* label = alert->GetHintAlertText()) label->SetMarkup(host::Markup::Own(text));
    // An earlier hint's hide still runs and hides this one when its own time is over.
    corHint = StartHide(false, seconds);
}

void MainHintAlertMediator::UpdateWarningAlertMsg(const MainHintAlert::BattleWarning& warning) {
    MainHintAlert* alert = Panel();
    if (!alert) return;
    alert->GetGameObject().SetActive(true);
    // Both countdowns are ended before the new one starts, because an old one would hide the new
    // banner early. With a 5 second warning at 0 s and another at 3 s, the first countdown would
    // hide the second at 5 s instead of 8 s.
    Stop(corHint);
    Stop(corWarning);
    if (host::GameObject* hint = alert->HintBanner()) hint->SetActive(false);
    if (host::GameObject* banner = alert->WarningBanner()) banner->SetActive(true);
    if (host::Text* label = alert->GetWarningAlertText()) label->text = warning.ToString();
    host::UserLines::Say("hud: the battle warning reads " + warning.ToString());
    corWarning = StartHide(true, warning.GetDuringSec());
}

// Static and given a handle by value, so the wait uses nothing of the mediator. The handle is
// resolved only after the wait, since the overlay may be gone by then.
host::Task MainHintAlertMediator::HideAfter(host::Handle<MainHintAlert> panel, bool warningBanner,
                                            double seconds) {
    co_await host::WaitForSeconds{seconds};
    if (MainHintAlert* alert = panel.Get()) {
        host::GameObject* banner = warningBanner ? alert->WarningBanner() : alert->HintBanner();
        if (banner) banner->SetActive(false);
    }
}

host::Coroutine MainHintAlertMediator::StartHide(bool warningBanner, double seconds) {
    // On the shared host, so that a hidden overlay still counts its time down.
    if (RenderTextureKit* kit = RenderTextureKit::GetInstance())
        return kit->StartCoroutine(HideAfter(panel, warningBanner, seconds));
    // The engine is the fallback host. With neither host the returned handle is empty, no
    // countdown runs and the banner stays up until something else hides it.
    if (host::Engine* engine = host::Engine::Current())
        return engine->StartCoroutine(HideAfter(panel, warningBanner, seconds));
    return {};
}

void MainHintAlertMediator::Stop(host::Coroutine& running) {
    if (running)
        if (host::Engine* engine = host::Engine::Current()) engine->StopCoroutine(running);
    // Reset even when no engine is there to ask, so the pending checks then answer false.
    running = {};
}

bool MainHintAlertMediator::HintPending() const {
    host::Engine* engine = host::Engine::Current();
    // The handle stays set after its countdown ends, so a set handle alone does not mean pending;
    // the engine has to confirm that the task still runs.
    return corHint && engine && engine->Tasks().IsRunning(corHint);
}

bool MainHintAlertMediator::WarningPending() const {
    host::Engine* engine = host::Engine::Current();
    return corWarning && engine && engine->Tasks().IsRunning(corWarning);
}
