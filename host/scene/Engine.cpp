/*
 * Runs the game frame by frame on the main thread, from the clocks through starts, fixed steps,
 * updates and tasks to destruction. Components are held by handle in creation order, wait among
 * the unstarted until their Start, then join the passes their class overrides. Other threads reach
 * the frame only through the posted queue, which a mutex guards. Callbacks may add, disable or
 * destroy things in the middle of a walk, so the walks go by index or over snapshots, look at each
 * handle again before its call, and leave dead entries for the sweep that ends the frame.
 */
#include "host/scene/Engine.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <stdexcept>

#include "host/android/AndroidBridge.h"
#include "host/log/Log.h"
#include "host/scene/Component.h"
#include "host/scene/GameObject.h"
#include "host/scene/Hierarchy.h"
#include "host/scene/MainThread.h"
#include "host/scene/Owned.h"

namespace host {

namespace {

Engine* current = nullptr;

// Sums of float steps land a few ulps short of their total (see the manual clock).
constexpr double kTolerance = 1e-9;

}  // namespace

// A running timer and the flag its queued ticks look at. The flag is shared because a tick already
// posted can outlive this entry.
struct Engine::Repeating {
    int id;
    std::shared_ptr<std::atomic<bool>> alive;
    std::unique_ptr<RepeatingTimer> timer;
};

Engine::Engine(Clock& clock) : clock_(clock), start_(clock.Now()), lastFrame_(start_) {
    // Thrown before current is touched, so the engine that exists stays the current one.
    if (current) throw std::logic_error("Engine: an engine exists already");
    static unsigned long long engines = 0;
    serial_ = ++engines;
    current = this;
    Log::BindMainThread();
    MainThread::Bind();
}

Engine::~Engine() {
    // No more ticks are posted once the timers are gone.
    repeating_.clear();
    for (Scene* scene : scenes_.AllScenes()) {
        // Handles, because the OnDisable or OnDestroy of one root may destroy another root of the
        // same scene.
        std::vector<Handle<GameObject>> roots;
        for (GameObject* root : scene->GetRootGameObjects()) roots.emplace_back(root);
        for (const auto& root : roots) {
            if (!root) continue;
            // Caught for each root, so that one failing callback does not keep the remaining roots
            // from their teardown, and the exception does not leave the destructor.
            try {
                Teardown(*root);
            } catch (const std::exception& error) {
                Log::Write(LogType::Exception, error.what());
            }
        }
    }
    // After the teardowns, since their callbacks may have started tasks of the engine's own, and
    // before the objects those tasks may use are freed.
    tasks_.StopAll();
    // Freed while this is still the current engine: destructors may reach it.
    scenes_.DestroyAll();
    current = nullptr;
    MainThread::Unbind();
}

Engine* Engine::Current() { return current; }

Engine& Engine::Require() {
    if (!current) throw std::logic_error("no engine: make a host::Engine first");
    return *current;
}

void Engine::SetTimeScale(double scale) {
    if (scale < 0) throw std::invalid_argument("Engine::SetTimeScale: the scale cannot be negative");
    time_.timeScale = scale;
}

void Engine::SetFixedDeltaTime(double seconds) {
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too.
    if (!(seconds >= kMinimumFixedDeltaTime)) {
        throw std::invalid_argument("Engine::SetFixedDeltaTime: the step must be at least 0.0001 s");
    }
    time_.fixedDeltaTime = seconds;
}

void Engine::Step() {
    // A frame step from inside a frame step would run phases within phases.
    if (inFrame_) throw std::logic_error("Engine::Step: a frame step is already running");
    inFrame_ = true;
    try {
        FrameStep();
    } catch (const std::exception& error) {
        Log::Write(LogType::Exception, error.what());
    } catch (...) {
        Log::Write(LogType::Exception, "unknown exception in the frame step");
    }
    inFrame_ = false;
}

// Each frame is due one period after the one before, not one period after its own end, so small
// oversleeps do not add up. Quit ends the loop before the next frame; the frame in progress is
// finished.
void Engine::Run(const std::function<bool()>& keepRunning) {
    double next = clock_.Now();
    while (!quitting_ && keepRunning()) {
        Step();
        if (targetFrameRate_ <= 0) continue;
        const double period = 1.0 / targetFrameRate_;
        next += period;
        // After a stall, pace from now instead of running a burst of frames to catch up.
        const double now = clock_.Now();
        // At 50 frames per second the period is 0.02. With next at 1.02 and now at 1.03 the
        // schedule stands and the next sleep is shorter; with now at 1.50 it restarts from 1.50.
        if (next < now - period) next = now;
        clock_.SleepUntil(next);
    }
}

void Engine::FrameStep() {
    AdvanceClocks();
    Log::Pump();
    // Posted work, timer ticks and destroys asked for stay queued through the pause and are
    // handled by the first frame after it.
    if (paused_) return;
    DrainPosted();
    AndroidBridge::DeliverMessages();
    StartPending();
    FixedSteps();
    UpdatePhase();
    tasks_.ResumeAfterUpdate();
    LatePhase();
    tasks_.ResumeAtEndOfFrame();
    scenes_.ProcessPending();
    DestroyPending();
    // Last, when no pass or callback list is being walked and this frame's destroyed components
    // are already counted.
    CompactComponents();
}

void Engine::AdvanceClocks() {
    const double now = clock_.Now();
    // With 0.5 s gone by and a time scale of 2, unscaledDeltaTime is 0.5 and deltaTime is 1.0;
    // with a scale of 0 game time stands still while the unscaled times go on.
    const double delta = std::max(0.0, now - lastFrame_);
    lastFrame_ = now;
    ++time_.frameCount;
    time_.unscaledDeltaTime = delta;
    time_.unscaledTime = now - start_;
    time_.deltaTime = delta * time_.timeScale;
    time_.time += time_.deltaTime;
    UpdateSmoothDelta();
}

void Engine::UpdateSmoothDelta() {
    const long long frames = time_.frameCount;
    // The array is a ring: the frame number modulo its size picks the slot, so each new delta
    // overwrites the oldest. Until the ring is full the sum is divided by the frames so far, or
    // the empty slots would pull the average down.
    time_.recentDeltas[static_cast<std::size_t>(frames % FrameTime::kSmoothFrames)] = time_.deltaTime;
    const long long counted = std::min<long long>(frames, FrameTime::kSmoothFrames);
    double sum = 0;
    // Slots not written yet hold 0.
    for (const double recent : time_.recentDeltas) sum += recent;
    time_.smoothDeltaTime = counted > 0 ? sum / static_cast<double>(counted) : 0;
}

void Engine::DrainPosted() {
    std::vector<Callback> work;
    {
        std::lock_guard lock(postedMutex_);
        // Taken out under the lock but run without it: work that calls Post does not deadlock, and
        // what it posts runs in the next frame.
        work.swap(posted_);
    }
    for (std::size_t i = 0; i < work.size(); ++i) {
        try {
            work[i]();
        } catch (...) {
            // What was not run yet stays queued, ahead of what arrived meanwhile.
            std::lock_guard lock(postedMutex_);
            // If B throws out of A, B and C, only C goes back: A has run, and B is not tried
            // again.
            posted_.insert(posted_.begin(),
                           std::make_move_iterator(work.begin() + static_cast<std::ptrdiff_t>(i) + 1),
                           std::make_move_iterator(work.end()));
            throw;
        }
    }
}

void Engine::FixedSteps() {
    const double step = time_.fixedDeltaTime;
    // A long pause would otherwise run thousands of fixed steps in one frame: beyond the catch-up
    // limit the fixed clock jumps ahead and those steps are not run.
    if (time_.time - time_.fixedTime > maximumFixedCatchUp_ + step)
        time_.fixedTime = time_.time - maximumFixedCatchUp_;
    // With a step of 0.02, fixedTime at 1.00 and time at 1.05, this runs the steps ending at 1.02
    // and 1.04; 1.06 waits for a later frame. In the jump above, a fixed clock 50 s behind is
    // moved to 10 s behind, which leaves 500 steps to run.
    while (time_.fixedTime + step <= time_.time + kTolerance) {
        time_.fixedTime += step;
        CallStarted(fixedPass_, &Component::FixedUpdate);
        tasks_.ResumeAfterFixedStep(tasks_.FixedStep() + 1);
    }
}

// The passes ask every component several times a frame whether it is enabled and active in the
// hierarchy; walking its parents for that was most of an idle frame. The scene graph sets
// enabledCalled_ exactly when it delivers OnEnable and clears it with OnDisable, so the flag is that
// answer without the walk.
void Engine::StartPending() {
    // Components added by a Start are appended and wait for the next search.
    if (!startDue_) return;
    // Cleared before the walk, so that a component enabled by one of these Starts sets it again
    // and the next search is not skipped.
    startDue_ = false;
    const std::size_t count = unstarted_.size();
    bool startedAny = false;
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = unstarted_[i].Get();
        if (component && !component->started_ && component->enabledCalled_ && !component->destroyed_) {
            // Marked and enlisted before the call: a Start that throws is not repeated, and its
            // component still gets its updates.
            component->started_ = true;
            startedAny = true;
            Enlist(*component);
            try {
                component->Start();
            } catch (...) {
                // The frame barrier takes the throw; those not reached yet start next frame.
                startDue_ = true;
                throw;
            }
        }
    }
    if (startedAny) {
        std::erase_if(unstarted_, [](const Handle<Component>& component) {
            return !component || component.Get()->started_;
        });
    }
}

