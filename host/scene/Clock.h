#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace host {

// A repeating timer started by a clock; destroying it stops it (waiting for a tick in progress).
class RepeatingTimer {
public:
    virtual ~RepeatingTimer() = default;
};

// The source of real time for the engine. Two kinds: the wall clock of the executable and the manual
// clock of the tests, where "advance 0.5 s" moves every timer and task exactly that much.
class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since the clock was made; never goes back.
    virtual double Now() const = 0;

    // Returns once Now() >= seconds (the wall clock sleeps, the manual clock jumps there).
    virtual void SleepUntil(double seconds) = 0;

    // Calls tick once per interval seconds of this clock, off the main thread: on the wall clock's
    // timer thread, or inside the manual clock's Advance. It keeps ticking until the returned timer is
    // destroyed. Throws std::invalid_argument for an interval that is not positive.
    virtual std::unique_ptr<RepeatingTimer> StartRepeating(double interval, std::function<void()> tick) = 0;
};

// Real time from the monotonic system clock. Repeating timers run on one thread each.
class WallClock final : public Clock {
public:
    WallClock();
    double Now() const override;
    void SleepUntil(double seconds) override;
    std::unique_ptr<RepeatingTimer> StartRepeating(double interval, std::function<void()> tick) override;

private:
    std::chrono::steady_clock::time_point start_;
};

// Time that moves only when a test says so. Advance fires every repeating timer due on the way, in
// time order, on the calling thread.
class ManualClock final : public Clock {
public:
    ManualClock();
    ~ManualClock() override;

    double Now() const override;
    void SleepUntil(double seconds) override;
    std::unique_ptr<RepeatingTimer> StartRepeating(double interval, std::function<void()> tick) override;

    // Throws std::invalid_argument for a negative step.
    void Advance(double seconds);

private:
    // Shared with the timers it started, so that a timer outliving the clock stops harmlessly.
    struct State;

    void AdvanceTo(double target);

    std::shared_ptr<State> state_;
};

}  // namespace host
