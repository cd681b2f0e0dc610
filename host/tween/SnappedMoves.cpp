/*
 * Moves a transform's local x through a value tween whose setter rounds, looking the object up
 * through its handle at each access.
 */
#include "host/tween/SnappedMoves.h"

#include <cmath>

#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/ValueTween.h"

namespace host::Tweens {

std::shared_ptr<Tween> LocalMoveXSnapped(Transform& target, float x, float seconds) {
    Handle<GameObject> object{&target.GetGameObject()};
    auto tween =
        MakeTween<float>([object] { return object ? object->GetTransform().LocalPosition().x : 0.0f; },
                         [object](const float& value) {
                             if (!object) return;
                             Transform& t = object->GetTransform();
                             // Read afresh at each step, so changes others make to y and z
                             // meanwhile survive.
                             glm::vec3 at = t.LocalPosition();
                             // Only the written value is rounded: 2.4 lands on 2, and halves go
                             // away from zero, 2.5 to 3 and -2.5 to -3.
                             at.x = std::round(value);
                             t.SetLocalPosition(at);
                         },
                         x, seconds);
    tween->SetLink([object] { return static_cast<bool>(object); });
    tween->SetTarget(&target);
    return tween;
}

}  // namespace host::Tweens