void Engine::UpdatePhase() {
    StartPending();
    CallStarted(updatePass_, &Component::Update);
    RunCallbacks(frameCallbacks_);
}

void Engine::LatePhase() {
    CallStarted(latePass_, &Component::LateUpdate);
    RunCallbacks(lateCallbacks_);
}

void Engine::CallStarted(const std::vector<Enlisted>& pass, void (Component::*call)()) {
    // Components start only between passes, so a pass never grows under its own walk.
    const std::size_t count = pass.size();
    // The state is read again for each entry, because a component called earlier in this pass may
    // have disabled or destroyed a later one, which must then be passed over.
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = pass[i].component.Get();
        if (component && component->started_ && component->enabledCalled_ && !component->destroyed_)
            (component->*call)();
    }
}

void Engine::RunCallbacks(std::vector<FrameCallback>& callbacks) {
    // The count is taken first, so a callback added to this list during the run waits for the next
    // frame.
    const std::size_t count = callbacks.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (callbacks[i].id == 0 || (callbacks[i].owned && !callbacks[i].owner)) continue;
        // A copy: the callback may add callbacks (moving the list) or remove itself.
        const Callback callback = callbacks[i].callback;
        callback();
    }
}

int Engine::AddFrameCallback(Callback callback, Handle<Object> owner) {
    return AddCallback(frameCallbacks_, std::move(callback), std::move(owner));
}

