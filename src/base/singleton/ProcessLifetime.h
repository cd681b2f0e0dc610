#pragma once

#include <memory>

// Storage for a registry that must outlive every object that can unregister from it. Objects held
// by other statics (the facade's proxies and mediators) may be destroyed at exit after an ordinary
// function-local static, so the registry is built in place on first use and never destroyed.
template <class T>
class ProcessLifetime {
public:
    ProcessLifetime() { std::construct_at(&value_); }
    ~ProcessLifetime() {}
    ProcessLifetime(const ProcessLifetime&) = delete;
    ProcessLifetime& operator=(const ProcessLifetime&) = delete;

    T& get() { return value_; }

private:
    union {
        T value_;
    };
};
