/*
 * Runs callbacks around a wrapped coroutine and keeps a registry of the wrappers by kind. Create
 * registers a wrapper, and Run, allowed once, passes a shared pointer to Drive, whose coroutine
 * frame keeps the wrapper alive until the task is done. The registry holds weak pointers, so being
 * listed does not keep a wrapper alive.
 */
#include "util/base/IteratorTaskEx.h"

#include "base/singleton/TestReset.h"

#include <stdexcept>

IteratorTaskEx::IteratorTaskEx(Key, host::Task iterator, IteratorTaskType type, Callback begin, Callback end)
    : origIterator(std::move(iterator)),
      beginEvent(std::move(begin)),
      endEvent(std::move(end)),
      _type(type) {}

std::map<IteratorTaskType, std::vector<std::weak_ptr<IteratorTaskEx>>>& IteratorTaskEx::All() {
    static std::map<IteratorTaskType, std::vector<std::weak_ptr<IteratorTaskEx>>> all;
    return all;
}

std::shared_ptr<IteratorTaskEx> IteratorTaskEx::Create(host::Task iterator, IteratorTaskType type,
                                                       Callback begin, Callback end) {
    auto task =
        std::make_shared<IteratorTaskEx>(Key{}, std::move(iterator), type, std::move(begin), std::move(end));
    All()[type].push_back(task);
    // Called after registration, so the callback already finds its task in allDic.
    if (task->beginEvent) task->beginEvent(*task);
    return task;
}

host::Task IteratorTaskEx::Run() {
    // Drive moves origIterator away, so a second run would have no task left to await.
    if (running_) throw std::logic_error("IteratorTaskEx::Run: the task runs already");
    running_ = true;
    return Drive(shared_from_this());
}

host::Task IteratorTaskEx::Drive(std::shared_ptr<IteratorTaskEx> self) {
    co_await std::move(self->origIterator);
    if (self->endEvent) self->endEvent(*self);
    All().erase(self->_type);
}

// One reset for tests reaches this class's state too.
[[maybe_unused]] const bool kIteratorTaskExResetFiled = TestReset::File(&IteratorTaskEx::ResetForTests);
