/*
 * Plays the banner for a change of battle power. Each showPowerChange ends the tweens of the
 * banner before it, has buildAnim make a new set, then starts one slide, the fade-in, the rolling
 * total and the ChangeMark coroutine together. The fade-in starts the fade-out when it completes.
 * Tweens and coroutine outlive the call that starts them, so they reach their objects through
 * handles and do nothing once those are gone.
 */
#include "hud/power/BattlePowerChangeView.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "base/sprite/SpriteLoader.h"
#include "host/scene/GameObject.h"
#include "host/tween/NumberRoll.h"
#include "host/tween/Sequence.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/tween/ValueTween.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "ui/effects/NumberAtlasUtility.h"
#include "ui/view/UIViewLoader.h"
#include "util/sceneobject/SceneObjectUtil.h"
#include "util/string/StringUtil.h"

namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr float kFadeSeconds = 0.5f;
// Counted from the start of the fade-in: fully visible at 0.5 s, fade-out begins at 2.0 s and ends
// at 2.5 s.
constexpr float kStaySeconds = 1.5f;

// When the atlas gives no sprite, the result still carries the atlas and the name, so callers can
// assign it without a check.
host::Sprite PowerSprite(const std::string& name) {
    return SpriteLoader::LoadSprite(BattlePowerChangeView::kAtlas, name)
        .value_or(host::Sprite{BattlePowerChangeView::kAtlas, name});
}

host::RectTransform* RectOf(host::GameObject* object) {
    return object ? object->GetComponent<host::RectTransform>() : nullptr;
}

// The digit rows take 32-bit numbers; a total beyond them shows as the largest.
std::uint32_t Digits(std::int64_t value) {
    // Clamped before the cast, which would otherwise wrap: 4294967296 would become 0, and -1 the
    // largest number.
    return static_cast<std::uint32_t>(
        std::clamp<std::int64_t>(value, 0, std::numeric_limits<std::uint32_t>::max()));
}

// The anchored height of a rectangle, to `to` in `seconds`; stops with its owner.
std::shared_ptr<host::Tween> SlideY(host::GameObject& object, float to, float seconds) {
    // The callbacks run long after this function returns, so they hold a handle and not the
    // reference. Each write reads x again and changes the height only.
    host::Handle<host::GameObject> owner{&object};
    auto tween = std::make_shared<host::ValueTween<float>>(
        [owner] {
            host::RectTransform* rect = owner ? RectOf(owner.Get()) : nullptr;
            return rect ? rect->AnchoredPosition().y : 0.0f;
        },
        [owner](const float& y) {
            if (host::RectTransform* rect = owner ? RectOf(owner.Get()) : nullptr)
                rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
        },
        to, seconds);
    tween->SetLink([owner] { return static_cast<bool>(owner); });
    return tween;
}

void Place(host::GameObject* object, glm::vec2 position) {
    if (host::RectTransform* rect = RectOf(object)) rect->SetAnchoredPosition(position);
}

}  // namespace

void BattlePowerChangeView::DeclareWidgets() {
    // showPowerChange calls this every time. A second pass would declare the widgets again and
    // build a set of tweens over the handles of the first.
    if (declared_) return;
    declared_ = true;
    item = &DeclareWidget<host::CanvasGroup>(kItem).GetGameObject();
    DeclareWidget<host::RectTransform>(std::string(kItem) + "/OldRoot");
    DeclareWidget<host::Image>(std::string(kItem) + "/Sign");
    signRoot = &DeclareWidget<host::RectTransform>(std::string(kItem) + "/Sign/Root").GetGameObject();
    power = &DeclareWidget<host::RectTransform>(std::string(kItem) + "/Power").GetGameObject();
    battlePowerChange = &DeclareWidget<host::Image>(std::string(kItem) + "/PowerChange");
    buildAnim();
}

host::CanvasGroup* BattlePowerChangeView::ItemGroup() const {
    return item ? item->GetComponent<host::CanvasGroup>() : nullptr;
}

// Half the width of the total at 38 units a character: 12345 has five, so 38 * 5 / 2 = 95. The
// total's offset and the arrow's place both build on it.
float BattlePowerChangeView::calLength(std::int64_t newPower) {
    return 38.0f * static_cast<float>(std::to_string(newPower).size()) / 2;
}

