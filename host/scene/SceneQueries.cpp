#include "host/scene/SceneQueries.h"

#include "host/scene/GameObject.h"

namespace host {

GameObject* FindDeep(GameObject& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        if (GameObject* found = FindDeep(root.GetChild(i), name)) return found;
    }
    return nullptr;
}

void SetLayerRecursively(GameObject& root, int layer) {
    root.SetLayer(layer);
    for (std::size_t i = 0; i < root.ChildCount(); ++i) SetLayerRecursively(root.GetChild(i), layer);
}

}  // namespace host
