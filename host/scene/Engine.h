#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

#include "host/scene/Clock.h"
#include "host/scene/FrameTime.h"
#include "host/scene/Object.h"
#include "host/scene/RenderSettings.h"
#include "host/scene/SceneManager.h"
#include "host/scene/Task.h"
#include "host/scene/TaskScheduler.h"

namespace host {

class Component;
class GameObject;

// The engine host: one per process (tests make one each). It owns the scenes and runs frames.
//
// One frame step, in order:
//  1. the clocks (real time from the clock, scaled by the time scale; the frame counter);
//  2. the log messages, the main-thread queue (results handed over by other threads) and the
//     Android side's messages (AndroidBridge);
//  3. Start for components that have not started;
//  4. the fixed steps due (FixedUpdate, then the tasks waiting for a fixed step);
//  5. Start for components added since, then Update, then the frame callbacks;
//  6. the tasks waiting for a frame, for seconds or for a condition;
//  7. LateUpdate, then the late-frame callbacks;
//  8. the tasks waiting for the end of the frame;
//  9. scene loads and unloads asked for, then the destroys asked for.
// The step is wrapped in an exception barrier: a step that throws is logged as an exception, the
// rest of that frame is skipped and the next frame runs.
class Engine {
public:
    using Callback = std::function<void()>;

    explicit Engine(Clock& clock);
    // Destroys every scene and kept object (with OnDisable and OnDestroy), then stops the timers.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of the process, or nullptr. Making a second engine while one exists throws
    // std::logic_error.
    static Engine* Current();
    // Current(), or a std::logic_error for code that cannot run without an engine.
    static Engine& Require();
    // Tells the engines of a process apart, where a later one may take an earlier one's address:
    // what keeps state for an engine (a callback it registered) keys it by this.
    unsigned long long Serial() const { return serial_; }

    Clock& GetClock() const { return clock_; }
    const FrameTime& Time() const { return time_; }
    // Real seconds since the engine started, read now (not at the top of the frame).
    double RealtimeSinceStartup() const { return clock_.Now() - start_; }

    double TimeScale() const { return time_.timeScale; }
    // Throws std::invalid_argument for a negative scale.
    void SetTimeScale(double scale);
    // Throws std::invalid_argument for a step below kMinimumFixedDeltaTime (a finer step would run
    // an unbounded number of fixed steps per frame).
    void SetFixedDeltaTime(double seconds);
    static constexpr double kMinimumFixedDeltaTime = 0.0001;
    int TargetFrameRate() const { return targetFrameRate_; }
    // Frames per second Run aims at; -1 for as fast as possible.
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    // The screen's sleep time-out in seconds; -1 never sleeps. Kept for whoever renders.
    int SleepTimeout() const { return sleepTimeout_; }
    void SetSleepTimeout(int seconds) { sleepTimeout_ = seconds; }

    // Runs one frame step. Calling it from inside one throws std::logic_error.
    void Step();
    // Runs frame steps, paced by the target frame rate on the engine's clock, while keepRunning
    // answers true (asked before each frame).
    void Run(const std::function<bool()>& keepRunning);
    // The frame step in progress; false between frames.
    bool InFrame() const { return inFrame_; }

    // Per-frame callbacks run after Update, late-frame callbacks after LateUpdate, both in the
    // order added. A callback with an owner is dropped once the owner is destroyed. Returns an id
    // for RemoveCallback (never 0).
    int AddFrameCallback(Callback callback, Handle<Object> owner = {});
    int AddLateFrameCallback(Callback callback, Handle<Object> owner = {});
    void RemoveCallback(int id);

    // Thread-safe: runs the work on the main thread at the next frame step, in the order posted.
    void Post(Callback work);

    // Ticks once per interval of the engine's clock, counted on a timer thread (so also while the
    // application is paused) and run on the main thread by the frame step. Returns an id for
    // StopRepeating; ticks queued before a stop are dropped.
    int StartRepeating(double interval, Callback tick);
    void StopRepeating(int id);

    // Tasks. One started here belongs to the engine and stops only when stopped or when the engine
    // goes.
    Coroutine StartCoroutine(Task task);
    Coroutine StartCoroutine(Task task, Handle<Object> owner);
    void StopCoroutine(Coroutine coroutine);
    TaskScheduler& Tasks() { return tasks_; }

    SceneManager& Scenes() { return scenes_; }
    RenderSettings& Render() { return render_; }

    // Destroys at the end of the frame (a GameObject with its children and components). Destroying
    // twice is harmless.
    static void Destroy(Object& object);
    static void Destroy(const Handle<Object>& object);
    // Destroys at once. Never call it on an object whose own lifecycle call is running.
    static void DestroyImmediate(Object& object);

