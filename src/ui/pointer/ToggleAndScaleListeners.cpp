/*
 * Passes toggle changes and pointer presses on to listeners and scale tweens. Both classes hold
 * their object through a handle in the callbacks they leave behind, so a callback that outlives
 * its object does nothing.
 */
#include "ui/pointer/ToggleAndScaleListeners.h"

#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/tween/TweenManager.h"
#include "host/tween/ValueTween.h"
#include "host/widgets/Selectable.h"

void ExToggleSelectListener::Start() {
    host::Toggle* toggle = GetGameObject().GetComponent<host::Toggle>();
    if (!toggle) return;
    host::Handle<ExToggleSelectListener> self(this);
    // An object without a toggle gets no listener, and neither event is then raised from here.
    toggle->onValueChanged.AddListener([self](bool on) {
        if (!self) return;
        if (on) {
            self->OnSelect.Invoke(true);
        } else {
            self->OnUnSelect.Invoke(false);
        }
    });
}

void ScaleButton::ScaleTo(float target) {
    // Ends the tween of the previous press or release first; otherwise a quick tap would leave two
    // tweens writing the same scale.
    tween_.Kill();
    host::Handle<host::GameObject> object(&GetGameObject());
    auto tween = host::MakeTween<glm::vec3>(
        [object] { return object ? object->GetTransform().LocalScale() : glm::vec3(1); },
        [object](const glm::vec3& value) {
            if (object) object->GetTransform().SetLocalScale(value);
        },
        glm::vec3(target), time);
    tween->SetLink([object] { return static_cast<bool>(object); });
    tween_ = host::TweenManager::Instance().Start(tween);
}

void ScaleButton::OnPointerDown(host::PointerEventData&) {
    ScaleTo(scale);
    host::Log::Info("OnPointer Down");
}

void ScaleButton::OnPointerUp(host::PointerEventData&) {
    ScaleTo(1);
    host::Log::Info("OnPointer Up");
}
