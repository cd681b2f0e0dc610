/*
 * Shortcuts from a component to a timer bound to it and to the UI rectangle on its object.
 */
#include "util/sceneobject/BehaviourExt.h"

#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"

std::shared_ptr<EasyTimer> BehaviourExt::AttachTimer(host::Component& component, float duration,
                                                     std::function<void()> onComplete,
                                                     std::function<void(float)> onUpdate, bool looped,
                                                     bool realTime) {
    // The handle names the component as the timer's owner; the callbacks are moved in, not copied.
    return EasyTimer::Start(duration, std::move(onComplete), std::move(onUpdate), looped, realTime,
                            host::Handle<host::Component>(&component));
}

host::RectTransform* ComponentExtensions::layoutRect(host::Component& component) {
    // Looked up on each call, with nothing cached.
    return component.GetGameObject().GetComponent<host::RectTransform>();
}
