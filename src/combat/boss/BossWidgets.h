#pragma once

#include <string_view>

#include "host/scene/GameObject.h"
#include "host/scene/Object.h"

namespace BossWidgets {

// The first object of that name under the root, at any depth, or nullptr.
inline host::GameObject* Find(host::GameObject& root, std::string_view name) {
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        host::GameObject& child = root.GetChild(i);
        if (child.Name() == name) return &child;
        if (host::GameObject* found = Find(child, name)) return found;
    }
    return nullptr;
}

// The object of that name under the parent, or a new one there when the layout lacks it.
inline host::GameObject& FindOrMake(host::GameObject& root, std::string_view name, host::GameObject& parent) {
    if (host::GameObject* found = Find(root, name)) return *found;
    return host::GameObject::Create(std::string(name), &parent);
}

// The widget of the object of that name, added when the object lacks it.
template <class W>
host::Handle<W> Widget(host::GameObject& root, std::string_view name, host::GameObject& parent) {
    return host::Handle<W>(&FindOrMake(root, name, parent).GetOrAddComponent<W>());
}

template <class W>
host::Handle<W> Widget(host::GameObject& root, std::string_view name) {
    return Widget<W>(root, name, root);
}

}  // namespace BossWidgets
