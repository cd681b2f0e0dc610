/*
 * Builds tag bubbles and gives each a new random look and motion. Create makes the object with its
 * body, adding walls to a container that has none, and ResetValue then fills in the tag.
 * ResetValue takes its random values from one generator seeded by the clock and keeps them in
 * draws_, so the order of the draws is part of the result: moving one changes what the later ones
 * get from the same seed.
 */
#include "features/circle/tips/CircleTipsView.h"

#include <random>

#include "base/log/DebugUtil.h"
#include "base/sprite/SpriteLoader.h"
#include "host/physics/Container2D.h"
#include "host/physics/Rigidbody2D.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/system/LocalTime.h"
#include "host/tween/TargetTweens.h"
#include "host/tween/TweenManager.h"
#include "host/widgets/RectTransform.h"

namespace {

// The template's body: a disc about a bubble's size, heavy enough that the push sets it drifting
// rather than flying, slowed by the air and bouncing softly.
constexpr float kRadius = 24;
constexpr float kMass = 10000;
constexpr float kDrag = 0.5f;
constexpr float kBounce = 0.8f;
// A container without a size of its own holds every start place with room for the disc.
constexpr float kFallbackWidth = 120 + 2 * kRadius;
constexpr float kFallbackHeight = 100 + 2 * kRadius;

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. A Chinese
// character of three bytes counts as one, so two of them give 2 and not 6.
std::size_t CodePoints(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace

std::uint32_t CircleTipsView::TickSeed() {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(host::LocalTime::Ticks()));
}

CircleTipsView& CircleTipsView::Create(host::GameObject& container) {
    // Only the first bubble of a container sets up the walls; later ones find them and leave their
    // size alone. A rect with a zero or negative side keeps the fallback size.
    if (!container.GetComponent<host::Container2D>()) {
        host::Container2D& walls = container.AddComponent<host::Container2D>();
        walls.size = {kFallbackWidth, kFallbackHeight};
        if (const host::RectTransform* rect = container.GetComponent<host::RectTransform>()) {
            const auto local = rect->LocalRect();
            if (local.size.x > 0 && local.size.y > 0) walls.size = local.size;
        }
    }
    host::GameObject& bubble = host::GameObject::Create("CircleTipsView", &container);
    bubble.GetTransform().SetLocalScale(glm::vec3(1));
    host::Rigidbody2D& body = bubble.AddComponent<host::Rigidbody2D>();
    body.radius = kRadius;
    body.mass = kMass;
    body.linearDrag = kDrag;
    body.bounciness = kBounce;
    CircleTipsView& view = bubble.AddComponent<CircleTipsView>();
    view.Bind();
    return view;
}

void CircleTipsView::ResetValue(const std::string& tip) {
    Bind();
    host::Transform& transform = GetTransform();
    // A pulse still running from the previous tag would go on writing the scale, over the fixed
    // size set for a short tag.
    pulse_.Kill();
    if (CodePoints(tip) <= 2) {
        transform.SetLocalScale(glm::vec3(kScale));
    } else {
        auto pulse = host::Tweens::Scale(transform, glm::vec3(kScale), 1.0f);
        pulse->SetLoops(kPulseLoops, host::LoopType::Yoyo);
        pulse_ = host::TweenManager::Instance().Start(std::move(pulse));
    }
    m_text->text = tip;

    draws_ = Draws{};
    draws_.seed = TickSeed();
    std::mt19937 random(draws_.seed);
    // Both ends are inclusive, so next(0, 119) can return 119.
    const auto next = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // Integer division turns 0 to 799 into eight equally likely indexes, 0 to 7: 350 gives 3 and
    // 799 gives 7. The range has to follow the size of kColours.
    draws_.colour = next(0, 799) / 100;
    DebugUtil::log("CircleTipsView random seed " + std::to_string(draws_.seed) + ", colour index " +
                   std::to_string(draws_.colour));
    const char* sprite = kColours[static_cast<std::size_t>(draws_.colour)];
    // Without the atlas the bubble keeps the sprite's name, as a renderer would look it up.
    m_bg->sprite = SpriteLoader::LoadSprite(kAtlas, sprite).value_or(host::Sprite{kAtlas, sprite});

    // The start is centred on the container's origin: x runs from -60 to 59 and y from -50 to 49,
    // while the depth stays as it was.
    draws_.x = next(0, 119);
    draws_.y = next(0, 99);
    const glm::vec3& z = transform.LocalPosition();
    transform.SetLocalPosition({static_cast<float>(draws_.x - 60), static_cast<float>(draws_.y - 50), z.z});

    // The push has its own direction, independent of the start place. Draws of 90, 20 and 12 give
    // (30, -30) times 120000, a force of (3600000, -3600000); 60 and 50 give no push at all.
    draws_.pushX = next(0, 119);
    draws_.pushY = next(0, 99);
    draws_.factor = next(10, 15);
    if (host::Rigidbody2D* body = GetGameObject().GetComponent<host::Rigidbody2D>())
        body->AddForce(glm::vec2(draws_.pushX - 60, draws_.pushY - 50) *
                       static_cast<float>(draws_.factor * 10000));
}
