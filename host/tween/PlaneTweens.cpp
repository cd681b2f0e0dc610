/*
 * Builds float tweens that write one part of a transform. Their callbacks hold a handle to the
 * object instead of the transform reference, so a tween that outlives its object reads 0 or writes
 * nothing. The link set on each tween reports whether the object still exists.
 */
#include "host/tween/PlaneTweens.h"

#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/ValueTween.h"

namespace host::Tweens {

namespace {

// Plain function pointers suffice for get and set, as the lambdas passed in capture nothing; the
// object comes in as an argument.
std::shared_ptr<Tween> OnFloat(Transform& target, float to, float seconds, float (*get)(Transform&),
                               void (*set)(Transform&, float)) {
    Handle<GameObject> object{&target.GetGameObject()};
    auto tween = MakeTween<float>([object, get] { return object ? get(object->GetTransform()) : 0.0f; },
                                  [object, set](const float& value) {
                                      if (object) set(object->GetTransform(), value);
                                  },
                                  to, seconds);
    tween->SetLink([object] { return static_cast<bool>(object); });
    return tween;
}

}  // namespace

std::shared_ptr<Tween> LocalMoveX(Transform& target, float x, float seconds) {
    return OnFloat(
        target, x, seconds, [](Transform& t) { return t.LocalPosition().x; },
        [](Transform& t, float value) {
            // The position is read again at each write, so y and z changed by other code in the
            // meantime are kept.
            glm::vec3 at = t.LocalPosition();
            at.x = value;
            t.SetLocalPosition(at);
        });
}

// The start is the given angle, whatever the object's rotation is at that time. From 350 to 10 it
// turns back through 180 instead of crossing 360. Each write sets the x and y angles to 0.
std::shared_ptr<Tween> LocalTurnZ(Transform& target, float fromDegrees, float toDegrees, float seconds) {
    Handle<GameObject> object{&target.GetGameObject()};
    // The angle is carried by the tween, not read back from the rotation, whose Euler form is
    // ambiguous at a half turn.
    auto tween = MakeTween<float>([fromDegrees] { return fromDegrees; },
                                  [object](const float& value) {
                                      if (object)
                                          object->GetTransform().SetLocalEulerAngles(glm::vec3(0, 0, value));
                                  },
                                  toDegrees, seconds);
    tween->SetLink([object] { return static_cast<bool>(object); });
    return tween;
}

}  // namespace host::Tweens
