#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/singleton/Singleton.h"
#include "util/timer/Timer.h"

// The numbered timers: a frame list, advanced once per rendered frame while the world has a hero,
// and a fixed-step list, advanced once per fixed step. Both measure on the fixed-step clock.
// Timers are numbered from 10001 for the life of the process. Main thread only.
class TimerController : public Singleton<TimerController> {
public:
    static TimerController& getInstance() { return Instance(); }

    // A new timer, not started, at the end of its list.
    std::shared_ptr<Timer> createTimer(float delay, std::int32_t repeatCount);
    std::shared_ptr<Timer> createFixedTimer(float delay, std::int32_t repeatCount);
    // Stops the timer and takes it out of its list (the frame list first).
    void deleteTimer(const std::shared_ptr<Timer>& timer);

    void update();
    void fixedUpdate();
    // Stops and drops every timer of both lists (scene changes). The numbering goes on.
    void clear();

    const std::vector<std::shared_ptr<Timer>>& Timers() const { return timers; }
    const std::vector<std::shared_ptr<Timer>>& FixedTimers() const { return fixedTimers; }

private:
    friend class Singleton<TimerController>;
    TimerController() = default;
    static void Pass(std::vector<std::shared_ptr<Timer>>& list);

    std::int32_t guid = 10001;
    std::vector<std::shared_ptr<Timer>> timers;
    std::vector<std::shared_ptr<Timer>> fixedTimers;
};