void BattlePowerChangeView::buildAnim() {
    host::GameObject* banner = item.Get();
    if (!banner) return;
    host::CanvasGroup& group = banner->GetOrAddComponent<host::CanvasGroup>();
    group.alpha = 0;
    host::Handle<host::CanvasGroup> opacity{&group};
    host::Handle<BattlePowerChangeView> self{this};
    // Captures the opacity handle by value, because the completion callback below keeps a copy of
    // this lambda and calls it after buildAnim has returned.
    auto fade = [opacity](float to, float seconds) {
        return host::Tweens::Fade([opacity] { return opacity ? opacity->alpha : 0.0f; },
                                  [opacity](float value) {
                                      if (opacity) opacity->alpha = value;
                                  },
                                  to, seconds, opacity);
    };
    auto fadeIn = fade(1, kFadeSeconds);
    // With auto-kill off, ending these tweens is left to the Kill calls in showPowerChange.
    fadeIn->SetAutoKill(false).OnComplete([self, fade] {
        if (!self) return;
        auto fadeOut = fade(0, kFadeSeconds);
        fadeOut->SetDelay(kStaySeconds).SetAutoKill(false);
        self->fadeTweener = host::TweenManager::Instance().Start(fadeOut);
    });
    // Started and paused at once, so the tween is registered but waits for Play in
    // showPowerChange. The two slides below do the same.
    myTweener = host::TweenManager::Instance().Start(fadeIn);
    myTweener.Pause();
    // Both slides end at height 0. What makes one rise and the other fall is the starting height
    // that showPowerChange sets, -40 or 40.
    auto up = SlideY(*banner, 0, kSlideSeconds);
    up->SetAutoKill(false);
    upTweener = host::TweenManager::Instance().Start(up);
    upTweener.Pause();
    auto down = SlideY(*banner, 0, kSlideSeconds);
    down->SetAutoKill(false);
    downTweener = host::TweenManager::Instance().Start(down);
    downTweener.Pause();
}

void BattlePowerChangeView::showPowerChange(std::int64_t newPower, std::int64_t change) {
    DeclareWidgets();
    if (host::CanvasGroup* group = ItemGroup()) group->alpha = 0;
    // Must come before buildAnim, which overwrites the handles. A fade-out left over from the last
    // banner would otherwise pull the new one's opacity down.
    upTweener.Kill();
    downTweener.Kill();
    myTweener.Kill();
    fadeTweener.Kill();
    buildAnim();
    const bool gain = change >= 1;
    Place(item.Get(), {0, gain ? -40.0f : 40.0f});
    (gain ? upTweener : downTweener).Play();
    if (host::Image* picture = battlePowerChange.Get())
        picture->sprite = PowerSprite(gain ? "battle_power_up" : "battle_power_down");
    myTweener.Play();

    // Done before the subtraction and before calLength, so the roll ends at a total that can be
    // shown and no minus sign adds to the width.
    if (newPower < 0) newPower = 0;
    // A change that reaches past the 64-bit range starts the roll at the range's end.
    std::int64_t oldPower = 0;
    // The old total is worked back from the new one: 1500 after a change of 200 rolls from 1300.
    // The builtin reports overflow, which a plain signed subtraction would leave undefined.
    if (__builtin_sub_overflow(newPower, change, &oldPower))
        oldPower =
            change > 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    const std::vector<std::int64_t> values = StringUtil::divNumbers(oldPower, newPower, kRollSteps);
    // Shifts left by half the total's width plus 60, so 12345 gives x = -155.
    Place(power.Get(), {-60 - calLength(newPower), 0});

    host::Handle<BattlePowerChangeView> self{this};
    auto roll = std::make_shared<host::NumberRoll>(values, kRollStepSeconds, [self](std::int64_t value) {
        if (self) self->ShowRolled(value);
    });
    // The link asks for an active view as well as a living one, so the roll does not go on for a
    // hidden banner.
    roll->SetLink([self] { return self && self->GetGameObject().ActiveInHierarchy(); });
    roll->ShowFirst();
    host::TweenManager::Instance().Start(roll);
    StartCoroutine(ChangeMark(newPower, change));
}

