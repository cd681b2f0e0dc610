#pragma once

#include <coroutine>
#include <memory>
#include <vector>

#include "host/scene/FrameTime.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"

namespace host {

class TaskScheduler;

// One started task: the outermost coroutine, the innermost one to resume, what it waits for and the
// object that owns it.
struct TaskRun {
    TaskScheduler* scheduler = nullptr;
    unsigned long long id = 0;
    Task root;
    std::coroutine_handle<> leaf;
    detail::TaskWait wait;
    Handle<Object> owner;
    bool ownerless = false;  // started on the engine itself
    bool done = false;
    bool stopped = false;
    bool running = false;
};

// Runs the engine's iterator tasks, phase by phase. Tasks resume in the order they were started.
class TaskScheduler {
public:
    explicit TaskScheduler(const FrameTime& time) : time_(time) {}
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // Runs the task at once up to its first wait. An empty owner handle means the task belongs to
    // the engine. A task that ends with an exception is dropped and the exception rethrown.
    Coroutine Start(Task task, Handle<Object> owner, bool ownerless);
    void Stop(Coroutine coroutine);
    // Stops every task whose owner is this object.
    void StopOwnedBy(const Object& owner);
    void StopAll();

    // The frame phases that resume tasks.
    void ResumeAfterFixedStep(long long fixedStep);
    void ResumeAfterUpdate();
    void ResumeAtEndOfFrame();

    bool IsRunning(Coroutine coroutine) const;
    std::size_t Count() const;

    const FrameTime& Time() const { return time_; }
    long long FixedStep() const { return fixedStep_; }

private:
    template <class Ready>
    void ResumeWhere(Ready ready);
    void Resume(TaskRun& run);
    void Compact();

    const FrameTime& time_;
    long long fixedStep_ = 0;
    unsigned long long nextId_ = 1;
    std::vector<std::unique_ptr<TaskRun>> runs_;
};

}  // namespace host
