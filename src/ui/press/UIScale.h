#pragma once

#include <functional>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/PointerEvents.h"

namespace host {
class GameObject;
}

// Shrinks a pressable element a little while it is held.
class UIScale : public host::Component, public host::IPointerDownHandler, public host::IPointerUpHandler {
public:
    float ScaleTargetValue = 0.95f;
    // The object to scale; none scales the component's own object.
    host::Handle<host::GameObject> ScaleTargetObject;

    void OnPointerDown(host::PointerEventData& data) override;
    void OnPointerUp(host::PointerEventData& data) override;

    // Hands an event to every element under its position except the one under the pointer's
    // current hit (the topmost). Nothing in the client calls it.
    template <class Handler>
    void PassEvent(host::PointerEventData& data,
                   const std::function<void(Handler&, host::PointerEventData&)>& function) {
        for (host::GameObject* object : ElementsBelow(data)) {
            host::EventSystem::Execute<Handler>(object, [&](Handler& handler) { function(handler, data); });
        }
    }

private:
    host::GameObject& Target();
    static std::vector<host::GameObject*> ElementsBelow(const host::PointerEventData& data);
};
