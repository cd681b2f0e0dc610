#pragma once

#include <functional>
#include <vector>

namespace host {

// The listeners of one widget event (a click, a value change), called in the order they were
// added. A listener may add or remove listeners; the change applies from the next call.
template <class... Args>
class WidgetEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) {
        if (listener) listeners_.push_back(std::move(listener));
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        const std::vector<Listener> now = listeners_;
        for (const Listener& listener : now) listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace host
