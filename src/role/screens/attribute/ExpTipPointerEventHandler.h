#pragma once

#include "host/scene/Component.h"
#include "host/widgets/PointerEvents.h"

// Closes an experience tip when the object carrying it loses the selection: the "TipBG" under its
// third ancestor is hidden.
class ExpTipPointerEventHandler : public host::Component,
                                  public host::ISelectHandler,
                                  public host::IDeselectHandler {
public:
    void OnSelect(host::BaseEventData&) override {}
    void OnDeselect(host::BaseEventData&) override;
};
