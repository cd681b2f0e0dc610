/*
 * Takes a pending chamber from the open notification to a finished celebration through a chain of
 * delayed steps: OnOpen schedules Open, Open loads the panel, Shown starts Effects, and Effects
 * ends in FillDetail. The chain is triggered by the proxy's pending id, which Open sets back to 0.
 * Delayed steps reach the mediator through a weak copy of self_, so they end quietly once it is
 * destroyed. OnClickOK can cut the chain short at any step after Shown.
 */
#include "features/companions/island/result/TovanDaoResultMediator.h"

#include <string>

#include "camera/EffectController.h"
#include "core/constants/NotificationConstant.h"
#include "core/data/StaticDataManager.h"
#include "features/companions/island/KnightIslandPo.h"
#include "features/companions/island/TovanDaoProxy.h"
#include "features/quests/model/NewTaskProxy.h"
#include "features/skills/SkillProxy.h"
#include "host/log/Log.h"
#include "host/log/UserLines.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "ui/preview/RenderTextureKit.h"
#include "ui/screen/ScreenFor.h"
#include "ui/screen/UIManager.h"
#include "ui/view/UIViewLoader.h"
#include "util/sound/SoundUtil.h"

namespace {

using N = NotificationConstant;
// The chamber id is appended, so chamber 3 plays ui_tovandao_jihuo_3.
constexpr const char* kActivationEffect = "ui_tovandao_jihuo_";
constexpr const char* kTitleEffect = "UI_xinshishikaiqi";

// The routines outlive no screen: they run on the long-lived kit, and each step checks that its
// mediator and panel are still there.
host::Coroutine StartOnKit(host::Task task) {
    // The engine stands in when there is no kit; with neither, the empty handle means that nothing
    // was started.
    if (RenderTextureKit* kit = RenderTextureKit::GetInstance()) return kit->StartCoroutine(std::move(task));
    if (host::Engine* engine = host::Engine::Current()) return engine->StartCoroutine(std::move(task));
    return {};
}

void PlayEffect(const char* name, host::Component* holder) {
    EffectController* effects = EffectController::instance();
    if (effects && holder)
        effects->playUIEffect(EffectController::EffectPathFolderUI, name, &holder->GetGameObject(), {0, 0, 0},
                              true, 1);
}

host::Task WaitThenOpen(std::weak_ptr<TovanDaoResultMediator*> self, std::function<void()> open) {
    // The mediator can be destroyed during this wait, hence the check of both the lock and the
    // pointer inside it.
    co_await host::WaitForSeconds{TovanDaoResultMediator::kOpenDelay};
    const auto alive = self.lock();
    if (alive && *alive && open) open();
}

}  // namespace

TovanDaoResultMediator::TovanDaoResultMediator()
    : TableMediator(NAME), self_(std::make_shared<TovanDaoResultMediator*>(this)) {
    if (host::Facade* facade = host::Facade::Current()) {
        skills = facade->RetrieveProxy<SkillProxy>();
        role = facade->RetrieveProxy<RoleInfoProxy>();
        chambers = facade->RetrieveProxy<TovanDaoProxy>();
        tasks = facade->RetrieveProxy<NewTaskProxy>();
    }
    UIViewLoader::RegisterView<TovanDaoResultPanel>(TovanDaoResultPanel::kAssetName,
                                                    {TovanDaoResultPanel::kAssetName});
}

// Nulling the shared slot matters even though self_ dies too: a step that holds a locked copy then
// reads null instead of a dangling mediator.
TovanDaoResultMediator::~TovanDaoResultMediator() {
    *self_ = nullptr;
    StopEffects();
}

host::InterestTable<TovanDaoResultMediator> TovanDaoResultMediator::Interests() {
    return {{N::OPEN_TOVANDAORESULT_PANEL, &TovanDaoResultMediator::OnOpen}};
}

void TovanDaoResultMediator::OnOpen() {
    // An id of 0 means no chamber is waiting, so an ordinary scene load leaves here without
    // closing the buff list.
    if (!chambers || chambers->m_NeedOpenResultPanelID == 0) return;
    // A second scene load while the first still waits to open would open the panel twice.
    if (!view() && !opening_) {
        opening_ = true;
        std::weak_ptr<TovanDaoResultMediator*> self = self_;
        StartOnKit(WaitThenOpen(self, [self] {
            if (const auto alive = self.lock(); alive && *alive) (*alive)->Open();
        }));
    }
    SendNotification(N::BUFF_LIST_VIEW_CLOSE);
}