int Engine::AddLateFrameCallback(Callback callback, Handle<Object> owner) {
    return AddCallback(lateCallbacks_, std::move(callback), std::move(owner));
}

int Engine::AddCallback(std::vector<FrameCallback>& callbacks, Callback callback, Handle<Object> owner) {
    // Remembered now, because later an empty handle could mean either that no owner was given or
    // that the owner is gone, and only the second drops the callback.
    const bool owned = static_cast<bool>(owner);
    // Frame callbacks, late callbacks and repeating timers draw their ids from one counter
    // starting at 1, so an id names one entry across both callback lists, and 0 is free to mark a
    // removed one.
    callbacks.push_back(FrameCallback{nextId_, std::move(callback), std::move(owner), owned});
    return nextId_++;
}

void Engine::RemoveCallback(int id) {
    if (id == 0) return;
    for (auto* list : {&frameCallbacks_, &lateCallbacks_}) {
        for (auto& entry : *list) {
            // Only marked, not erased: RunCallbacks may be walking this list by index, and erasing
            // would shift entries under it. The mark stops further calls at once, and
            // CompactComponents takes the entry out.
            if (entry.id == id) entry.id = 0;
        }
    }
}

void Engine::Post(Callback work) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(work));
}

int Engine::StartRepeating(double interval, Callback tick) {
    auto alive = std::make_shared<std::atomic<bool>>(true);
    // The tick goes through two steps: the timer's thread only posts, and the posted work runs the
    // tick on the main thread if the flag still holds then. An interval the clock refuses throws
    // here, before anything is listed.
    auto timer = clock_.StartRepeating(interval, [this, alive, tick = std::move(tick)] {
        Post([alive, tick] {
            if (alive->load()) tick();
        });
    });
    repeating_.push_back(std::make_unique<Repeating>(Repeating{nextId_, alive, std::move(timer)}));
    return nextId_++;
}

