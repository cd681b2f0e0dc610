/*
 * Owns a scene's root objects, finds objects by path from them, and wakes them once loading ends.
 */
#include "host/scene/Scene.h"

#include "host/scene/GameObject.h"

namespace host {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() = default;

GameObject& Scene::CreateGameObject(std::string name) {
    roots_.push_back(std::make_unique<GameObject>(GameObject::Key{}, std::move(name), *this));
    // Each root has its own allocation, so this reference stays good when roots_ grows.
    return *roots_.back();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (const auto& root : roots_) roots.push_back(root.get());
    return roots;
}

GameObject* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // Roots may share a name: for "Root/A/B" each "Root" is asked for "A/B" until one has it.
    // Without a slash, the first root of that name is the answer.
    for (const auto& root : roots_) {
        if (root->Name() != first) continue;
        if (slash == std::string_view::npos) return root.get();
        if (GameObject* found = root->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::FinishLoading() {
    loaded_ = true;
    // Waking can run code that changes roots_, so the loop walks a snapshot; a handle whose root
    // has gone tests false and is skipped.
    std::vector<Handle<GameObject>> roots;
    for (const auto& root : roots_) roots.emplace_back(root.get());
    for (const auto& root : roots) {
        if (root && root->ActiveInHierarchy()) root->PropagateActivation(true);
    }
}

}  // namespace host
