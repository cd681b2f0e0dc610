/*
 * Counts fixed-step clock time against a period: start stamps the clock, and an update call fires
 * at most one tick, then either restamps the clock or, after the last tick, stops the timer.
 */
#include "util/timer/Timer.h"

#include "host/scene/Engine.h"

namespace {
float FixedNow() { return static_cast<float>(host::Engine::Require().Time().fixedTime); }
}  // namespace

void Timer::start() {
    lastUpdateTime = FixedNow();
    isRuning = true;
    isCircly = repeatCount == 0;
}

void Timer::start(float newDelay, std::int32_t newRepeatCount) {
    delay = newDelay;
    repeatCount = newRepeatCount;
    start();
}

void Timer::stop() {
    repeatCount = 0;
    lastUpdateTime = 0;
    delay = 0;
    isRuning = false;
}

void Timer::update() {
    if (!isRuning) return;
    const float now = FixedNow();
    if (now - lastUpdateTime < delay) return;
    if (!isCircly) {
        // A count of 3 reads 3, 2 and 1 here over three ticks, so the third is the last.
        const std::int32_t before = repeatCount--;
        if (before < 2) {
            if (onTimer) onTimer(*this);
            if (onTimerComplete) onTimerComplete(*this);
            stop();
            return;
        }
    }
    if (onTimer) onTimer(*this);
    lastUpdateTime = now;
}
