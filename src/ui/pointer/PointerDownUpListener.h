/*
 * Declares a listener with separate callbacks and sounds for press and release, both passing the
 * object and the event record.
 */
#pragma once

#include <functional>
#include <string>

#include "host/scene/Component.h"
#include "host/widgets/PointerEvents.h"

namespace host {
class GameObject;
}

// Press and release with a sound each; the sound plays only when its callback is set.
class PointerDownUpListener : public host::Component,
                              public host::IPointerDownHandler,
                              public host::IPointerUpHandler {
public:
    using VoidDelegate = std::function<void(host::GameObject*, host::PointerEventData&)>;

    static PointerDownUpListener& Get(host::GameObject& object);

    VoidDelegate onDown;
    VoidDelegate onUp;
    // An empty name means silence; unlike PointerClickListener, no default sound takes its place.
    std::string soundDown;
    std::string soundUp;

    void OnPointerDown(host::PointerEventData& data) override;
    void OnPointerUp(host::PointerEventData& data) override;

private:
    // Takes the slot by reference, so the implementation copies it before calling.
    void Deliver(const VoidDelegate& callback, const std::string& sound, host::PointerEventData& data);
};
