/*
 * Searches object hierarchies by name or by path, depth first, and puts a layer on a whole
 * subtree. A path search drops leading slashes, splits off the first segment and tries it against
 * the active objects of the loaded scenes, so the first match in scene and tree order wins.
 */
#include "host/scene/SceneQueries.h"

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneManager.h"

namespace host {

GameObject* FindDeep(GameObject& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        if (GameObject* found = FindDeep(root.GetChild(i), name)) return found;
    }
    return nullptr;
}

namespace {

GameObject* FindActiveUnder(GameObject& node, std::string_view head, std::string_view rest) {
    // An inactive object makes everything under it inactive too, so the whole subtree is skipped.
    if (!node.ActiveSelf()) return nullptr;
    if (node.Name() == head) {
        GameObject* found = rest.empty() ? &node : node.FindChild(rest);
        // A head that matches without a usable rest does not end the search: for "A/B", an outer
        // "A" lacking "B" may still hold an inner "A" that has it.
        if (found && found->ActiveInHierarchy()) return found;
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        if (GameObject* found = FindActiveUnder(node.GetChild(i), head, rest)) return found;
    }
    return nullptr;
}

}  // namespace

GameObject* FindActiveByPath(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    // "A/B/C" gives head "A" and rest "B/C"; "A" alone, or "A/", leaves the rest empty.
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (Scene* scene : engine->Scenes().AllScenes()) {
        if (!scene->IsLoaded()) continue;
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (GameObject* found = FindActiveUnder(*root, head, rest)) return found;
        }
    }
    return nullptr;
}

void SetLayerRecursively(GameObject& root, int layer) {
    root.SetLayer(layer);
    for (std::size_t i = 0; i < root.ChildCount(); ++i) SetLayerRecursively(root.GetChild(i), layer);
}

}  // namespace host
