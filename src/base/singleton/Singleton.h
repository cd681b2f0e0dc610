#pragma once

#include <atomic>
#include <memory>
#include <mutex>

// A process-wide object of type T, made with T's parameterless constructor on first use; concurrent
// first calls make one. It lives until the process ends (or a test resets it).
template <class T>
class Singleton {
public:
    static T& Instance() {
        T* instance = Pointer().load(std::memory_order_acquire);
        if (instance) return *instance;
        std::lock_guard lock(Lock());
        if (!Owner()) {
            Owner() = std::make_unique<T>();
            Pointer().store(Owner().get(), std::memory_order_release);
        }
        return *Owner();
    }

    // Destroys the instance; the next Instance makes a new one (tests).
    static void ResetForTests() {
        std::lock_guard lock(Lock());
        Pointer().store(nullptr, std::memory_order_release);
        Owner().reset();
    }

private:
    static std::mutex& Lock() {
        static std::mutex lock;
        return lock;
    }
    static std::unique_ptr<T>& Owner() {
        static std::unique_ptr<T> owner;
        return owner;
    }
    static std::atomic<T*>& Pointer() {
        static std::atomic<T*> pointer{nullptr};
        return pointer;
    }
};
