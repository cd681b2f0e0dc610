#pragma once

#include "host/scene/Component.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/WidgetEvent.h"

// Raises onSelect when its object becomes the selected one; the layout fills the listeners.
class SelectTrigger : public host::Component, public host::ISelectHandler {
public:
    host::WidgetEvent<> onSelect;

    void OnSelect(host::BaseEventData&) override { onSelect.Invoke(); }
};
