#pragma once

#include "host/scene/Component.h"

// Destroys its object delayTime seconds after its first frame. Scene and template content places
// it, and code that makes a short-lived object adds it and sets delayTime at once.
class DelayDestroy : public host::Component {
public:
    float delayTime = 0;

protected:
    void Start() override;
};
