/*
 * Runs the camp PvP corner of the HUD from notifications. Open loads the view, hangs it under the
 * main HUD and fills the badge and rank; the refresh methods then copy single figures from the
 * proxy, and do nothing while no view is open. StartSlider and StopSlider own the timer that
 * drains the bar. Load callbacks and timer listeners go through the shared cell self_, so they can
 * tell when the mediator is gone.
 */
#include "features/battle/camppvp/CampPVPMediator.h"

#include <string>

#include "base/log/DebugUtil.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "core/records/PvpGradePo.h"
#include "features/battle/camppvp/CampPVPProxy.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "hud/MainUIView.h"
#include "role/RoleInfoProxy.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "ui/widget/CommonWidget.h"
#include "util/timer/Timer.h"
#include "util/timer/TimerController.h"

namespace {
using N = NotificationConstant;
}  // namespace

CampPVPMediator::CampPVPMediator() : TableMediator(NAME), self_(std::make_shared<CampPVPMediator*>(this)) {
    UIViewLoader::RegisterView<CampPVPView>(CampPVPView::kAssetName, {CampPVPView::kAssetName});
}

// The cell is nulled before the timer is deleted, so a listener that still runs finds no mediator
// and returns.
CampPVPMediator::~CampPVPMediator() {
    *self_ = nullptr;
    if (m_timer) TimerController::Instance().deleteTimer(m_timer);
}

host::InterestTable<CampPVPMediator> CampPVPMediator::Interests() {
    using M = CampPVPMediator;
    return {
        {N::CAMP_PVP_START, &M::Open},
        {N::CAMP_PVP_END, &M::Close},
        {N::UI_MAIN_DUNGEON_OUT_SCENE, &M::Close},
        {N::CAMP_PVP_REFRESH_LEVEL, &M::RefreshLevel},
        {N::CAMP_PVP_REFRESH_KILL, &M::RefreshKill},
        {N::CAMP_PVP_REFRESH_DEATH, &M::RefreshDeath},
        {N::CAMP_PVP_REFRESH_TOWER_NUM, &M::RefreshTowerNum},
        {N::CAMP_PVP_SLIDER_SHOW, &M::StartSlider},
        {N::CAMP_PVP_SLIDER_HIDE, &M::StopSlider},
    };
}

// Looks the proxy up on first use and retries as long as none is registered, so callers must check
// for null.
CampPVPProxy* CampPVPMediator::Model() {
    if (!m_cpp) m_cpp = CampPVPProxy::Current();
    return m_cpp;
}

void CampPVPMediator::Open() {
    Model();
    OpenScreenFor<CampPVPView>(
        self_, CampPVPView::kPath, {CanvasLayerOption::Game, false, false, false},
        [](CampPVPMediator& mediator, CampPVPView& shown) {
            shown.DeclareWidgets();
            // Opening again while the view is held skips the parenting and just refreshes the
            // content below.
            if (!mediator.view_) {
                mediator.view_ = &shown;
                if (!mediator.m_mv)
                    mediator.m_mv = dynamic_cast<MainUIView*>(UIManager::GetUI(MainUIView::ASSET_NAME));
                // If the HUD or its rightTop child is missing, the view stays where the screen
                // loader put it.
                if (MainUIView* hud = mediator.m_mv.Get())
                    if (host::GameObject* corner = hud->GetGameObject().FindChild("rightTop"))
                        BaseUIView::setParent(shown.GetGameObject().GetTransform(), corner->GetTransform());
            }
            // The bar starts hidden and appears on the slider notification.
            mediator.StopSlider();
            if (!mediator.m_rip) mediator.m_rip = RoleInfoProxy::Current();
            // Without a role proxy the badge is loaded for camp 0.
            const std::int32_t camp = mediator.m_rip ? mediator.m_rip->roleBaseInfo().camp : 0;
            shown.m_imageCamp->sprite = CommonWidget::LoadFactionSprite(camp);
            mediator.RefreshLevel();
            host::UserLines::Say("camp pvp: open, camp " + std::to_string(camp) + ", " +
                                 shown.m_textLevel->text);
        });
}

