#pragma once

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "util/timer/TimerController.h"

// A target's scene on the manual clock: each frame moves the clock a tenth of a second, then runs
// the engine and the timers, so that what a message starts has its time to run.
struct SceneFrames {
    host::ManualClock clock;
    host::Engine engine{clock};
    void Step(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            clock.Advance(0.1);
            engine.Step();
            TimerController::Instance().update();
        }
    }
};
