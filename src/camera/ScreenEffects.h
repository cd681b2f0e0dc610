#pragma once

#include <string>

#include "host/scene/Component.h"

// The published screen effects the rig may carry, kept as the state the client drives: the
// accumulation motion blur's amount and the image enhancement's on/off (the component's enabled
// flag).
class MotionBlurEffect : public host::Component {
public:
    float blurAmount = 0.8f;
};

class BeautifyEffect : public host::Component {};

// The published full-screen blur a cutscene lays over the picture for a while.
class FastBlurEffect : public host::Component {
public:
    int downsample = 1;
    float blurSize = 3;
    int blurIterations = 2;
    std::string shader;
};
