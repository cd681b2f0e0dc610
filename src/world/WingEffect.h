#pragma once

#include "host/scene/Component.h"

// The component on a wing's wrapper object: the wing's dress row says how often its effect shows
// again (seconds); the wing's own show is the wrapper's business.
class WingEffect : public host::Component {
public:
    // Starts the wing with its show interval in seconds (0 when the dress row has none).
    void Begin(float interval) { showInterval = interval; }

    float showInterval = 0;
};
