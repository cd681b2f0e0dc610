#pragma once

#include <vector>

namespace host {

// A curve of keys with tangents, evaluated by cubic Hermite between neighbouring keys and held
// flat before the first key and after the last.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in time order.
    explicit AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {}

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    // 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace host
