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

    // Returns the listener's token, which removes exactly that listener again (0 for an empty one).
    std::size_t AddListener(Listener listener) {
        if (!listener) return 0;
        listeners_.push_back({++lastToken_, std::move(listener)});
        return lastToken_;
    }
    void RemoveListener(std::size_t token) {
        std::erase_if(listeners_, [token](const Entry& entry) { return entry.token == token; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t ListenerCount() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        const std::vector<Entry> now = listeners_;
        for (const Entry& entry : now) entry.listener(args...);
    }

private:
    struct Entry {
        std::size_t token;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    std::size_t lastToken_ = 0;
};

}  // namespace host
