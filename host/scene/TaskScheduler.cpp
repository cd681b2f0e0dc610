/*
 * Starts, resumes and stops tasks, one heap-allocated run per task in start order. Each frame
 * phase makes a pass over the runs with its own test of what is due, and resumes the innermost
 * coroutine of those that pass. Stopping or finishing only marks a run and frees its coroutine;
 * the run itself leaves the list at a later compaction.
 */
#include "host/scene/TaskScheduler.h"

#include <algorithm>

namespace host {

namespace {

// See the manual clock: sums of float steps land a few ulps short of their total.
constexpr double kTolerance = 1e-9;

}  // namespace

TaskScheduler::~TaskScheduler() { StopAll(); }

Coroutine TaskScheduler::Start(Task task, Handle<Object> owner, bool ownerless) {
    // An empty or finished task has nothing to resume and gets the id 0, which no run carries.
    if (task.Done()) return {};
    auto run = std::make_unique<TaskRun>();
    run->scheduler = this;
    run->id = nextId_++;
    run->root = std::move(task);
    // Must be set before the first resume, because the first co_await reaches the scheduler
    // through it.
    run->root.handle_.promise().run = run.get();
    run->leaf = run->root.handle_;
    run->owner = std::move(owner);
    run->ownerless = ownerless;
    TaskRun& started = *run;
    const Coroutine coroutine{started.id};
    // Listed before it first runs, so that the task can be found and stopped from inside its own
    // first stretch.
    runs_.push_back(std::move(run));
    Resume(started);
    return coroutine;
}

void TaskScheduler::Stop(Coroutine coroutine) {
    for (auto& run : runs_) {
        if (run->id != coroutine.id || run->done || run->stopped) continue;
        run->stopped = true;
        // A task that stops itself is freed once it has suspended.
        if (!run->running) run->root = Task{};
        return;
    }
}

// By index: a freed frame's destructors may start tasks, which appends to the list.
void TaskScheduler::StopOwnedBy(const Object& owner) {
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        const TaskRun& run = *runs_[i];
        if (run.ownerless || run.done || run.stopped) continue;
        // A run whose owner no longer exists is stopped as well, whichever owner was asked for.
        const Object* current = run.owner.Get();
        if (current == &owner || !current) Stop(Coroutine{run.id});
    }
}

void TaskScheduler::StopAll() {
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        if (!runs_[i]->done && !runs_[i]->stopped) Stop(Coroutine{runs_[i]->id});
    }
    Compact();
}

void TaskScheduler::Resume(TaskRun& run) {
    run.running = true;
    // Clears the old wait and frees its condition; the next co_await fills in a new one.
    run.wait = {};
    run.leaf.resume();
    run.running = false;
    // The task was stopped during its own run. It has suspended by now, so its frame can be
    // destroyed.
    if (run.stopped) {
        run.root = Task{};
        return;
    }
    if (run.done) {
        // Copied out first, because the promise holding it is freed with the frame on the next
        // line.
        std::exception_ptr error = run.root.handle_.promise().error;
        run.root = Task{};
        if (error) std::rethrow_exception(error);
    }
}

template <class Ready>
void TaskScheduler::ResumeWhere(Ready ready) {
    Compact();
    // Tasks started during the pass are appended and wait for a later phase.
    const std::size_t count = runs_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The reference survives tasks being started meanwhile: growing the list moves the
        // pointers, not the runs.
        TaskRun& run = *runs_[i];
        if (run.done || run.stopped) continue;
        if (!run.ownerless && !run.owner) {
            Stop(Coroutine{run.id});
            continue;
        }
        bool due = false;
        try {
            due = ready(run.wait);
        } catch (...) {
            // A condition that throws ends its task; the exception goes on to the frame's barrier.
            Stop(Coroutine{run.id});
            throw;
        }
        // An exception leaving the task ends this pass early; the runs after it keep their waits
        // for a later pass.
        if (due) Resume(run);
    }
}

void TaskScheduler::ResumeAfterFixedStep(long long fixedStep) {
    // Stored before resuming, so a task that waits again during step 8 is stamped 8 and comes due
    // in step 9.
    fixedStep_ = fixedStep;
    ResumeWhere([fixedStep](const detail::TaskWait& wait) {
        return wait.kind == detail::TaskWait::Kind::FixedUpdate && wait.stamp < fixedStep;
    });
}

void TaskScheduler::ResumeAfterUpdate() {
    const FrameTime& time = time_;
    ResumeWhere([&time](const detail::TaskWait& wait) {
        using Kind = detail::TaskWait::Kind;
        // A wait begun in frame 10 is not looked at before frame 11, even if its time or condition
        // is already met.
        if (wait.stamp >= time.frameCount) return false;
        switch (wait.kind) {
            case Kind::NextFrame:
                return true;
            case Kind::ScaledTime:
                return time.time + kTolerance >= wait.due;
            case Kind::RealTime:
                return time.unscaledTime + kTolerance >= wait.due;
            case Kind::Until:
                return wait.condition && wait.condition();
            case Kind::EndOfFrame:
            case Kind::FixedUpdate:
                return false;
        }
        return false;
    });
}

void TaskScheduler::ResumeAtEndOfFrame() {
    // No stamp is compared, so a wait begun earlier in this frame ends in it. A task that waits
    // for the end of frame again here has had its turn in this pass.
    ResumeWhere([](const detail::TaskWait& wait) { return wait.kind == detail::TaskWait::Kind::EndOfFrame; });
}

bool TaskScheduler::IsRunning(Coroutine coroutine) const {
    return std::any_of(runs_.begin(), runs_.end(), [coroutine](const auto& run) {
        return run->id == coroutine.id && !run->done && !run->stopped;
    });
}

std::size_t TaskScheduler::Count() const {
    return static_cast<std::size_t>(std::count_if(
        runs_.begin(), runs_.end(), [](const auto& run) { return !run->done && !run->stopped; }));
}

void TaskScheduler::Compact() {
    // A run still marked running is kept, since Resume goes on using it after the coroutine
    // returns.
    std::erase_if(runs_, [](const auto& run) { return (run->done || run->stopped) && !run->running; });
}

}  // namespace host
