/*
 * Runs the result panel's own behaviour: its item slots, opening animation and countdown. Awake
 * fills in missing slots, and Init resolves the widgets and sets the countdown's starting values;
 * the mediator calls Init before filling the panel, and Start repeats the call harmlessly. Update
 * then counts down and asks EndlessCorridorProxy for the next stage, provided both m_isCount and
 * m_updateEnabled are set.
 */
#include "features/dungeons/corridor/EndlessCorridorWinView.h"

#include <memory>

#include "features/dungeons/corridor/EndlessCorridorProxy.h"
#include "features/dungeons/panels/DungeonEndEffect.h"
#include "features/dungeons/panels/ResultFlourish.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/Sequence.h"
#include "host/tween/ShakeTween.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/screens/ScreenParts.h"
#include "util/sound/SoundUtil.h"

namespace {

constexpr float kStep = 0.1f;
constexpr float kFlourishDelay = 0.25f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 6;
constexpr int kShakeVibrato = 20;

std::string SlotPath(int n) { return "Middle/Reward/Reward/Reward" + std::to_string(n); }

}  // namespace

void EndlessCorridorWinView::Awake() {
    // The slots a template does not bring stand hidden until a reward fills them.
    for (int n = 1; n <= kItemSlots; ++n) {
        if (GetGameObject().FindChild(SlotPath(n))) continue;
        screen_parts::Part<host::Button>(GetGameObject(), SlotPath(n)).GetGameObject().SetActive(false);
    }
}

// The limit is what exists under the panel, not kItemSlots, so a template with more slots can use
// them all. The null result is how the award fill learns that no slot is left.
host::Button* EndlessCorridorWinView::ItemSlot(int n) {
    host::GameObject* slot = n >= 1 ? GetGameObject().FindChild(SlotPath(n)) : nullptr;
    if (!slot) return nullptr;
    return &screen_parts::Part<host::Button>(*slot, "");
}

// Despite its name, the "Frame" child holds the item's picture; the quality frame is drawn on the
// button's own image.
host::Image* EndlessCorridorWinView::ItemSlotImage(int n) {
    host::Button* slot = ItemSlot(n);
    return slot ? &screen_parts::Part<host::Image>(slot->GetGameObject(), "Frame") : nullptr;
}

void EndlessCorridorWinView::Init() {
    if (inited_) return;
    // Set before the work, so a later call cannot reset a level or countdown flag the mediator has
    // changed since.
    inited_ = true;
    DeclareWidgets();
    const EndlessCorridorProxy* corridor = EndlessCorridorProxy::Current();
    m_curTime = kCountSeconds;
    m_remainTime = 0;
    // The record holds the current stage, and the button names the one after it: 12 gives 13.
    // Without a proxy it names 1.
    m_level = (corridor ? corridor->m_endlessRorridorVo.m_guanKaNum : 0) + 1;
    m_isCount = true;
    EndEffect().Load();
}

void EndlessCorridorWinView::Start() {
    Init();
    host::Transform& title = m_title->GetGameObject().GetTransform();
    // The title starts at scale 4, swells to 8 in 0.1 seconds and drops to 1 in another 0.1; the
    // shake, end effect and sound follow on completion.
    title.SetLocalScale(glm::vec3(4));
    auto swell = std::make_shared<host::Sequence>();
    swell->Append(host::Tweens::Scale(title, glm::vec3(8), kStep));
    swell->Append(host::Tweens::Scale(title, glm::vec3(1), kStep));
    // The callbacks hold a handle instead of this, because the panel can be closed while the
    // tweens are running.
    const host::Handle<EndlessCorridorWinView> self(this);
    swell->SetLink([self] { return bool(self); });
    swell->OnComplete([self] {
        EndlessCorridorWinView* view = self.Get();
        if (!view) return;
        auto shake = host::Tweens::ShakePosition(view->GetGameObject().GetTransform(), kShakeSeconds,
                                                 kShakeStrength, kShakeVibrato, 0, true);
        shake->SetLink([self] { return bool(self); });
        host::TweenManager::Instance().Start(shake);
        view->EndEffect().Show();
        SoundUtil::playUISound(SoundUtil::ui_dungeon_end, 1, SoundUtil::AssetType::AudioClip,
                               SoundUtil::kUIFolder);
    });
    title_ = host::TweenManager::Instance().Start(swell);

    PlayResultFlourish({m_flower1, m_flower2, m_decoration1, m_decoration2}, kStep, kFlourishDelay);
}

void EndlessCorridorWinView::Update() {
    // m_isCount says whether this result counts down at all, and m_updateEnabled whether the count
    // is running now; a failure clears the first, a pause the second.
    if (!m_updateEnabled || !m_isCount) return;
    if (m_curTime > m_remainTime) {
        const host::Engine* engine = host::Engine::Current();
        m_curTime -= static_cast<float>(engine ? engine->Time().deltaTime : 0.0);
        // The cast drops the fraction, so 7.98 seconds left reads as 7.
        const std::string text =
            "挑战" + std::to_string(m_level) + "关（" + std::to_string(static_cast<int>(m_curTime)) + "）";
        // The label is rebuilt each frame, but the log gets a line only when the text changes,
        // about once a second.
        if (m_goBtnText->text != text) host::UserLines::Say("on screen: corridor result: " + text);
        m_goBtnText->text = text;
        return;
    }
    // Switched off before the request, so the challenge is sent once and not again on each later
    // frame.
    m_updateEnabled = false;
    host::UserLines::Say("corridor: the countdown ends; the next stage is asked for");
    if (const EndlessCorridorProxy* corridor = EndlessCorridorProxy::Current()) corridor->RequestChallenge();
}

DungeonEndEffect& EndlessCorridorWinView::EndEffect() { return DungeonEndEffect::Of(GetGameObject()); }
