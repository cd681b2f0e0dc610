#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "host/scene/Task.h"

enum class IteratorTaskType {
    Default = 0,
    WebDownload = 1,
    AbLoad = 2,
};

// Wraps a frame-driven task so that its start and its end can be observed: the begin callback runs
// when the wrapper is made, the end callback when the wrapped task has finished. Start the wrapper's
// Run() on a host:
//     host.StartCoroutine(IteratorTaskEx::Create(load(), IteratorTaskType::AbLoad, begin, end)->Run());
// A wrapped task that stops early (its host destroyed) or fails never reaches its end callback.
class IteratorTaskEx : public std::enable_shared_from_this<IteratorTaskEx> {
public:
    using Callback = std::function<void(IteratorTaskEx&)>;

    // Records the task under its kind in allDic, then calls the begin callback.
    static std::shared_ptr<IteratorTaskEx> Create(host::Task iterator,
                                                  IteratorTaskType type = IteratorTaskType::Default,
                                                  Callback beginEvent = {}, Callback endEvent = {});

    // The task the host runs: the wrapped task, then the end callback, then the whole list of the
    // kind is dropped from allDic. Throws std::logic_error when called twice.
    host::Task Run();

    IteratorTaskType type() const { return _type; }

    // Kind -> tasks started under it and not yet finished (or whose kind's list was not yet dropped).
    static const std::map<IteratorTaskType, std::vector<std::weak_ptr<IteratorTaskEx>>>& allDic() {
        return All();
    }
    static void ResetForTests() { All().clear(); }

private:
    struct Key {};

public:
    IteratorTaskEx(Key, host::Task iterator, IteratorTaskType type, Callback beginEvent, Callback endEvent);

private:
    static host::Task Drive(std::shared_ptr<IteratorTaskEx> self);
    static std::map<IteratorTaskType, std::vector<std::weak_ptr<IteratorTaskEx>>>& All();

    host::Task origIterator;
    Callback beginEvent;
    Callback endEvent;
    IteratorTaskType _type;
    bool running_ = false;
};