void Engine::StopRepeating(int id) {
    for (auto it = repeating_.begin(); it != repeating_.end(); ++it) {
        if ((*it)->id != id) continue;
        (*it)->alive->store(false);
        repeating_.erase(it);
        return;
    }
}

Coroutine Engine::StartCoroutine(Task task) { return tasks_.Start(std::move(task), {}, true); }

Coroutine Engine::StartCoroutine(Task task, Handle<Object> owner) {
    // A task whose owner is already gone is not started, and the id returned is none.
    if (!owner) return {};
    return tasks_.Start(std::move(task), std::move(owner), false);
}

void Engine::StopCoroutine(Coroutine coroutine) { tasks_.Stop(coroutine); }

void Engine::Destroy(Object& object) {
    // The flag keeps an object from being queued twice. The queue holds handles, so an object that
    // dies by another way before the end of the frame is simply skipped.
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    Require().destroyQueue_.emplace_back(&object);
}

void Engine::Destroy(const Handle<Object>& object) {
    if (Object* live = object.Get()) Destroy(*live);
}

// Teardown delivers the last callbacks while the object is still whole; Remove then frees it by
// taking it from its owner's list. References and pointers to it are dead after this returns.
void Engine::DestroyImmediate(Object& object) {
    Engine& engine = Require();
    // A teardown callback may have destroyed the object already; the handles tell.
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        Handle<GameObject> handle(gameObject);
        engine.Teardown(*gameObject);
        if (handle) Remove(*handle);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        Handle<Component> handle(component);
        engine.Teardown(*component);
        if (handle) Remove(*handle);
    }
}

void Engine::DestroyPending() {
    // An OnDestroy may ask for further destroys. They land in the emptied member queue, not in the
    // one being walked, and the loop takes them in another round of the same frame.
    while (!destroyQueue_.empty()) {
        std::vector<Handle<Object>> queue;
        queue.swap(destroyQueue_);
        for (const auto& object : queue) {
            if (Object* live = object.Get()) DestroyImmediate(*live);
        }
    }
}

// Each flag is changed before its callback, so that a callback leading back here does not get the
// same call delivered twice. The handle is asked again after OnDisable, which may have destroyed
// the component.
void Engine::Teardown(Component& component) {
    Handle<Component> self(&component);
    ++dead_;
    component.destroyRequested_ = true;
    tasks_.StopOwnedBy(component);
    if (component.enabledCalled_) {
        component.enabledCalled_ = false;
        component.OnDisable();
    }
    if (self && component.awoken_ && !component.destroyed_) {
        component.destroyed_ = true;
        // Noted before OnDestroy, so that lookups made inside it already pass this component over.
        if (component.gameObject_) component.gameObject_->NoteStructureChanged();
        component.OnDestroy();
    }
    // A component that never woke gets no OnDestroy but is still marked, so lookups and passes
    // treat it as dead.
    if (self && !component.destroyed_) {
        component.destroyed_ = true;
        if (component.gameObject_) component.gameObject_->NoteStructureChanged();
    }
}

// Goes down the tree and back up: for a parent P with a child C the order is P's OnDisable, C's
// OnDisable, C's OnDestroy, P's OnDestroy. Children therefore still find their parent's components
// undestroyed. Nothing is freed here by the engine itself; the caller removes the top object
// afterwards.
void Engine::Teardown(GameObject& object) {
    Handle<GameObject> self(&object);
    ++dead_;
    object.destroyRequested_ = true;
    tasks_.StopOwnedBy(object);
    std::vector<Handle<Component>> components;
    // A snapshot of handles, since a callback may add or remove components while this runs.
    for (const auto& component : object.components_) components.emplace_back(component.get());
    for (const auto& component : components) {
        if (!component) continue;
        tasks_.StopOwnedBy(*component);
        if (component->enabledCalled_) {
            component->enabledCalled_ = false;
            component->OnDisable();
        }
    }
    if (!self) return;
    std::vector<Handle<GameObject>> children;
    for (const auto& child : object.children_) children.emplace_back(child.get());
    for (const auto& child : children) {
        if (child) Teardown(*child);
    }
    for (const auto& component : components) {
        if (component && component->awoken_ && !component->destroyed_) {
            component->destroyed_ = true;
            // The object may have been freed by a callback while a handle to a component still
            // answers. Its own notice cannot be called then, so the hierarchy-wide one stands in.
            if (self) {
                object.NoteStructureChanged();
            } else {
                NoteHierarchyChanged();
            }
            component->OnDestroy();
        }
        if (component && !component->destroyed_) {
            component->destroyed_ = true;
            if (self) {
                object.NoteStructureChanged();
            } else {
                NoteHierarchyChanged();
            }
        }
    }
}

