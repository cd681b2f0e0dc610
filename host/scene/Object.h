#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace host {

template <class T>
class Handle;

// Base of everything that lives in the scene graph (game objects and components). Each object has a
// lifeline that outlives it: handles read it, so a reference to a destroyed object reads as none.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // A component's name is its game object's.
    virtual const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // Unique for the life of the process; never reused.
    long long GetInstanceID() const { return instanceId_; }

    // True from the moment destruction is asked for; the object itself stays until the destroy
    // phase at the end of the frame.
    bool IsDestroyRequested() const { return destroyRequested_; }

protected:
    explicit Object(std::string name);

private:
    template <class T>
    friend class Handle;
    friend class Engine;

    struct Lifeline {
        Object* object;
    };

    std::string name_;
    long long instanceId_;
    bool destroyRequested_ = false;
    std::shared_ptr<Lifeline> lifeline_;
};

// Reaching through a handle whose object is gone (or that never had one): a programming error that
// the frame barrier reports, where a null dereference would take the process down.
class DeadHandleError : public std::logic_error {
public:
    DeadHandleError() : std::logic_error("handle used after its object was destroyed, or never set") {}
};

// A checked reference into the scene graph: Get() is nullptr once the object is destroyed, and
// -> and * throw DeadHandleError then. Main thread only, like the objects themselves.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    // Implicit, so that a T* or T& hands over where a handle is expected.
    Handle(T* object) : object_(object), lifeline_(object ? LifelineOf(object) : nullptr) {}
    Handle(T& object) : Handle(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : object_(other.Get()), lifeline_(other.lifeline_) {
        if (!object_) lifeline_.reset();
    }

    T* Get() const { return lifeline_ && lifeline_->object ? object_ : nullptr; }
    T* operator->() const { return Live(); }
    T& operator*() const { return *Live(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() {
        object_ = nullptr;
        lifeline_.reset();
    }

    // Two handles are equal when they refer to the same live object, or both to none.
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    // The object this handle was made for, as an address that every handle made for it shares
    // and no other live object's handle has (nullptr for none); once the object and its handles
    // are gone, a later object may take it. What a holder compares while it knows the object alive
    // another way, without reading the lifeline.
    const void* Target() const { return lifeline_.get(); }
    // Whether this handle was made for `object`, which the caller knows to be alive (it is running
    // in it, say): told without reading the lifeline.
    bool Is(const T& object) const {
        return lifeline_ && lifeline_ == static_cast<const Object&>(object).lifeline_;
    }
    // The target every handle made for `object` has (Target), told without reading the lifeline.
    static const void* TargetOf(const T& object) { return static_cast<const Object&>(object).lifeline_.get(); }

private:
    template <class U>
    friend class Handle;

    static std::shared_ptr<Object::Lifeline> LifelineOf(const Object* object) { return object->lifeline_; }

    T* Live() const {
        T* object = Get();
        if (!object) throw DeadHandleError();
        return object;
    }

    T* object_ = nullptr;
    std::shared_ptr<Object::Lifeline> lifeline_;
};

}  // namespace host
