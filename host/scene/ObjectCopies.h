#pragma once

#include <unordered_map>

#include "host/scene/Object.h"

namespace host {

// The objects of a tree being copied (GameObject::Instantiate) and their copies. A copied
// component looks its references up here: one into the copied tree follows to the copy, one
// outside it stays on the original.
class ObjectCopies {
public:
    void Add(const Object& original, Object& copy) { copies_[&original] = &copy; }

    template <class T>
    Handle<T> Follow(const Handle<T>& reference) const {
        const T* original = reference.Get();
        if (!original) return reference;
        const auto it = copies_.find(original);
        if (it == copies_.end()) return reference;
        return Handle<T>(dynamic_cast<T*>(it->second));
    }

private:
    std::unordered_map<const Object*, Object*> copies_;
};

}  // namespace host
