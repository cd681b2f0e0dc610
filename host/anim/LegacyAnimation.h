#pragma once

#include <string>

#include "host/scene/Component.h"

namespace host {

// A single clip played on its object without a state machine (the older animation component):
// its clip's name and the speed it plays at. No bones move; the state is kept for whoever poses.
class LegacyAnimation : public Component {
public:
    std::string clip;
    // Seconds the clip lasts at speed 1; 0 when nobody measured it.
    float length = 0;
    float speed = 1;
    // How often the default clip was started from its beginning.
    int plays = 0;

    // Starts the default clip from its beginning; nothing without a clip.
    void Play() {
        if (!clip.empty()) ++plays;
    }
};

}  // namespace host
