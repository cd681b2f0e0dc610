/*
 * Runs the drum game from the frame update. Start finds the parts and hooks the spots once; after
 * a short hint, UpdateBar lights a random spot about every second and drains or checks the bar.
 * Pointer presses reach RapDownHandler, which only adds to currentProcess and resets the idle
 * timer, while clamping, display and the win test are left to the next UpdateBar. Two flags gate
 * the work: found_ holds everything back until the parts are known, and won_ stops bar updates and
 * strikes after the win.
 */
#include "features/quests/games/RapPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/random/RandomUtil.h"
#include "features/quests/executors/QuestRoutines.h"
#include "features/quests/games/SmallGameParts.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/ShakeTween.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/pointer/PointerDownUpListener.h"

using small_game::SetActive;

namespace {

constexpr const char* kWinTip = "你击打了传闻鼓，风云阁掌薄似乎示意你过去找他。";

// Tweens the drum to the given x and y scale and leaves z at 1. A press goes to 0.72 and a release
// to 0.8.
void Spring(const host::Handle<host::Image>& drum, float scale, float seconds) {
    if (!drum) return;
    host::TweenManager::Instance().Start(
        host::Tweens::Scale(drum->GetTransform(), glm::vec3(scale, scale, 1), seconds));
}

}  // namespace

void RapPanel::FindParts() {
    // The flag is set on entry, so the lookups and listener hooks are done once however often this
    // is called.
    if (found_) return;
    found_ = true;
    host::GameObject& root = GetGameObject();
    const auto find = [&root](std::string_view path) { return small_game::Find(root, path, kName); };
    m_BtnClose = small_game::FindComponent<host::Button>(root, "BtnClose", kName);
    m_ImgContent = small_game::FindComponent<host::Image>(root, "Drum", kName);
    m_ImgBarAsset = small_game::FindComponent<host::Image>(root, "Bar/Fill", kName);
    m_GoBarEffect = find("Bar/Effect");
    m_GoFingerLeft = find("FingerLeft");
    m_GoFingerRight = find("FingerRight");
    m_TxtBarValue = small_game::FindComponent<host::Text>(root, "Bar/Value", kName);
    m_GoBigEffect = find("BigEffect");
    m_GoBs.clear();
    if (host::GameObject* spots = root.FindChild("Spots"))
        for (std::size_t i = 0; i < spots->ChildCount(); ++i) m_GoBs.emplace_back(&spots->GetChild(i));
    host::Handle<RapPanel> self{this};
    if (m_BtnClose)
        PointerClickListener::Get(m_BtnClose->GetGameObject()).onClick = [self](host::GameObject*) {
            if (self) self->CloseGame();
        };
    // Each spot reports itself as the listener's object, so one pair of handlers serves them all.
    for (const auto& spot : m_GoBs) {
        PointerDownUpListener& listener = PointerDownUpListener::Get(*spot);
        listener.onDown = [self](host::GameObject* g, host::PointerEventData&) {
            if (self && g) self->RapDownHandler(*g);
        };
        listener.onUp = [self](host::GameObject* g, host::PointerEventData&) {
            if (self && g) self->RapUpHandler(*g);
        };
    }
    currentProcess = 0;
    for (const auto& spot : m_GoBs) SetActive(spot, false);
    SetActive(m_GoBigEffect, false);
    small_game::PlayEffect(small_game::kEffectsUi, "UI_jindu", m_GoBarEffect.Get());
    small_game::PlayEffect(small_game::kEffectsUi, "UI_dianji002", m_GoFingerLeft.Get());
    small_game::PlayEffect(small_game::kEffectsUi, "UI_dianji001", m_GoFingerRight.Get());
}

// Until FindParts has run there are no spots to reset, so the first reset is left to Start.
void RapPanel::OnEnable() {
    // Shown again after the first start: the bar starts over.
    if (found_) ShowFresh();
}

void RapPanel::Start() {
    FindParts();
    ShowFresh();
    small_game::Say(kName, "strike the lit spots of the drum");
}

void RapPanel::ShowFresh() {
    currentProcess = 0;
    for (const auto& spot : m_GoBs) SetActive(spot, false);
    SetActive(m_GoBigEffect, false);
    StartQuestRoutine(ShowSpots(this));
}

// Spots stay off while the finger hints show; setting showBos is what lets UpdateBar begin
// lighting them.
host::Task RapPanel::ShowSpots(host::Handle<RapPanel> unit) {
    co_await host::WaitForSeconds{kHintSeconds};
    if (!unit) co_return;
    SetActive(unit->m_GoFingerLeft, false);
    SetActive(unit->m_GoFingerRight, false);
    unit->showBos = true;
}

void RapPanel::Update() {
    if (found_) UpdateBar();
}

