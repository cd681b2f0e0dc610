#pragma once

#include <functional>
#include <map>
#include <utility>

// A callback that several views hear while they are shown: Add gives the token Remove takes back.
// A callback may remove itself or others while it runs; the walk goes over a copy.
template <class... Args>
class Multicast {
public:
    int Add(std::function<void(Args...)> callback) {
        callbacks_.emplace(next_, std::move(callback));
        return next_++;
    }
    void Remove(int& token) {
        callbacks_.erase(token);
        token = 0;
    }
    bool HasSubscribers() const { return !callbacks_.empty(); }
    void Raise(Args... args) const {
        const auto callbacks = callbacks_;
        for (const auto& entry : callbacks) entry.second(args...);
    }
    void Clear() { callbacks_.clear(); }

private:
    std::map<int, std::function<void(Args...)>> callbacks_;
    int next_ = 1;
};
