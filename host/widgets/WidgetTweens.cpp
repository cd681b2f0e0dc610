#include "host/widgets/WidgetTweens.h"

#include "host/scene/GameObject.h"
#include "host/tween/ValueTween.h"
#include "host/widgets/RectTransform.h"

namespace host::Tweens {

std::shared_ptr<Tween> AnchorPos(RectTransform& target, const glm::vec2& to, float seconds) {
    Handle<GameObject> object{&target.GetGameObject()};
    auto rect = [object]() -> RectTransform* {
        return object ? object->GetComponent<RectTransform>() : nullptr;
    };
    auto tween = MakeTween<glm::vec2>(
        [rect] {
            RectTransform* live = rect();
            return live ? live->AnchoredPosition() : glm::vec2(0, 0);
        },
        [rect](const glm::vec2& value) {
            if (RectTransform* live = rect()) live->SetAnchoredPosition(value);
        },
        to, seconds);
    tween->SetLink([object] { return static_cast<bool>(object); });
    return tween;
}

}  // namespace host::Tweens
