#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "base/singleton/ProcessLifetime.h"
#include "base/singleton/TestReset.h"

// The client's one idiom for a process-wide plain object: `class X : public Singleton<X>`, reached
// as X::Instance(), made with X's parameterless constructor on first use. Concurrent first calls make
// one (a loader thread may be the first to ask). It lives until the process ends and is never
// destroyed at exit, when objects held by other statics may still reach it; TestReset::All, with
// which it files its reset when made, destroys it for tests.
template <class T>
class Singleton {
public:
    static T& Instance() {
        T* instance = Pointer().load(std::memory_order_acquire);
        if (instance) return *instance;
        std::lock_guard lock(Lock());
        if (!Owner()) {
            // A class that keeps more than its instance says so in a ResetForTests of its own.
            if constexpr (requires { T::ResetForTests(); }) {
                TestReset::File(&T::ResetForTests);
            } else {
                TestReset::File(&Singleton::ResetForTests);
            }
            // Not make_unique: a class may keep its constructor private and befriend Singleton.
            Owner() = std::unique_ptr<T>(new T());
            Pointer().store(Owner().get(), std::memory_order_release);
        }
        return *Owner();
    }

    // Destroys the instance; the next Instance makes a new one (tests).
    static void ResetForTests() {
        std::unique_ptr<T> gone;
        {
            std::lock_guard lock(Lock());
            Pointer().store(nullptr, std::memory_order_release);
            gone = std::move(Owner());
        }
        // Destroyed outside the lock, so that its destructor may reach other singletons.
    }

private:
    static std::mutex& Lock() {
        static std::mutex lock;
        return lock;
    }
    static std::unique_ptr<T>& Owner() {
        static ProcessLifetime<std::unique_ptr<T>> owner;
        return owner.get();
    }
    static std::atomic<T*>& Pointer() {
        static std::atomic<T*> pointer{nullptr};
        return pointer;
    }
};