void Engine::Remove(GameObject& object) {
    // The object dies with the pointer taken from its list, so its parent is read before.
    GameObject* parent = object.parent_;
    TakeOwned(object.Siblings(), &object);
    if (parent) parent->NoteStructureChanged();
    NoteHierarchyChanged();
}

// The component must have joined an object: its owner is reached through gameObject_, and taking
// the pointer from that list frees the component.
void Engine::Remove(Component& component) { TakeOwned(component.gameObject_->components_, &component); }

void Engine::StartDue() {
    if (Engine* engine = Current()) engine->startDue_ = true;
}

// The order number is given once, here, and decides the component's place in the passes however
// late it starts. It joins no pass yet, so until its Start it costs the passes nothing.
void Engine::Register(Component& component) {
    startDue_ = true;
    component.order_ = ++registered_;
    components_.emplace_back(&component);
    unstarted_.emplace_back(&component);
}

// Components are mostly started in the order they were made, so the place is nearly always the end.
void Engine::Enlist(Component& component) {
    auto join = [&component](std::vector<Enlisted>& pass) {
        auto at = pass.end();
        while (at != pass.begin() && std::prev(at)->order > component.order_) --at;
        // If the pass holds orders 3, 5 and 9 and a component of order 7 starts late, the walk
        // steps back over 9 and inserts between 5 and 9.
        pass.insert(at, Enlisted{component.order_, Handle<Component>(&component)});
    };
    // Each bit stands for one override: a class that overrides only Update has the value 2 and
    // joins the update pass alone.
    if (component.passes_ & Component::kFixedPass) join(fixedPass_);
    if (component.passes_ & Component::kUpdatePass) join(updatePass_);
    if (component.passes_ & Component::kLatePass) join(latePass_);
}

void Engine::SweepDue() {
    if (Engine* engine = Current()) ++engine->dead_;
}

Engine::ListedEntries Engine::Listed() const {
    return ListedEntries{components_.size(), unstarted_.size(),
                         fixedPass_.size() + updatePass_.size() + latePass_.size(),
                         frameCallbacks_.size() + lateCallbacks_.size()};
}

bool Engine::IsLive(const Component& component) const {
    // Whether the component is enabled is not asked: a disabled one on an active object is still
    // found by the type lookups and still hears pause and quit.
    return !component.destroyed_ && component.gameObject_ && component.gameObject_->ActiveInHierarchy();
}

void Engine::CompactComponents() {
    // Among 10 listed components one death gives 8, below 10, and nothing moves; a second gives 16
    // and the lists are swept. The test for zero keeps an empty engine from sweeping every frame.
    if (dead_ > 0 && dead_ * kDeadShare >= components_.size()) {
        dead_ = 0;
        auto gone = [](const Handle<Component>& component) { return !component; };
        for (auto* list : {&components_, &unstarted_}) std::erase_if(*list, gone);
        auto left = [](const Enlisted& entry) { return !entry.component; };
        for (auto* pass : {&fixedPass_, &updatePass_, &latePass_}) std::erase_if(*pass, left);
    }
    // Callbacks are removed without a destroy, and there are few: they are swept every frame.
    auto dropped = [](const FrameCallback& entry) { return entry.id == 0 || (entry.owned && !entry.owner); };
    std::erase_if(frameCallbacks_, dropped);
    std::erase_if(lateCallbacks_, dropped);
}

void Engine::SetApplicationPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    // By index with the size read each time, because a handler may add components and so move the
    // list; those added are reached by this walk too.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i].Get();
        if (component && IsLive(*component)) component->OnApplicationPause(paused);
    }
}

void Engine::Quit() {
    if (quitting_) return;
    // Set before the handlers run, so a Quit called from an OnApplicationQuit returns at once
    // instead of starting the round again.
    quitting_ = true;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i].Get();
        if (component && IsLive(*component)) component->OnApplicationQuit();
    }
}

}  // namespace host
