/*
 * Shakes an object by moving it along a zigzag of offsets around a rest point. The offsets are
 * drawn once, when the tween starts; each step then finds the stretch its progress falls in and
 * blends between that stretch's ends. The object is held by handle, so a step after its
 * destruction writes nothing.
 */
#include "host/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include <glm/glm.hpp>

#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"

namespace host::Tweens {

namespace {

constexpr float kPi = 3.14159265358979f;

class ShakeTween : public Tween {
public:
    ShakeTween(Handle<GameObject> object, float duration, float strength, int vibrato, float randomness,
               bool fade)
        : Tween(duration),
          object_(object),
          strength_(std::max(0.0f, strength)),
          jolts_(std::max(1, vibrato)),
          randomness_(std::clamp(randomness, 0.0f, 180.0f)),
          fade_(fade) {
        // Tween's default is OutQuad, which would rush the first jolts and drag out the last;
        // linear gives each stretch the same time.
        SetEase(Ease::Linear);
        SetLink([object] { return static_cast<bool>(object); });
        SetTarget(object.Get());
    }

protected:
    void OnStart() override {
        if (!object_) return;
        rest_ = object_->GetTransform().Position();
        // One offset per jolt, then the rest point itself: the last stretch goes home.
        std::mt19937 draw(0x5eed);
        std::uniform_real_distribution<float> turn(-randomness_, randomness_);
        // Against a horizontal part of length 1, this keeps a jolt within about 27 degrees of
        // level.
        std::uniform_real_distribution<float> tilt(-0.5f, 0.5f);
        float heading = 0;
        offsets_.clear();
        for (int i = 0; i < jolts_; ++i) {
            // Half a turn plus the random part: with randomness 0 the headings run 180, 360, 540,
            // so jolts alternate between opposite sides.
            heading += 180.0f + turn(draw);
            const float radians = heading * kPi / 180.0f;
            const glm::vec3 direction =
                glm::normalize(glm::vec3(std::sin(radians), tilt(draw), std::cos(radians)));
            // Four fading jolts scale by 1, 0.75, 0.5 and 0.25; the rest point appended below
            // supplies the zero.
            const float scale = fade_ ? 1.0f - static_cast<float>(i) / static_cast<float>(jolts_) : 1.0f;
            offsets_.push_back(direction * strength_ * scale);
        }
        offsets_.push_back(glm::vec3(0, 0, 0));
    }
    void Apply(float p) override {
        if (!object_ || offsets_.empty()) return;
        const float along = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(jolts_ + 1);
        // With 4 jolts there are 5 stretches: p = 0.5 gives along 2.5, halfway through stretch 2.
        // At p = 1 along is 5, one past the last index, so the cap picks stretch 4 with t = 1,
        // exactly the rest point.
        const auto index = std::min(static_cast<std::size_t>(along), offsets_.size() - 1);
        // From the previous jolt (the rest point before the first) to this one.
        const glm::vec3 from = index == 0 ? glm::vec3(0, 0, 0) : offsets_[index - 1];
        const glm::vec3 to = offsets_[index];
        const float t = along - static_cast<float>(index);
        object_->GetTransform().SetPosition(rest_ + from + (to - from) * std::min(t, 1.0f));
    }

private:
    Handle<GameObject> object_;
    float strength_;
    int jolts_;
    float randomness_;
    bool fade_;
    glm::vec3 rest_{0, 0, 0};
    std::vector<glm::vec3> offsets_;
};

}  // namespace

std::shared_ptr<Tween> ShakePosition(Transform& target, float duration, float strength, int vibrato,
                                     float randomness, bool fade) {
    return std::make_shared<ShakeTween>(Handle<GameObject>(&target.GetGameObject()), duration, strength,
                                        vibrato, randomness, fade);
}

}  // namespace host::Tweens
