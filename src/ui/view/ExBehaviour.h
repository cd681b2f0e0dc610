#pragma once

#include <cstdint>

#include "host/scene/Component.h"

class ExNoviceTrigger;

// Base of the components that can fire novice-guide triggers (screens, list cells, toggle
// listeners).
class ExBehaviour : public host::Component {
public:
    // Fires the trigger's id after its delay, through the preview kit's delayed action.
    void SendNoviceTrigger(const ExNoviceTrigger& trigger);
    // Sends "START_DO_NOVICE" with the id as an int32 body.
    void SendNoviceTrigger(std::int32_t trigger);
};

// A novice-guide trigger placed on a screen template: fired each time the screen is shown.
class ExNoviceTrigger : public host::Component {
public:
    std::int32_t Trigger = 0;
    float SecDelayInvoke = 0;
};
