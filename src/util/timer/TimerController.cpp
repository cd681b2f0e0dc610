#include "util/timer/TimerController.h"

#include <algorithm>
#include <exception>

#include "host/log/Log.h"

std::shared_ptr<Timer> TimerController::createTimer(float delay, std::int32_t repeatCount) {
    auto timer = std::make_shared<Timer>(delay, repeatCount);
    timer->id = guid++;
    timers.push_back(timer);
    return timer;
}

std::shared_ptr<Timer> TimerController::createFixedTimer(float delay, std::int32_t repeatCount) {
    auto timer = std::make_shared<Timer>(delay, repeatCount);
    timer->id = guid++;
    fixedTimers.push_back(timer);
    return timer;
}

void TimerController::deleteTimer(const std::shared_ptr<Timer>& timer) {
    if (!timer) return;
    timer->stop();
    auto it = std::find(timers.begin(), timers.end(), timer);
    if (it != timers.end()) {
        timers.erase(it);
        return;
    }
    it = std::find(fixedTimers.begin(), fixedTimers.end(), timer);
    if (it != fixedTimers.end()) fixedTimers.erase(it);
}

void TimerController::update() { Pass(timers); }

void TimerController::fixedUpdate() { Pass(fixedTimers); }

void TimerController::Pass(std::vector<std::shared_ptr<Timer>>& list) {
    // By position with the count read afresh: handlers add and delete timers during the pass. The
    // local reference keeps a timer alive while its own handler deletes it.
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::shared_ptr<Timer> timer = list[i];
        try {
            timer->update();
        } catch (const std::exception& error) {
#if CLIENT_DEV_TOOLS
            host::Log::Error(std::string("Timer ") + std::to_string(timer->id) + ": " + error.what());
#else
            (void)error;
#endif
        } catch (...) {
            // Stays due: the handler's failure left the timer's state as it was before the call.
        }
    }
}

void TimerController::clear() {
    for (const auto& timer : timers) timer->stop();
    for (const auto& timer : fixedTimers) timer->stop();
    timers.clear();
    fixedTimers.clear();
}
