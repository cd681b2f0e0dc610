#pragma once

namespace host {

// The clocks of one frame, as the engine publishes them at the top of each frame step.
//
// The clocks are separate: scaled game time stops while the time scale is 0, unscaled time does
// not, the fixed-step clock moves in whole fixed steps behind scaled time, and the frame counter
// counts frame steps. A frame's delta is never capped, so game time counts time spent paused: the
// first frame after a pause carries the whole pause.
struct FrameTime {
    double time = 0;       // scaled game time, seconds
    double deltaTime = 0;  // scaled length of this frame
    // The scaled length of the last few frames on average (up to kSmoothFrames of them), steadier
    // than deltaTime when frames come unevenly.
    double smoothDeltaTime = 0;
    double unscaledTime = 0;       // real time at this frame, seconds since the engine started
    double unscaledDeltaTime = 0;  // real length of this frame
    double fixedTime = 0;          // the fixed-step clock
    double fixedDeltaTime = 0.02;  // the fixed step, scaled seconds
    double timeScale = 1;
    long long frameCount = 0;  // frame steps begun

    static constexpr int kSmoothFrames = 5;
    double recentDeltas[kSmoothFrames] = {};
};

}  // namespace host
