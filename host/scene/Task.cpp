/*
 * Connects coroutines to the scheduler. Awaiting a wait type turns it into a record of what is due
 * and when, which is stored on the run as the coroutine suspends; the scheduler reads it to decide
 * when to resume the run's leaf. Awaiting another task moves the leaf down to it, and its end
 * moves the leaf back up.
 */
#include "host/scene/Task.h"

#include "host/scene/AsyncOperation.h"
#include "host/scene/TaskScheduler.h"

namespace host {

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        // The frame held so far is freed first, since a task owns its coroutine frame. The self
        // check above keeps a self-move from destroying the frame it should keep.
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Task::~Task() {
    if (handle_) handle_.destroy();
}

namespace detail {

void WaitAwaiter::await_suspend(std::coroutine_handle<Task::promise_type> handle) noexcept {
    TaskRun* run = handle.promise().run;
    run->wait = std::move(wait);
    run->leaf = handle;
}

std::coroutine_handle<> NestedAwaiter::await_suspend(
    std::coroutine_handle<Task::promise_type> handle) noexcept {
    Task::promise_type& inner = childHandle.promise();
    inner.run = handle.promise().run;
    inner.continuation = handle;
    inner.run->leaf = childHandle;
    // Returning the handle starts the child at once, in the same resume, instead of a frame later.
    return childHandle;
}

void NestedAwaiter::await_resume() {
    // An empty child has no promise to read: await_ready let the parent go straight on to here.
    if (childHandle && childHandle.promise().error) std::rethrow_exception(childHandle.promise().error);
}

std::coroutine_handle<> FinalAwaiter::await_suspend(
    std::coroutine_handle<Task::promise_type> handle) noexcept {
    Task::promise_type& promise = handle.promise();
    if (promise.continuation) {
        promise.run->leaf = promise.continuation;
        return promise.continuation;
    }
    // The outermost task has ended. Control goes back to the scheduler, and the frame stays
    // suspended so its stored exception can still be read.
    promise.run->done = true;
    return std::noop_coroutine();
}

}  // namespace detail

namespace {

// The stamp is counted in fixed steps or in frames to suit the kind, and must be compared with the
// same counter later.
detail::TaskWait Wait(const TaskRun* run, detail::TaskWait::Kind kind, double due = 0) {
    detail::TaskWait wait;
    wait.kind = kind;
    wait.due = due;
    wait.stamp = kind == detail::TaskWait::Kind::FixedUpdate ? run->scheduler->FixedStep()
                                                             : run->scheduler->Time().frameCount;
    return wait;
}

detail::WaitAwaiter Until(const TaskRun* run, std::function<bool()> condition) {
    detail::TaskWait wait = Wait(run, detail::TaskWait::Kind::Until);
    wait.condition = std::move(condition);
    return {std::move(wait)};
}

}  // namespace

using Kind = detail::TaskWait::Kind;

detail::WaitAwaiter Task::promise_type::await_transform(NextFrame) { return {Wait(run, Kind::NextFrame)}; }

detail::WaitAwaiter Task::promise_type::await_transform(WaitForEndOfFrame) {
    return {Wait(run, Kind::EndOfFrame)};
}

detail::WaitAwaiter Task::promise_type::await_transform(WaitForFixedUpdate) {
    return {Wait(run, Kind::FixedUpdate)};
}

detail::WaitAwaiter Task::promise_type::await_transform(WaitForSeconds wait) {
    // At time 2.0 a wait of 0.5 is due at 2.5. With 0 seconds it is due already, and the frame
    // stamp alone holds it until the next frame.
    return {Wait(run, Kind::ScaledTime, run->scheduler->Time().time + wait.seconds)};
}

detail::WaitAwaiter Task::promise_type::await_transform(WaitForSecondsRealtime wait) {
    return {Wait(run, Kind::RealTime, run->scheduler->Time().unscaledTime + wait.seconds)};
}

detail::WaitAwaiter Task::promise_type::await_transform(WaitUntil&& wait) {
    return Until(run, std::move(wait.condition));
}

detail::WaitAwaiter Task::promise_type::await_transform(WaitWhile&& wait) {
    return Until(run, [condition = std::move(wait.condition)] { return !condition(); });
}

detail::WaitAwaiter Task::promise_type::await_transform(std::shared_ptr<AsyncOperation> operation) {
    // A null operation has nothing to poll, so it costs one frame and no more.
    if (!operation) return {Wait(run, Kind::NextFrame)};
    return Until(run, [operation = std::move(operation)] { return operation->IsDone(); });
}

detail::NestedAwaiter Task::promise_type::await_transform(Task&& child) {
    detail::NestedAwaiter awaiter;
    // Read before the move below, which empties the child's own handle.
    awaiter.childHandle = child.handle_;
    awaiter.child = std::move(child);
    return awaiter;
}

}  // namespace host
