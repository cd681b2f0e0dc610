#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace host {

class AsyncOperation;
class TaskScheduler;
struct TaskRun;

// What a task can wait for. Each is written `co_await host::WaitForSeconds{0.5};` inside a Task.
struct NextFrame {};           // resume in the next frame, after Update
struct WaitForEndOfFrame {};   // resume at the end of this frame
struct WaitForFixedUpdate {};  // resume after the next fixed step
struct WaitForSeconds {        // scaled game time; 0 waits one frame
    double seconds;
};
struct WaitForSecondsRealtime {  // unscaled time
    double seconds;
};
// Checked once per frame, after Update. Classes with constructors, not aggregates: see the note on
// g++ 12 below.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> ready) : condition(std::move(ready)) {}
    std::function<bool()> condition;
};
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> busy) : condition(std::move(busy)) {}
    std::function<bool()> condition;
};

// An iterator task: a C++20 coroutine the engine resumes frame by frame. Start it on an owner with
// Component::StartCoroutine (or GameObject's, or the engine's); when the owner is destroyed the task
// stops and its frame is freed, so nothing in it runs against a freed owner.
//
// A task may `co_await` another Task: the inner one runs in place and the outer resumes when it
// ends; an exception in the inner task comes out of the co_await. An exception that leaves the
// outermost task ends it and reaches the frame's exception barrier.
//
// g++ 12 destroys some temporaries of a co_await expression twice: a lambda that captures by value
// anything with a destructor (a shared_ptr, a string), or an aggregate holding one. Name such a
// lambda before the co_await:
//     auto loaded = [request] { return request->done; };
//     co_await host::WaitUntil(loaded);
// Lambdas capturing by reference, numbers, and calls returning a Task are safe inline.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using CoroutineHandle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    // True for an empty task and for one that has run to its end.
    bool Done() const { return !handle_ || handle_.done(); }

private:
    friend class TaskScheduler;
    explicit Task(CoroutineHandle handle) : handle_(handle) {}

    CoroutineHandle handle_;
};

namespace detail {

// What a suspended task is waiting for; filled in by the awaiters below.
struct TaskWait {
    enum class Kind { NextFrame, EndOfFrame, FixedUpdate, ScaledTime, RealTime, Until };
    Kind kind = Kind::NextFrame;
    double due = 0;                   // ScaledTime, RealTime
    long long stamp = 0;              // frame (or fixed step) in which the wait began
    std::function<bool()> condition;  // Until: resume when true
};

struct WaitAwaiter {
    TaskWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Task::promise_type> handle) noexcept;
    void await_resume() const noexcept {}
};

struct NestedAwaiter {
    Task child;
    std::coroutine_handle<Task::promise_type> childHandle;
    bool await_ready() const noexcept { return !childHandle || childHandle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Task::promise_type> handle) noexcept;
    void await_resume();
};

struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Task::promise_type> handle) noexcept;
    void await_resume() const noexcept {}
};

}  // namespace detail

struct Task::promise_type {
    TaskRun* run = nullptr;                // the started task this frame belongs to
    std::coroutine_handle<> continuation;  // the task awaiting this one, if nested
    std::exception_ptr error;

    Task get_return_object() { return Task(CoroutineHandle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    detail::FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    // Only the waits above (and tasks, and asynchronous operations) can be awaited: the engine
    // could not drive anything else.
    detail::WaitAwaiter await_transform(NextFrame);
    detail::WaitAwaiter await_transform(WaitForEndOfFrame);
    detail::WaitAwaiter await_transform(WaitForFixedUpdate);
    detail::WaitAwaiter await_transform(WaitForSeconds wait);
    detail::WaitAwaiter await_transform(WaitForSecondsRealtime wait);
    detail::WaitAwaiter await_transform(WaitUntil&& wait);
    detail::WaitAwaiter await_transform(WaitWhile&& wait);
    detail::WaitAwaiter await_transform(std::shared_ptr<AsyncOperation> operation);
    detail::NestedAwaiter await_transform(Task&& child);
};

// Identifies a started task, for StopCoroutine. Zero is none.
struct Coroutine {
    unsigned long long id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Coroutine&) const = default;
};

}  // namespace host
