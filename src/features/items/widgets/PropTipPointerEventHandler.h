#pragma once

#include "host/scene/Component.h"
#include "host/widgets/PointerEvents.h"

// Closes the open item tip when its object is pressed, so that pressing another item cell closes
// the tip before that cell's tap opens a new one. The other pointer events do nothing.
class PropTipPointerEventHandler : public host::Component,
                                   public host::IDeselectHandler,
                                   public host::ISelectHandler,
                                   public host::IPointerDownHandler,
                                   public host::IPointerUpHandler,
                                   public host::IPointerClickHandler {
public:
    void OnDeselect(host::BaseEventData&) override {}
    void OnSelect(host::BaseEventData&) override {}
    void OnPointerDown(host::PointerEventData& data) override;
    void OnPointerUp(host::PointerEventData&) override {}
    void OnPointerClick(host::PointerEventData&) override {}
};