    // The first live component of type T on an active object of the loaded scenes (kept objects
    // included), in creation order; nullptr when none.
    template <class T>
    T* FindObjectOfType() const {
        for (const auto& handle : components_) {
            Component* component = handle.Get();
            if (!component || !IsLive(*component)) continue;
            if (auto* found = dynamic_cast<T*>(component)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> found;
        for (const auto& handle : components_) {
            Component* component = handle.Get();
            if (!component || !IsLive(*component)) continue;
            if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }

    // Application pause (the device put the client aside): components hear OnApplicationPause.
    // While paused a frame step only moves the clocks, so the pause counts in game time.
    void SetApplicationPaused(bool paused);
    bool IsApplicationPaused() const { return paused_; }
    // Delivers OnApplicationQuit to every live component; Run then stops.
    void Quit();
    bool IsQuitting() const { return quitting_; }

    // The entries of the lists a frame walks, those of destroyed components included until a
    // sweep at the end of a frame takes them out (once they are a fraction of the lists, see
    // kDeadShare): what a long session would pile up if the sweep missed a way of dying.
    struct ListedEntries {
        std::size_t components = 0;
        std::size_t unstarted = 0;
        std::size_t passes = 0;  // the fixed, update and late passes together
        std::size_t callbacks = 0;
    };
    ListedEntries Listed() const;

private:
    friend class Component;
    friend class GameObject;
    friend class Scene;
    friend class SceneManager;

    struct FrameCallback {
        int id;
        Callback callback;
        Handle<Object> owner;
        bool owned;
    };
    struct Repeating;

    void FrameStep();
    void AdvanceClocks();
    void UpdateSmoothDelta();
    void DrainPosted();
    void StartPending();
    void FixedSteps();
    void UpdatePhase();
    void LatePhase();
    struct Enlisted {
        unsigned long long order = 0;
        Handle<Component> component;
    };
    void CallStarted(const std::vector<Enlisted>& pass, void (Component::*call)());
    void Enlist(Component& component);
    int AddCallback(std::vector<FrameCallback>& callbacks, Callback callback, Handle<Object> owner);
    void RunCallbacks(std::vector<FrameCallback>& callbacks);
    void DestroyPending();
    void Register(Component& component);
    // A component was enabled: the next start search has work.
    static void StartDue();
    // A component is going (whatever took it: a destroy, its object's teardown, a scene's unload):
    // it counts towards the next sweep of the lists.
    static void SweepDue();
    bool IsLive(const Component& component) const;
    void CompactComponents();

    // The scene graph's teardown: OnDisable (when active), children, OnDestroy, tasks stopped.
    void Teardown(GameObject& object);
    void Teardown(Component& component);
    static void Remove(GameObject& object);
    static void Remove(Component& component);

    Clock& clock_;
    unsigned long long serial_ = 0;
    double start_;
    double lastFrame_;
    FrameTime time_;
    int targetFrameRate_ = -1;
    int sleepTimeout_ = -2;
    bool inFrame_ = false;
    bool paused_ = false;
    bool quitting_ = false;
    int nextId_ = 1;
    // Fixed steps run in one frame at most cover this much game time.
    double maximumFixedCatchUp_ = 10.0;

    TaskScheduler tasks_{time_};
    SceneManager scenes_;
    RenderSettings render_;
    std::vector<Handle<Component>> components_;  // creation order, swept as dead_ says
    // Those not started yet; and, in creation order, the started ones whose class overrides each
    // pass. A component joins the passes at its start: a page that was never shown costs its
    // components nothing a frame.
    std::vector<Handle<Component>> unstarted_;
    std::vector<Enlisted> fixedPass_;
    std::vector<Enlisted> updatePass_;
    std::vector<Enlisted> latePass_;
    unsigned long long registered_ = 0;
    // Set when a component may have become startable (OnEnable delivered) or went, so that idle
    // frames neither search the unstarted nor compact the lists.
    bool startDue_ = false;
    // Components gone since the last sweep (a component may count twice: a teardown and its
    // destructor). The passes skip the entries of the dead, so the lists are swept only once the
    // dead reach 1 / kDeadShare of the components listed: a frame in which one of 50,000 dies
    // does not move the other 49,999, and the lists never hold more than that share of dead.
    static constexpr std::size_t kDeadShare = 8;
    std::size_t dead_ = 0;
    std::vector<FrameCallback> frameCallbacks_;
    std::vector<FrameCallback> lateCallbacks_;
    std::vector<Handle<Object>> destroyQueue_;

    std::mutex postedMutex_;
    std::vector<Callback> posted_;
    std::vector<std::unique_ptr<Repeating>> repeating_;
};

}  // namespace host