void TovanDaoResultMediator::Open() {
    // The id stays set through the opening delay, so a second notification within those 0.6
    // seconds passes the zero check in OnOpen and is held back by opening_ alone.
    if (chambers) chambers->m_NeedOpenResultPanelID = 0;
    OpenScreenFor<TovanDaoResultPanel>(self_, TovanDaoResultPanel::kPath,
                                       {CanvasLayerOption::Game, true, true, false},
                                       &TovanDaoResultMediator::Shown);
}

void TovanDaoResultMediator::Shown(TovanDaoResultPanel& panel) {
    // From here view() takes over from opening_ as the guard against a second panel.
    opening_ = false;
    view_ = &panel;
    panel.BindParts();
    std::weak_ptr<TovanDaoResultMediator*> self = self_;
    BindClick(panel.m_BtnOK, self, &TovanDaoResultMediator::OnClickOK);
    // An earlier run has to stop before its handle is overwritten, or nothing could stop it
    // afterwards.
    StopEffects();
    effects_ = StartOnKit(Effects(self));
    SoundUtil::playUISound("click", 1);
}

host::Task TovanDaoResultMediator::Effects(std::weak_ptr<TovanDaoResultMediator*> self) {
    // Raw pointers may dangle after a co_await, so each step fetches mediator and panel anew
    // through this. The reference to self stays valid because the parameter lives in the
    // coroutine's frame.
    auto live = [&self]() -> TovanDaoResultMediator* {
        const auto alive = self.lock();
        return alive && *alive && (*alive)->view() ? *alive : nullptr;
    };
    TovanDaoResultMediator* m = live();
    if (!m) co_return;
    TovanDaoResultPanel* panel = m->view();
    const std::int32_t chamber = m->chambers ? m->chambers->GetUnLockID() : 0;
    m->celebrated_ = chamber;
    // Without a row the run ends with the root still hidden; the OK button lies outside the root
    // and still closes the panel.
    if (!StaticDataManager::Instance().GetStaticData<KnightIslandPo>(chamber)) {
        host::Log::Error("TovanDaoResult: no KnightIsland row for chamber " + std::to_string(chamber));
        co_return;
    }
    host::UserLines::Say("companions: the celebration of chamber " + std::to_string(chamber) + " begins");
    PlayEffect((kActivationEffect + std::to_string(chamber)).c_str(), panel->m_GoEffect);
    co_await host::WaitForSeconds{kEffectSeconds};

    if (!(m = live())) co_return;
    panel = m->view();
    host::Transform& effect = panel->m_GoEffect->GetTransform();
    glm::vec3 to = effect.Position();
    // Only x changes, so the effect slides sideways at its own height and depth.
    to.x = kSlideToX;
    host::TweenManager::Instance().Start(host::Tweens::Move(effect, to, kSlideSeconds));
    // The slide takes 1.0 of these 1.3 seconds, which leaves 0.3 before the effect is hidden. The
    // detail follows about 5.85 seconds after the start (4.5 + 1.3 + 0.05).
    co_await host::WaitForSeconds{kTitleAfterSlide};

    if (!(m = live())) co_return;
    panel = m->view();
    panel->m_GoEffect->GetGameObject().SetActive(false);
    // The title effect's container is a child of the root, so the root is activated first.
    panel->m_GoRoot->GetGameObject().SetActive(true);
    PlayEffect(kTitleEffect, panel->m_GoTitleEffectContainer);
    co_await host::WaitForSeconds{kDetailAfterTitle};

    if (!(m = live())) co_return;
    m->FillDetail();
}

// Chamber and clan are read afresh here, not taken from celebrated_; without a row the detail
// keeps what it had.
void TovanDaoResultMediator::FillDetail() {
    TovanDaoResultPanel* panel = view();
    if (!panel) return;
    clan = role ? role->roleBaseInfo().clan : 0;
    const std::int32_t chamber = chambers ? chambers->GetUnLockID() : 0;
    const KnightIslandPo* row = StaticDataManager::Instance().GetStaticData<KnightIslandPo>(chamber);
    if (!row) return;
    panel->Detail().Fill(*row, clan);
    host::UserLines::Say("companions: chamber " + std::to_string(row->id) + " " + row->name + " is open");
}

void TovanDaoResultMediator::StopEffects() {
    if (!effects_) return;
    if (host::Engine* engine = host::Engine::Current()) engine->StopCoroutine(effects_);
    // Clearing the handle makes a repeated stop do nothing.
    effects_ = {};
}

void TovanDaoResultMediator::OnClickOK() {
    TovanDaoResultPanel* panel = view();
    if (!panel) return;
    StopEffects();
    // Cleared before the panel is destroyed, so that live() and OnOpen already count it as gone.
    view_ = nullptr;
    panel->DestoryUI();
    SendNotification(N::MAIN_UI_TRANSPARENT, false);
}
