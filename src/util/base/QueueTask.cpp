/*
 * Adds work at the back of a queue and lets each Update take one item from the front.
 */
#include "util/base/QueueTask.h"

#include "host/scene/Object.h"

namespace {

host::Handle<QueueTask>& instance() {
    static host::Handle<QueueTask> held;
    return held;
}

}  // namespace

QueueTask* QueueTask::GetInstance() { return instance().Get(); }

void QueueTask::queueExcute(std::function<void()> work, std::function<void()> end) {
    queue.push_back(Task{std::move(work), std::move(end)});
}

void QueueTask::Start() { instance() = host::Handle<QueueTask>(this); }

void QueueTask::Update() {
    if (queue.empty()) return;
    // Taken off the queue before it runs, so the action may queue more work, which waits for a
    // later Update.
    Task task = std::move(queue.front());
    queue.pop_front();
    if (task.action) task.action();
    if (task.callback) task.callback();
}