void BattlePowerChangeView::ShowRolled(std::int64_t value) {
    host::GameObject* holder = item ? item->FindChild("OldRoot") : nullptr;
    if (!holder) return;
    host::GameObject& number =
        NumberAtlasUtility::GetAssembledNumber(kAtlas, {}, "battle_power_yellow_", Digits(value), -5);
    // Clears the previous step's digits. The new number is attached afterwards, or it would be
    // removed along with them.
    SceneObjectUtil::removeAllChild(holder);
    number.SetParent(holder, false);
}

host::Task BattlePowerChangeView::ChangeMark(std::int64_t newPower, std::int64_t change) {
    host::GameObject* sign = item ? item->FindChild("Sign") : nullptr;
    if (!sign) co_return;
    // The arrow may be destroyed during the wait below, so the raw pointer is not used after it
    // until the handle has been checked.
    host::Handle<host::GameObject> signHandle{sign};
    sign->SetActive(false);
    if (signRoot) signRoot->SetActive(false);
    // Just right of the total: half its width plus 20, so 12345 gives 95 + 20 = 115.
    const float x = calLength(newPower) + 20;
    // As long as the banner's slide, so the arrow appears when the banner has come to rest.
    co_await host::WaitForSeconds{0.5};
    if (!signHandle) co_return;
    sign = signHandle.Get();
    std::string digits;
    std::int64_t amount = 0;
    auto sequence = std::make_shared<host::Sequence>();
    if (change < 0) {
        Place(sign, {x, 20});
        sequence->Append(SlideY(*sign, 0, 0.2f));
        digits = "battle_power_red_";
        // A loss is shown without its sign, -250 as 250. The lowest 64-bit value has no positive
        // counterpart, so it becomes the highest.
        amount = change == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max()
                                                                    : -change;
    } else {
        Place(sign, {x, -20});
        sequence->Append(SlideY(*sign, 0, 0.2f));
        // Only a gain has this pop: after the 0.2 s slide it grows to 1.4 and shrinks back, 0.8 s
        // in all.
        sequence->Append(host::Tweens::Scale(sign->GetTransform(), glm::vec3(1.4f), 0.3f));
        sequence->Append(host::Tweens::Scale(sign->GetTransform(), glm::vec3(1), 0.3f));
        digits = "battle_power_green_";
        amount = change;
    }
    sequence->SetLink([signHandle] { return static_cast<bool>(signHandle); });
    host::TweenManager::Instance().Start(sequence);
    if (auto* arrow = sign->GetComponent<host::Image>()) {
        arrow->sprite = PowerSprite(change < 0 ? "arrow_down" : "arrow_up");
        // The rectangle follows the sprite only when both dimensions are known; a zero size would
        // make the arrow vanish.
        if (host::RectTransform* rect = RectOf(sign);
            rect && arrow->sprite.pixelSize.x > 0 && arrow->sprite.pixelSize.y > 0)
            rect->SetSizeDelta(arrow->sprite.pixelSize);
    }
    sign->SetActive(true);
    host::GameObject* root = signRoot.Get();
    if (!root) co_return;
    root->SetActive(true);
    host::GameObject& number = NumberAtlasUtility::GetAssembledNumber(kAtlas, {}, digits, Digits(amount), -3);
    SceneObjectUtil::removeAllChild(root);
    // Anchor and pivot sit at the left middle, so the amount starts at the same x however many
    // digits it has and grows to the right.
    if (host::RectTransform* rect = RectOf(&number)) {
        rect->SetAnchorMin(glm::vec2(0, 0.5f));
        rect->SetAnchorMax(glm::vec2(0, 0.5f));
        rect->SetPivot(glm::vec2(0, 0.5f));
    }
    number.SetParent(root, false);
    Place(&number, {-12, 0});
    for (std::size_t i = 0; i < number.ChildCount(); ++i)
        if (host::RectTransform* rect = RectOf(&number.GetChild(i))) rect->SetSizeDelta(glm::vec2(24, 31));
}
