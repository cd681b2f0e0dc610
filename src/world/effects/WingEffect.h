#pragma once

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
}

// The component on a wing's holder object: it restarts the wing model's own particles and
// animation at a fixed period until the holder goes.
class WingEffect : public host::Component {
public:
    static constexpr const char* NAME = "WingEffect";

    // The wing model under the holder.
    host::Handle<host::GameObject> effect;
    // The dress row's show interval in seconds (0 when the row has none).
    float showInterval = 0;

    // Takes the holder's first child as the wing and, for an interval of a second or more,
    // restarts it at that period; a shorter one means no restart.
    void Begin(float interval);
    // `reset` at once and then every period seconds; a period of 0 or less resets once only.
    void startAnimation(float period);
    // Off and at once on again, which replays the wing.
    void reset();
    // The restarts are scheduled.
    bool repeating() const { return repeating_; }

private:
    bool repeating_ = false;
};