void RapPanel::UpdateBar() {
    if (won_) return;
    const float dt = static_cast<float>(host::Engine::Require().Time().deltaTime);
    // passedTime measures the time since the last strike. With the defaults a bar at 50 holds for
    // 3 seconds and then loses 2 points a second, so 8 seconds after the strike it is near 40.
    passedTime += dt;
    if (passedTime >= m_DelaySecond) currentProcess -= dt * m_RemoveValue;
    // Stops the drain at 0 and cuts off any overshoot: a strike at 98 gives 103, which becomes 100
    // and wins.
    currentProcess = std::clamp(currentProcess, 0.0f, 100.0f);
    if (host::Image* fill = m_ImgBarAsset.Get()) fill->fillAmount = currentProcess / 100;
    if (host::Text* text = m_TxtBarValue.Get())
        text->text = std::to_string(static_cast<int>(std::trunc(currentProcess))) + "%";
    if (currentProcess >= 100) {
        // Set before completing and closing, so a further frame or press cannot win a second time.
        won_ = true;
        small_game::Tip(kWinTip);
        CompleteGame();
        CloseGame();
        return;
    }
    // This timer also runs during the hint, so the first spot may light almost as soon as showBos
    // is set.
    stepChangeSecPassed += dt;
    if (!showBos || stepChangeSecPassed < stepChangeSec) return;
    // Reset before the pick: if no free spot is found, the next try comes a full step later and
    // not on the next frame.
    stepChangeSecPassed = 0;
    host::GameObject* spot = FindEmptyGbo();
    if (!spot) return;
    spot->SetActive(true);
    host::GameObject* left = spot->FindChild("leftEffect");
    host::GameObject* face = spot->FindChild("qiaogu");
    if (left) left->SetActive(false);
    if (face) {
        face->SetActive(true);
        small_game::PlayEffect(small_game::kEffectsUi, "UI_qiaogu", face);
        small_game::PlayEffect(small_game::kEffectsUi, "UI_qiaogu02", face);
    }
    StartQuestRoutine(HideSpotLater(spot, kSpotSeconds));
}

// Tries at most ten random picks, so the frame's work stays bounded even when every spot is lit.
// Null can therefore also mean bad luck: with half the spots lit and even odds, ten picks all miss
// about once in a thousand times.
host::GameObject* RapPanel::FindEmptyGbo() {
    if (m_GoBs.empty()) return nullptr;
    const auto last = static_cast<std::int32_t>(m_GoBs.size()) - 1;
    for (int pick = 0; pick < 10; ++pick) {
        host::GameObject* spot = m_GoBs[static_cast<std::size_t>(RandomUtil::getRandomInt(0, last))].Get();
        if (spot && !spot->ActiveSelf()) return spot;
    }
    return nullptr;
}

// Serves both the 2-second timeout of a lit spot and the near-immediate hiding after a release. It
// holds a handle to the spot alone and needs nothing from the panel.
host::Task RapPanel::HideSpotLater(host::Handle<host::GameObject> spot, float seconds) {
    co_await host::WaitForSeconds{seconds};
    if (spot && spot->ActiveSelf()) spot->SetActive(false);
}

void RapPanel::RapDownHandler(host::GameObject& spot) {
    if (!spot.ActiveSelf() || won_) return;
    if (host::GameObject* big = m_GoBigEffect.Get()) {
        // Switching the object off and on again restarts it for each strike, even if the last one
        // is still showing.
        big->SetActive(false);
        big->SetActive(true);
        small_game::PlayEffect(small_game::kEffectsUi, "UI_qiaogu01", big);
    }
    // May pass 100 until the next UpdateBar clamps it, which is why the message below applies its
    // own limit. At 5 points a strike, an empty bar takes 20 strikes if it never drains.
    currentProcess += m_AddValue;
    small_game::Say(kName, "struck: the bar at " +
                               std::to_string(static_cast<int>(std::trunc(std::min(currentProcess, 100.0f)))) +
                               "%");
    Spring(m_ImgContent, 0.72f, m_SpringTime);
    // Puts off the drain for another m_DelaySecond.
    passedTime = 0;
    if (host::GameObject* left = spot.FindChild("leftEffect")) {
        left->SetActive(true);
        small_game::PlayEffect(small_game::kEffectsUi, "UI_qiaogu", left);
    }
    // Only the face is hidden; the spot itself stays active so that RapUpHandler still accepts the
    // release.
    if (host::GameObject* face = spot.FindChild("qiaogu")) face->SetActive(false);
    StartQuestRoutine(ShakeLater(this));
}

host::Task RapPanel::ShakeLater(host::Handle<RapPanel> unit) {
    // With the default m_SpringTime of 0.08 the press tween has ended by now, so the shake follows
    // it.
    co_await host::WaitForSeconds{0.2f};
    if (!unit || !unit->m_ImgContent) co_return;
    // The shake always fades; the template's fade switch is the snapping option, which a
    // headless drum has no pixels to snap to.
    auto shake = host::Tweens::ShakePosition(unit->m_ImgContent->GetTransform(), unit->m_ShakeDuring,
                                             unit->m_ShakeStren, unit->m_ShakeVib, unit->m_ShakeRan, true);
    host::Handle<host::Image> drum = unit->m_ImgContent;
    // Ties the shake to the drum image rather than to the panel, so the tween can tell when its
    // target is gone.
    shake->SetLink([drum] { return static_cast<bool>(drum); });
    host::TweenManager::Instance().Start(shake);
}

void RapPanel::RapUpHandler(host::GameObject& spot) {
    // A spot that timed out under the finger is already inactive, so its release is ignored.
    if (!spot.ActiveSelf()) return;
    Spring(m_ImgContent, 0.8f, m_SpringTime);
    StartQuestRoutine(HideSpotLater(&spot, 0.01f));
}
