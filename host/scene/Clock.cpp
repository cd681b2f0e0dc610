/*
 * Provides time, waiting and repeating ticks in two ways. WallClock follows the steady clock and
 * gives each timer its own thread, while ManualClock stands still until it is advanced and runs
 * the due ticks on the thread that advances it. In both, destroying the timer handle stops the
 * ticks, and due times are computed from the timer's start, not by adding up intervals.
 */
#include "host/scene/Clock.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace host {

namespace {

void CheckInterval(double interval) {
    // The negated test refuses NaN as well. With an interval of 0, a manual timer's due time would
    // never move on and AdvanceTo would loop forever.
    if (!(interval > 0)) throw std::invalid_argument("repeating timer: the interval must be positive");
}

// One thread per timer: it sleeps to each due time (counted from the start, so ticks do not drift)
// and calls the tick there, until it is told to stop.
class WallTimer final : public RepeatingTimer {
public:
    WallTimer(double interval, std::function<void()> tick) : tick_(std::move(tick)) {
        const auto start = std::chrono::steady_clock::now();
        const auto step = std::chrono::duration<double>(interval);
        thread_ = std::thread([this, start, step] {
            // Counting from 1 puts the first tick one interval after the start: 0.5 gives 0.5,
            // 1.0, 1.5. After a tick that overruns, the due times already past follow without a
            // wait until the timer has caught up.
            for (long long n = 1;; ++n) {
                const auto due =
                    start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(step * n);
                std::unique_lock lock(mutex_);
                // Gives true as soon as stop_ is set, even if that happened before the wait, and
                // false when the due time comes first.
                if (wake_.wait_until(lock, due, [this] { return stop_; })) return;
                // The tick runs unlocked, so the destructor can set stop_ while it is still
                // running.
                lock.unlock();
                tick_();
            }
        });
    }
    ~WallTimer() override {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        // Waits for a running tick to end, so none runs after the destructor returns. A tick must
        // therefore not destroy its own timer, as the thread would join itself.
        thread_.join();
    }

private:
    std::function<void()> tick_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace

WallClock::WallClock() : start_(std::chrono::steady_clock::now()) {}

double WallClock::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void WallClock::SleepUntil(double seconds) {
    std::this_thread::sleep_until(start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(seconds)));
}

std::unique_ptr<RepeatingTimer> WallClock::StartRepeating(double interval, std::function<void()> tick) {
    CheckInterval(interval);
    return std::make_unique<WallTimer>(interval, std::move(tick));
}

struct ManualClock::State {
    struct Entry {
        double start;
        double interval;
        // Ticks already started. With start 2, interval 0.5 and fired 3, the next is due at 2 +
        // 0.5 * 4 = 4.
        long long fired = 0;
        std::function<void()> tick;
        bool active = true;
        double Due() const { return start + interval * static_cast<double>(fired + 1); }
    };

    std::mutex mutex;
    double now = 0;
    std::vector<std::shared_ptr<Entry>> timers;
};

namespace {

class ManualTimer final : public RepeatingTimer {
public:
    explicit ManualTimer(std::function<void()> stop) : stop_(std::move(stop)) {}
    ~ManualTimer() override { stop_(); }

private:
    std::function<void()> stop_;
};

// Sums of float steps (0.1 ten times) miss their exact total by a few ulps; a tick or wait due
// within this much of now is due.
constexpr double kTolerance = 1e-9;

}  // namespace

ManualClock::ManualClock() : state_(std::make_shared<State>()) {}

ManualClock::~ManualClock() {
    std::lock_guard lock(state_->mutex);
    for (auto& entry : state_->timers) entry->active = false;
    state_->timers.clear();
}

double ManualClock::Now() const {
    std::lock_guard lock(state_->mutex);
    return state_->now;
}

void ManualClock::SleepUntil(double seconds) {
    // A time already reached returns at once; otherwise the wait itself moves the clock and runs
    // the ticks on the way.
    if (seconds > Now()) AdvanceTo(seconds);
}

std::unique_ptr<RepeatingTimer> ManualClock::StartRepeating(double interval, std::function<void()> tick) {
    CheckInterval(interval);
    auto entry = std::make_shared<State::Entry>();
    entry->interval = interval;
    entry->tick = std::move(tick);
    std::lock_guard lock(state_->mutex);
    entry->start = state_->now;
    state_->timers.push_back(entry);
    // The handle may outlive the clock: it holds the state weakly, and once the clock is gone its
    // stop does nothing.
    std::weak_ptr<State> weak = state_;
    return std::make_unique<ManualTimer>([weak, entry] {
        if (auto state = weak.lock()) {
            std::lock_guard lock(state->mutex);
            entry->active = false;
            std::erase(state->timers, entry);
        }
    });
}

void ManualClock::Advance(double seconds) {
    if (seconds < 0) throw std::invalid_argument("ManualClock::Advance: time does not go back");
    AdvanceTo(Now() + seconds);
}

void ManualClock::AdvanceTo(double target) {
    for (;;) {
        std::shared_ptr<State::Entry> next;
        {
            std::lock_guard lock(state_->mutex);
            // Picks the earliest due tick afresh in each round, so timers interleave in time
            // order: intervals 0.2 and 0.3 advanced from 0 to 0.5 fire at 0.2, 0.3 and 0.4. On an
            // exact tie the timer started first goes first.
            for (const auto& entry : state_->timers) {
                if (entry->active && entry->Due() <= target + kTolerance &&
                    (!next || entry->Due() < next->Due())) {
                    next = entry;
                }
            }
            if (!next) {
                state_->now = std::max(state_->now, target);  // a tick may have advanced further
                return;
            }
            // The tick sees its own due time as now; the maximum keeps the clock from going back
            // when that time is already past.
            state_->now = std::max(state_->now, next->Due());
            // Counted before the call, so a tick that advances the clock itself does not find the
            // same due time again.
            ++next->fired;
        }
        // Called without the lock, so a tick may read the clock and start or stop timers. The
        // shared pointer keeps the entry alive if the tick stops its own timer.
        next->tick();
    }
}

}  // namespace host
