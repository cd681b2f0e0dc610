/*
 * Builds float tweens over one component of a widget's anchored position; the public functions
 * differ in the axis index (0 for x, 1 for y) and in rounding. The getter and setter hold a handle
 * to the object and look up its RectTransform on each call, so they keep no raw pointer to a
 * component that may be gone by then.
 */
#include "host/widgets/AnchorAxisTweens.h"

#include <cmath>

#include "host/scene/GameObject.h"
#include "host/tween/ValueTween.h"
#include "host/widgets/RectTransform.h"

namespace host::Tweens {

namespace {

std::shared_ptr<Tween> AnchorAxis(RectTransform& target, int axis, float to, float seconds,
                                  bool snapped = false) {
    Handle<GameObject> object{&target.GetGameObject()};
    auto rect = [object]() -> RectTransform* {
        return object ? object->GetComponent<RectTransform>() : nullptr;
    };
    auto tween = MakeTween<float>(
        [rect, axis] {
            RectTransform* live = rect();
            return live ? live->AnchoredPosition()[axis] : 0.0f;
        },
        [rect, axis, snapped](const float& value) {
            RectTransform* live = rect();
            if (!live) return;
            glm::vec2 position = live->AnchoredPosition();
            // Rounding touches the written value and not the interpolation: 2.4 is written as 2
            // and 2.5 as 3.
            position[axis] = snapped ? std::round(value) : value;
            live->SetAnchoredPosition(position);
        },
        to, seconds);
    tween->SetLink([object] { return static_cast<bool>(object); });
    tween->SetTarget(object.Get());
    return tween;
}

}  // namespace

std::shared_ptr<Tween> AnchorPosX(RectTransform& target, float x, float seconds) {
    return AnchorAxis(target, 0, x, seconds);
}

std::shared_ptr<Tween> AnchorPosY(RectTransform& target, float y, float seconds) {
    return AnchorAxis(target, 1, y, seconds);
}

std::shared_ptr<Tween> AnchorPosYSnapped(RectTransform& target, float y, float seconds) {
    return AnchorAxis(target, 1, y, seconds, true);
}

}  // namespace host::Tweens
