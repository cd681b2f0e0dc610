#pragma once

#include "host/widgets/WidgetEvent.h"

namespace host {

// A control whose use begins with a move (a stick, a drag-to-aim button): whoever watches for the
// control's use listens to the start of that move.
class IMoveStartSource {
public:
    virtual ~IMoveStartSource() = default;
    virtual WidgetEvent<>& MoveStartEvent() = 0;
    // Whether a watcher should take this control before the object's click controls (a stick
    // covers its object) or only after them (a button that also drags).
    virtual bool MoveStartBeforeClicks() const { return true; }

protected:
    IMoveStartSource() = default;
    IMoveStartSource(const IMoveStartSource&) = default;
    IMoveStartSource& operator=(const IMoveStartSource&) = default;
};

}  // namespace host
