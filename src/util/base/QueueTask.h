#pragma once

#include <deque>
#include <functional>

#include "host/scene/Component.h"

// Runs queued work one item per frame, each item followed by its callback. Placed on an object by a
// scene author; the instance is known from its first frame.
class QueueTask : public host::Component {
public:
    struct Task {
        std::function<void()> action;
        std::function<void()> callback;  // may be empty
    };

    // The component that reached its first frame, or nullptr before.
    static QueueTask* GetInstance();
    void queueExcute(std::function<void()> work, std::function<void()> end = {});
    std::size_t Count() const { return queue.size(); }

protected:
    void Start() override;
    void Update() override;

private:
    std::deque<Task> queue;
};
