#pragma once

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
}

// The component on a wing's holder object: it restarts the wing model's own animation and
// particles at the interval of the wing's dress, until the holder goes.
class WingEffect : public host::Component {
public:
    // The wing model under the holder.
    host::Handle<host::GameObject> effect;

    // A restart now and then every period seconds (a period under a frame restarts every frame).
    void startAnimation(float period);
    // Off and on again, which starts the wing's particles and animation anew.
    void reset();

    // The period the wing restarts at, in seconds; 0 while it does not restart.
    float showInterval = 0;
};
