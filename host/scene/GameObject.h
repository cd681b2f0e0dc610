#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"
#include "host/scene/Transform.h"

namespace host {

class ObjectCopies;
class Scene;

// A node of the scene graph: a name, active flags, a layer, a tag, a transform, components and
// children. A root is owned by its scene, a child by its parent; everyone else holds a Handle.
class GameObject final : public Object {
private:
    struct Key {
        explicit Key() = default;
    };

public:
    // Made only by Create and Scene::CreateGameObject (the key is theirs).
    GameObject(Key, std::string name, Scene& scene);

    // Makes an object under the parent, or as a root of the engine's active scene. Throws
    // std::logic_error when there is no engine (or no scene to put a root in).
    static GameObject& Create(std::string name, GameObject* parent = nullptr);

    // A copy of the original and everything under it, under the parent (a root of the original's
    // scene for nullptr), named after it with "(Clone)" appended: the active flags, layers, tags,
    // local placements and the components that copy themselves (see Component::CopyTo; the others
    // are logged and left out), references inside the tree pointed at their copies. The copy is
    // whole before any of its components wakes.
    static GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);

    // The first active object anywhere in the loaded scenes whose name is `path`, or whose path
    // from a root is `path` ("Root/Child/Leaf"); nullptr when none.
    static GameObject* Find(std::string_view path);

    ~GameObject() override;

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Scene& GetScene() const { return *scene_; }

    bool ActiveSelf() const { return activeSelf_; }
    // Active itself, every ancestor active, and its scene loaded.
    bool ActiveInHierarchy() const;
    // Activating wakes (Awake, OnEnable) the components that become active; deactivating calls
    // OnDisable and stops the tasks owned by the object and its components.
    void SetActive(bool active);

    int Layer() const { return layer_; }
    void SetLayer(int layer) {
        if (layer == layer_) return;
        layer_ = layer;
        if (layerChanged_) layerChanged_(*this);
    }
    // Told of every layer change after the change (the physics world files colliders by layer).
    static void OnLayerChanged(void (*hook)(GameObject&)) { layerChanged_ = hook; }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    // Hierarchy.
    GameObject* Parent() const { return parent_; }
    GameObject& Root();
    std::size_t ChildCount() const { return children_.size(); }
    // Throws std::out_of_range for a bad index.
    GameObject& GetChild(std::size_t index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Moves this object (with its children) under the parent, or to the roots of its scene for
    // nullptr. With worldPositionStays the world position, rotation and scale are kept. Throws
    // std::invalid_argument when the parent is this object or one of its descendants.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    // A descendant by relative path ("Child/Grandchild"), active or not; nullptr when none.
    GameObject* FindChild(std::string_view path) const;
    // "Root/Child/This".
    std::string Path() const;
    bool IsChildOf(const GameObject& ancestor) const;

    // Components.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->passes_ = Component::PassesOf<T>();
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get()); found && !component->destroyed_)
                return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroyed_) {
                found.push_back(match);
            }
        }
        return found;
    }
    // This object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children_) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* node = this; node; node = node->parent_) {
            if (T* found = node->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAddComponent() {
        if (T* found = GetComponent<T>()) return *found;
        return AddComponent<T>();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // A task owned by the object itself (see Component::StartCoroutine).
    Coroutine StartCoroutine(Task task);
    void StopAllCoroutines();

private:
    friend class Scene;
    friend class SceneManager;
    friend class Engine;
    friend class Component;

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (T* own : GetComponents<T>()) found.push_back(own);
        for (const auto& child : children_) child->CollectInChildren(found, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    // Its children or components changed: the hierarchy generation moves, and its layout stamp
    // when a layout watches it.
    void NoteStructureChanged();
    // Copies the original's own state, components and children onto `copy`, noting each pair.
    static void CopyInto(const GameObject& original, GameObject& copy, ObjectCopies& copies,
                         std::vector<Handle<Component>>& made);
    // Delivers Awake/OnEnable or OnDisable to this subtree after its active-in-hierarchy changed.
    void PropagateActivation(bool active);
    void SetSceneRecursive(Scene& scene);
    std::vector<std::unique_ptr<GameObject>>& Siblings();

    Transform transform_;
    Scene* scene_;
    GameObject* parent_ = nullptr;
    bool activeSelf_ = true;
    int layer_ = 0;
    static inline void (*layerChanged_)(GameObject&) = nullptr;
    std::string tag_ = "Untagged";
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace host
