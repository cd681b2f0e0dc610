#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

// A self-contained timer: a duration, a completion callback, an optional per-frame callback with
// the elapsed seconds, looping, game or real time, and an optional owner whose destruction ends it.
// Every EasyTimer is advanced by one TimerManager component on the scene object "TimerManager",
// which the first Start finds or creates; it belongs to the current scene, so a scene change ends
// the manager and its timers with it. Main thread only.
class EasyTimer {
public:
    class TimerManager;

    using Callback = std::function<void()>;
    using UpdateCallback = std::function<void(float)>;

    // Starts a timer; it is advanced from the manager's next pass on.
    static std::shared_ptr<EasyTimer> Start(float duration, Callback onComplete, UpdateCallback onUpdate = {},
                                            bool isLooped = false, bool useRealTime = false,
                                            host::Handle<host::Component> autoDestroyOwner = {});

    EasyTimer(float duration, Callback onComplete, UpdateCallback onUpdate, bool isLooped, bool useRealTime,
              host::Handle<host::Component> autoDestroyOwner);

    static void Cancel(const std::shared_ptr<EasyTimer>& timer);
    static void Pause(const std::shared_ptr<EasyTimer>& timer);
    static void Resume(const std::shared_ptr<EasyTimer>& timer);
    // Cancels every timer the manager advances and drops those still waiting to be added.
    static void CancelAllRegisteredTimers();

    void Cancel();
    void Pause();
    void Resume();

    float GetTimeElapsed() const;
    float GetTimeRemaining() const;
    float GetRatioComplete() const;
    float GetRatioRemaining() const;
    bool isDone() const;
    bool isPaused() const { return _timeElapsedBeforePause.has_value(); }
    bool isCancelled() const { return _timeElapsedBeforeCancel.has_value(); }
    bool isOwnerDestroyed() const { return _hasAutoDestroyOwner && !_autoDestroyOwner; }

    // One frame step (the manager's pass).
    void Update();

    float duration;
    bool isLooped;
    bool isCompleted = false;
    bool usesRealTime;

private:
    float GetWorldTime() const;
    float GetFireTime() const { return _startTime + duration; }
    float GetTimeDelta() const { return GetWorldTime() - _lastUpdateTime; }

    Callback _onComplete;
    UpdateCallback _onUpdate;
    float _startTime = 0;
    float _lastUpdateTime = 0;
    std::optional<float> _timeElapsedBeforeCancel;
    std::optional<float> _timeElapsedBeforePause;
    host::Handle<host::Component> _autoDestroyOwner;
    bool _hasAutoDestroyOwner = false;

    static host::Handle<TimerManager> _manager;
};

class EasyTimer::TimerManager : public host::Component {
public:
    void RegisterTimer(std::shared_ptr<EasyTimer> timer) { _timersToAdd.push_back(std::move(timer)); }
    void CancelAllTimers();
    void UpdateAllTimers();

    const std::vector<std::shared_ptr<EasyTimer>>& Timers() const { return _timers; }

protected:
    void Update() override { UpdateAllTimers(); }

private:
    std::vector<std::shared_ptr<EasyTimer>> _timers;
    std::vector<std::shared_ptr<EasyTimer>> _timersToAdd;
};
