#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/scene/Component.h"
#include "host/scene/GameObject.h"
#include "host/scene/Object.h"
#include "host/widgets/PointerEvents.h"

namespace host {
class GameObject;
}

// The click handler of nearly every button: plays the button's click sound, then calls onClick.
class PointerClickListener : public host::Component, public host::IPointerClickHandler {
public:
    using VoidDelegate = std::function<void(host::GameObject*)>;

    // The object's listener, added when it has none.
    static PointerClickListener& Get(host::GameObject& object);

    // The click clip; empty means the default click.
    std::string ui_sound;
    bool isPlayUISound = true;
    VoidDelegate onClick;
    // Free slots for data the click handler reads back.
    std::shared_ptr<void> parameter;
    std::shared_ptr<void> parameter1;

    void OnPointerClick(host::PointerEventData& data) override;

    // Gives the control's object its one click handler, replacing what an earlier binding gave it,
    // and the click clip when one is named; a control that is gone is left alone.
    template <class Control>
    static void Bind(const host::Handle<Control>& control, const char* sound, std::function<void()> handler) {
        if (!control) return;
        PointerClickListener& listener = Get(control->GetGameObject());
        if (sound) listener.ui_sound = sound;
        listener.onClick = [handler = std::move(handler)](host::GameObject*) { handler(); };
    }
};