// Both the end of the PvP and leaving the scene lead here; the second call finds no view and
// returns.
void CampPVPMediator::Close() {
    CampPVPView* shown = view_.Get();
    if (!shown) return;
    // Must come before the reset, because StopSlider hides the bar through view_.
    StopSlider();
    view_.Reset();
    host::UserLines::Say("camp pvp: closed");
    UIManager::HideUI(shown->uiAssetName(), true, false);
}

// Uses the level as the id of a PvpGradePo row. A missing row gives an empty title, and a bar in
// the name becomes a space, so "A|B" shows as "A B".
void CampPVPMediator::RefreshLevel() {
    CampPVPView* shown = view_.Get();
    CampPVPProxy* model = Model();
    if (!shown || !model) return;
    const PvpGradePo* row = StaticDataManager::Instance().GetStaticData<PvpGradePo>(model->m_curLevel);
    std::string name = row ? row->name : std::string();
    for (char& c : name)
        if (c == '|') c = ' ';
    shown->m_textLevel->text = name;
}

void CampPVPMediator::RefreshKill() {
    CampPVPView* shown = view_.Get();
    // Model() fills m_cpp as a side effect, which is what allows the direct use of m_cpp after the
    // test.
    if (shown && Model()) shown->m_textKillNum->text = std::to_string(m_cpp->m_curKillNum);
}

void CampPVPMediator::RefreshDeath() {
    CampPVPView* shown = view_.Get();
    if (shown && Model()) shown->m_textDeathNum->text = std::to_string(m_cpp->m_curDeathNum);
}

// The notification carries just the side; the count is read from the proxy. A type that is neither
// side is logged and changes no text.
void CampPVPMediator::RefreshTowerNum(std::int32_t type) {
    CampPVPView* shown = view_.Get();
    if (!shown || !Model()) return;
    if (type == CampPVPProxy::kRedTower)
        shown->m_textTowerRedNum->text = std::to_string(m_cpp->m_redTowerNum);
    else if (type == CampPVPProxy::kBlueTower)
        shown->m_textTowerBlueNum->text = std::to_string(m_cpp->m_blueTowerNum);
    else
        DebugUtil::log("camp PvP: the HUD has no towers of type " + std::to_string(type), DebugUtil::WARNING);
}

// Starts the bar full, replacing a run in progress. The timer ticks 100 times at 0.02 s, which is
// 2 s, and each tick takes 0.01 off the fill: 100 x 0.01 = 1, an empty bar. Changing SliderCount
// means changing m_perSlider too.
void CampPVPMediator::StartSlider() {
    CampPVPView* shown = view_.Get();
    if (!shown) return;
    shown->m_imageCamp->fillAmount = 1;
    if (host::GameObject* holder = shown->sliderNode()) holder->SetActive(true);
    // Without this the old timer would go on and both would drain the same bar.
    if (m_timer) {
        TimerController::Instance().deleteTimer(m_timer);
        m_timer.reset();
    }
    shown->m_slider->fillAmount = 1;
    m_perSlider = 0.01f;
    m_timer = TimerController::Instance().createTimer(SliderTime, SliderCount);
    std::weak_ptr<CampPVPMediator*> self = self_;
    m_timer->addTimerEventListener([self](Timer&) {
        const auto alive = self.lock();
        if (!alive || !*alive) return;
        // The view is looked up on each tick, as it may have closed since the timer started.
        if (CampPVPView* v = (*alive)->view()) v->m_slider->fillAmount -= (*alive)->m_perSlider;
    });
    m_timer->addTimerCompleteEventListener([self](Timer&) {
        if (const auto alive = self.lock(); alive && *alive) (*alive)->StopSlider();
    });
    m_timer->start();
}

// Works with the view or the timer missing, as Open, Close and the timer's completion all call it
// in different states.
void CampPVPMediator::StopSlider() {
    if (CampPVPView* shown = view_.Get())
        if (host::GameObject* holder = shown->sliderNode()) holder->SetActive(false);
    if (m_timer) {
        TimerController::Instance().deleteTimer(m_timer);
        m_timer.reset();
    }
}
