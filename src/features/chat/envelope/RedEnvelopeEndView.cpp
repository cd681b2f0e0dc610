/*
 * Shows a grab's result: the amount as a row of digit sprites with the coin beside it, the bag's
 * animation, and the coin's picture by envelope type. The animation is three tweens started
 * together and kept in drop_, tremble_ and shake_. They are not chained to each other; the shared
 * durations below keep their phases in step, so a changed duration must be used in each of them.
 */
#include "features/chat/envelope/RedEnvelopeEndView.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/chat/envelope/RedPacketPo.h"
#include "host/log/UserLines.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/tween/Sequence.h"
#include "host/tween/ShakeTween.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/tween/ValueTween.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/WidgetTweens.h"
#include "ui/effects/NumberAtlasUtility.h"

namespace {

constexpr float kDropSeconds = 0.2f;
constexpr float kTrembleSeconds = 1.0f;
constexpr int kVibrato = 20;
constexpr float kBurstSeconds = 0.05f;
constexpr float kPopSeconds = 0.2f;

// A scale that jolts around where it stood, kVibrato times over the duration, back at the end.
class ScaleShake : public host::Tween {
public:
    ScaleShake(host::Transform& target, float duration, float strength)
        : Tween(duration), target_(&target.GetGameObject()), strength_(strength) {}

protected:
    void OnStart() override {
        // The resting scale is read when the shake starts rather than when it is built, so it is
        // the one the bag has at that moment.
        if (target_) rest_ = target_->GetTransform().LocalScale();
    }
    void Apply(float p) override {
        if (!target_) return;
        // The progress is cut into 20 steps that alternate in sign: p = 0.52 gives step 10 and
        // +strength_, p = 0.57 gives step 11 and -strength_. At p = 1 the offset is 0, which
        // restores the resting scale.
        const int jolt = static_cast<int>(p * kVibrato);
        const float offset = p >= 1 ? 0 : (jolt % 2 == 0 ? strength_ : -strength_);
        target_->GetTransform().SetLocalScale(rest_ + glm::vec3(offset));
    }

private:
    host::Handle<host::GameObject> target_;
    float strength_;
    glm::vec3 rest_{1};
};

// Picks the item whose icon stands for the reward. Types without a case, and a welfare envelope
// without a record, give nothing, and showIcon then leaves the coin as it is.
std::optional<std::int32_t> IconItem(std::int32_t type, std::int32_t costItem) {
    switch (type) {
        case RedEnvelopeType::COPPER:
            return 100002;
        case RedEnvelopeType::BINDSILVER:
            return 100005;
        case RedEnvelopeType::WELFARE:
            if (const RedPacketPo* row = RedPacketPo::ByRequireItem(costItem)) return row->AwardIcon;
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

// A minus sign would count as a digit, so show clamps the value first; 0 counts as one digit.
std::size_t Digits(std::int32_t value) { return std::to_string(value).size(); }

}  // namespace

void RedEnvelopeEndView::show(std::int32_t value) {
    DeclareWidgets();
    if (value < 0) value = 0;
    host::GameObject& root = numRoot->GetGameObject();
    // The coin is moved under the same root, so the name check keeps it from being destroyed when
    // no digit row stands before it.
    if (root.ChildCount() > 0 && root.GetChild(0).Name() != "Coin") {
        host::GameObject& earlier = root.GetChild(0);
        earlier.SetActive(false);
        host::Engine::Destroy(earlier);
    }
    host::GameObject& row = NumberAtlasUtility::GetAssembledNumber(kNumberAtlas, {}, kDigitPrefix,
                                                                   static_cast<std::uint32_t>(value), -2);
    row.SetParent(&root, false);
    // The next show looks for the row to replace at index 0.
    row.SetSiblingIndex(0);
    if (auto* layout = row.GetComponent<host::HorizontalLayoutGroup>()) layout->SetSpacing(-11);
    host::GameObject& icon = coin->GetGameObject();
    icon.SetParent(&root, false);
    // Half the number's width plus the gap, measured from the centre: 128 has three digits, so x =
    // 3 * 29 * 0.5 + 20 = 63.5.
    icon.GetTransform().SetLocalPosition(
        {static_cast<float>(Digits(value)) * kDigitWidth * 0.5f + kCoinGap, 0, 0});
    host::UserLines::Say("envelope: got " + std::to_string(value));
}

void RedEnvelopeEndView::showAnim() {
    DeclareWidgets();
    // A new result can arrive while the last reveal is running, and its tweens would overwrite the
    // starting state set below.
    for (host::TweenHandle* running : {&drop_, &tremble_, &shake_}) running->Kill();
    host::Transform& panel = pannel->GetGameObject().GetTransform();
    host::Transform& bag = redBag->GetGameObject().GetTransform();
    host::RectTransform& bagRect = redBag->GetGameObject().GetOrAddComponent<host::RectTransform>();
    panel.SetLocalScale(glm::vec3(0));
    // An earlier run leaves the bag transparent and at double size, so colour and scale are both
    // reset.
    redBag->color = {1, 1, 1, 1};
    bag.SetLocalScale(glm::vec3(1));
    bagRect.SetAnchoredPosition({0, 400});
    host::Handle<host::Object> owner(this);
    const auto link = [owner] { return static_cast<bool>(owner); };

    auto drop = host::Tweens::AnchorPos(bagRect, {0, 0}, kDropSeconds);
    drop->SetLink(link);
    drop_ = host::TweenManager::Instance().Start(std::move(drop));

    host::Handle<host::Image> image(redBag);
    auto tremble = std::make_shared<host::Sequence>();
    // Waits out the drop, which runs as a tween of its own.
    tremble->AppendInterval(kDropSeconds);
    tremble->Append(std::make_shared<ScaleShake>(bag, kTrembleSeconds, 0.01f));
    tremble->Append(host::Tweens::Fade([image] { return image ? image->color.a : 0.0f; },
                                       [image](float alpha) {
                                           if (image) image->color.a = alpha;
                                       },
                                       0.0f, kBurstSeconds, owner));
    tremble->Append(host::Tweens::Scale(panel, glm::vec3(1), kPopSeconds));
    tremble->SetLink(link);
    tremble_ = host::TweenManager::Instance().Start(std::move(tremble));

    auto shake = std::make_shared<host::Sequence>();
    shake->AppendInterval(kDropSeconds);
    // This moves the bag while ScaleShake changes its scale, so the two can overlap. The growth to
    // double size starts only when ScaleShake has ended, alongside the fade.
    shake->Append(host::Tweens::ShakePosition(bag, kTrembleSeconds, 2, kVibrato, 5, false));
    shake->Append(host::Tweens::Scale(bag, glm::vec3(2), kBurstSeconds));
    shake->SetLink(link);
    shake_ = host::TweenManager::Instance().Start(std::move(shake));
}

void RedEnvelopeEndView::showIcon(const RedEnvelopEndVO& vo) {
    DeclareWidgets();
    const std::optional<std::int32_t> item = IconItem(vo.type, vo.costItem);
    if (!item) return;
    const NewItemPo* row = StaticDataManager::Instance().GetStaticData<NewItemPo>(*item);
    const std::optional<host::Sprite> sprite = row ? row->GetItemIcon() : std::nullopt;
    if (!sprite) return;
    coin->sprite = *sprite;
    coin->SetNativeSize();
}
