#pragma once

#include <cstdint>
#include <functional>

// A numbered timer of TimerController: a period (also the wait before the first tick) and a
// number of ticks to come (0 for endless), measured on the host's fixed-step clock. Made only by
// TimerController; callers keep the shared pointer it returns to start, stop and delete it.
class Timer {
public:
    using TimerEvent = std::function<void(Timer&)>;

    Timer(float delay, std::int32_t repeatCount) : delay(delay), repeatCount(repeatCount) {}

    // Set the one tick handler and the one completion handler, replacing any previous one.
    void addTimerEventListener(TimerEvent handler) { onTimer = std::move(handler); }
    void addTimerCompleteEventListener(TimerEvent handler) { onTimerComplete = std::move(handler); }

    // Starts (or restarts) the period from now; a repeat count of 0 makes the timer endless.
    void start();
    void start(float newDelay, std::int32_t newRepeatCount);
    // Stops the timer and zeroes its period and count; it stays in its list.
    void stop();

    // One step of the controller's pass.
    void update();

    std::int32_t id = -1;
    float delay = 0;
    std::int32_t repeatCount = 0;
    bool isCircly = false;
    TimerEvent onTimer;
    TimerEvent onTimerComplete;
    bool isRuning = false;
    float lastUpdateTime = 0;
};
