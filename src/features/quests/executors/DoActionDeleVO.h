#pragma once

#include <functional>
#include <stdexcept>
#include <utility>

// One step of an executor's list: the operation it runs.
class DoActionDeleVO {
public:
    using Action = std::function<void()>;

    // A step without an operation is a programming error (std::invalid_argument).
    explicit DoActionDeleVO(Action action) : action_(std::move(action)) {
        if (!action_) throw std::invalid_argument("CallActionHandler is null");
    }

    void Run() const { action_(); }

private:
    Action action_;
};
