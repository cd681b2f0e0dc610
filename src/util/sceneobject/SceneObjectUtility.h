#pragma once

#include <string>

#include "host/scene/GameObject.h"

// Children and their components by slash-separated path.
class SceneObjectUtility {
public:
    // The descendant at the path, or nullptr (logged in debug builds as the path and "not find").
    static host::GameObject* GetChild(host::GameObject& root, const std::string& path);
    template <class T>
    static T* GetChildComponent(host::GameObject& root, const std::string& path) {
        host::GameObject* child = GetChild(root, path);
        return child ? child->GetComponent<T>() : nullptr;
    }
    // Detaches and destroys every child at once: the child count is 0 on return.
    static void removeAllChild(host::GameObject* object);
    // Every direct child deactivated.
    static void hiddenSecondChild(host::Transform* transform);
};

// Extension operations on scene objects.
namespace ScriptExtension {
// Activates or deactivates only when that changes the object's activity in its hierarchy.
void SetActiveOptimized(host::GameObject& object, bool value);
// The named layer on the object and every descendant, inactive ones included. A name no layer has
// changes nothing (and is logged).
void SetLayerIncludeChildren(host::GameObject& object, const std::string& layerName);
}  // namespace ScriptExtension
