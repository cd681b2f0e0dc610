#pragma once

#include <functional>
#include <vector>

#include "host/scene/Component.h"
#include "host/widgets/PointerEvents.h"

namespace host {

// A list of pointer events with a callback each: every entry whose kind matches an event on the
// object runs, in list order. A drag starts only on an object that takes the begin of a drag, so
// the trigger always takes it (and passes it on to its BeginDrag entries).
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    enum class EventTriggerType { PointerDown, PointerUp, BeginDrag, Drag, EndDrag };
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerDown;
        std::function<void(PointerEventData&)> callback;
    };
    std::vector<Entry> triggers;

    void OnPointerDown(PointerEventData& data) override { Run(EventTriggerType::PointerDown, data); }
    void OnPointerUp(PointerEventData& data) override { Run(EventTriggerType::PointerUp, data); }
    void OnBeginDrag(PointerEventData& data) override { Run(EventTriggerType::BeginDrag, data); }
    void OnDrag(PointerEventData& data) override { Run(EventTriggerType::Drag, data); }
    void OnEndDrag(PointerEventData& data) override { Run(EventTriggerType::EndDrag, data); }

private:
    void Run(EventTriggerType kind, PointerEventData& data) {
        // A callback may change the list: run over a copy.
        const std::vector<Entry> entries = triggers;
        for (const Entry& entry : entries)
            if (entry.eventID == kind && entry.callback) entry.callback(data);
    }
};

}  // namespace host
