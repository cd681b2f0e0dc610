/*
 * Runs timers by comparing a clock reading with start time plus duration on each manager pass.
 * Start creates a timer and hands it to the manager, which queues it, merges the queue when a pass
 * begins, updates the timers and then drops those that are done. Pausing and cancelling store the
 * elapsed time of that moment, and the presence of the stored value is itself the state. Callbacks
 * run inside the pass, so they can start or cancel timers while it is under way.
 */
#include "util/timer/EasyTimer.h"

#include <algorithm>

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

host::Handle<EasyTimer::TimerManager> EasyTimer::_manager;

std::shared_ptr<EasyTimer> EasyTimer::Start(float duration, Callback onComplete, UpdateCallback onUpdate,
                                            bool isLooped, bool useRealTime,
                                            host::Handle<host::Component> autoDestroyOwner) {
    // An empty handle means no manager is known yet or the last one is gone; an existing component
    // is reused before a new one is created.
    if (!_manager) {
        TimerManager* found = host::Engine::Require().FindObjectOfType<TimerManager>();
        if (!found) found = &host::GameObject::Create("TimerManager").AddComponent<TimerManager>();
        _manager = found;
    }
    auto timer = std::make_shared<EasyTimer>(duration, std::move(onComplete), std::move(onUpdate), isLooped,
                                             useRealTime, std::move(autoDestroyOwner));
    _manager->RegisterTimer(timer);
    return timer;
}

EasyTimer::EasyTimer(float duration, Callback onComplete, UpdateCallback onUpdate, bool isLooped,
                     bool useRealTime, host::Handle<host::Component> autoDestroyOwner)
    : duration(duration),
      isLooped(isLooped),
      usesRealTime(useRealTime),
      _onComplete(std::move(onComplete)),
      _onUpdate(std::move(onUpdate)),
      _autoDestroyOwner(std::move(autoDestroyOwner)) {
    // Remembered separately so that a timer started without an owner is not taken for one whose
    // owner was destroyed.
    _hasAutoDestroyOwner = static_cast<bool>(_autoDestroyOwner);
    _startTime = GetWorldTime();
    _lastUpdateTime = _startTime;
}

void EasyTimer::Cancel(const std::shared_ptr<EasyTimer>& timer) {
    if (timer) timer->Cancel();
}
void EasyTimer::Pause(const std::shared_ptr<EasyTimer>& timer) {
    if (timer) timer->Pause();
}
void EasyTimer::Resume(const std::shared_ptr<EasyTimer>& timer) {
    if (timer) timer->Resume();
}

void EasyTimer::CancelAllRegisteredTimers() {
    if (_manager) _manager->CancelAllTimers();
}

void EasyTimer::Cancel() {
    if (isDone()) return;
    // Read before the pause value is cleared, so cancelling a paused timer keeps the time at which
    // it was paused.
    _timeElapsedBeforeCancel = GetTimeElapsed();
    _timeElapsedBeforePause.reset();
}

void EasyTimer::Pause() {
    if (isPaused() || isDone()) return;
    _timeElapsedBeforePause = GetTimeElapsed();
}

void EasyTimer::Resume() {
    if (!isPaused() || isDone()) return;
    // Clearing the value is enough: Update has been moving the start time along during the pause,
    // so the elapsed time carries on from where it stopped.
    _timeElapsedBeforePause.reset();
}

float EasyTimer::GetWorldTime() const {
    const host::Engine& engine = host::Engine::Require();
    return static_cast<float>(usesRealTime ? engine.RealtimeSinceStartup() : engine.Time().time);
}

float EasyTimer::GetTimeElapsed() const {
    // Caps the result at duration, so a late frame does not report more than the full time.
    if (isCompleted || GetWorldTime() >= GetFireTime()) return duration;
    if (_timeElapsedBeforeCancel) return *_timeElapsedBeforeCancel;
    if (_timeElapsedBeforePause) return *_timeElapsedBeforePause;
    return GetWorldTime() - _startTime;
}

float EasyTimer::GetTimeRemaining() const { return duration - GetTimeElapsed(); }
float EasyTimer::GetRatioComplete() const { return GetTimeElapsed() / duration; }
float EasyTimer::GetRatioRemaining() const { return GetTimeRemaining() / duration; }

bool EasyTimer::isDone() const { return isCompleted || isCancelled() || isOwnerDestroyed(); }

void EasyTimer::Update() {
    if (isDone()) return;
    const float now = GetWorldTime();
    if (isPaused()) {
        // Shifts the start by the time since the last step, which pushes the fire time back by as
        // much as the pause lasts.
        _startTime += now - _lastUpdateTime;
        _lastUpdateTime = now;
        return;
    }
    _lastUpdateTime = now;
    // Runs before the completion callback; on the firing step it receives the full duration.
    if (_onUpdate) _onUpdate(GetTimeElapsed());
    if (now >= GetFireTime()) {
        if (_onComplete) _onComplete();
        if (isLooped) {
            // The next round counts from this step, not from the exact fire time: a 1 s loop that
            // fires at 1.2 s is next due at 2.2 s.
            _startTime = now;
        } else {
            isCompleted = true;
        }
    }
}

void EasyTimer::TimerManager::CancelAllTimers() {
    for (const auto& timer : _timers) timer->Cancel();
    _timers = {};
    _timersToAdd = {};
}

void EasyTimer::TimerManager::UpdateAllTimers() {
    // Timers started by a callback during a pass wait in this queue and get their first step in
    // the next pass.
    if (!_timersToAdd.empty()) {
        _timers.insert(_timers.end(), _timersToAdd.begin(), _timersToAdd.end());
        _timersToAdd.clear();
    }
    // A callback may cancel every timer, replacing the list: walk a copy.
    const auto timers = _timers;
    for (const auto& timer : timers) timer->Update();
    // Runs on the current list after the walk, so timers that were completed, cancelled or lost
    // their owner during this pass are released now.
    std::erase_if(_timers, [](const std::shared_ptr<EasyTimer>& timer) { return timer->isDone(); });
}
