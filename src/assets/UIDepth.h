#pragma once

#include "host/scene/Component.h"

// Puts an object in front of or behind the screens around it: on a screen (isUI), as a canvas of
// its own drawn in the given order; otherwise every renderer below it draws in that order.
class UIDepth : public host::Component {
public:
    int order = 10;
    bool isUI = false;

protected:
    void Start() override;
};
