#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

// A chain of callables run in the order they were added. A chain that returns a value returns the
// result of its last callable (a value-initialised result when the chain is empty).
template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::function<R(Args...)> f) { Add(std::move(f)); }  // NOLINT: a single callable converts

    void Add(std::function<R(Args...)> f) {
        if (f) chain_.push_back(std::move(f));
    }
    Delegate& operator+=(std::function<R(Args...)> f) {
        Add(std::move(f));
        return *this;
    }
    void Clear() { chain_.clear(); }
    bool Empty() const { return chain_.empty(); }
    explicit operator bool() const { return !chain_.empty(); }

    R operator()(Args... args) const {
        if constexpr (std::is_void_v<R>) {
            for (const auto& f : chain_) f(args...);
        } else {
            R result{};
            for (const auto& f : chain_) result = f(args...);
            return result;
        }
    }

private:
    std::vector<std::function<R(Args...)>> chain_;
};

// Asked by the action states of combat.
using boolDelegate = Delegate<bool()>;
// Asked by activity list cells whether an activity is in the state act.
using BoolIntDelegate = Delegate<bool(int act)>;
