/*
 * Builds, searches, rearranges and switches the nodes of the scene tree. Ownership runs downward
 * through unique_ptr lists, a parent's children_ or the scene's roots_, while parent_ and scene_
 * point back up, so a move updates both directions. Activity is computed by walking up the
 * parents; SetActive and SetParent compare it before and after their change and hand a difference
 * to PropagateActivation, which runs the component callbacks down the subtree. Those callbacks can
 * change the tree in turn, so flags and activity are read again after them.
 */
#include "host/scene/GameObject.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "host/scene/Hierarchy.h"
#include "host/scene/ObjectCopies.h"
#include "host/scene/Owned.h"
#include "host/scene/Scene.h"

namespace host {

GameObject::GameObject(Key, std::string name, Scene& scene)
    : Object(std::move(name)), transform_(*this), scene_(&scene) {}

GameObject::~GameObject() {
    // Children go before the components, so that nothing below reaches a freed component.
    children_.clear();
    components_.clear();
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    if (parent) {
        parent->children_.push_back(std::make_unique<GameObject>(Key{}, std::move(name), *parent->scene_));
        GameObject& child = *parent->children_.back();
        child.parent_ = parent;
        parent->NoteStructureChanged();
        return child;
    }
    Scene* scene = Engine::Require().Scenes().GetActiveScene();
    if (!scene) throw std::logic_error("GameObject::Create: no active scene");
    return scene->CreateGameObject(std::move(name));
}

GameObject& GameObject::Instantiate(const GameObject& original, GameObject* parent) {
    // Made as a root and put in place once whole, so that a copy made under the original itself
    // (or under one of its children) does not copy itself.
    Scene& scene = parent ? *parent->scene_ : *original.scene_;
    GameObject& copy = scene.CreateGameObject(original.Name() + "(Clone)");
    // Kept inactive while it is filled, because Attach wakes a component at once on an active
    // object.
    copy.SetActive(false);
    ObjectCopies copies;
    std::vector<Handle<Component>> made;
    CopyInto(original, copy, copies, made);
    // A second pass, because a reference may lead to an object copied later: a root component
    // pointing at a grandchild finds its pair only once the whole tree is in copies.
    for (const Handle<Component>& component : made) {
        if (component) component->RetargetCopy(copies);
    }
    copy.SetParent(parent, false);
    // This wakes the copy, now under its final parent. If the original was switched off itself,
    // the flag is already false and nothing runs.
    copy.SetActive(original.activeSelf_);
    return copy;
}

void GameObject::CopyInto(const GameObject& original, GameObject& copy, ObjectCopies& copies,
                          std::vector<Handle<Component>>& made) {
    copies.Add(original, copy);
    copy.layer_ = original.layer_;
    copy.tag_ = original.tag_;
    copy.transform_.SetLocalPosition(original.transform_.LocalPosition());
    copy.transform_.SetLocalRotation(original.transform_.LocalRotation());
    copy.transform_.SetLocalScale(original.transform_.LocalScale());
    for (const auto& component : original.components_) {
        if (component->destroyed_ || component->IsDestroyRequested()) continue;
        Component* copied = component->CopyTo(copy);
        if (!copied) {
            const Component& left = *component;
            Log::Warning("Instantiate " + original.Path() + ": a " + typeid(left).name() + " is not copied");
            continue;
        }
        copied->SetEnabled(component->enabled_);
        copies.Add(*component, *copied);
        made.emplace_back(copied);
    }
    for (const auto& child : original.children_) {
        if (child->IsDestroyRequested()) continue;
        GameObject& childCopy = Create(child->Name(), &copy);
        childCopy.SetActive(child->activeSelf_);
        CopyInto(*child, childCopy, copies, made);
    }
}

namespace {

// Depth first, testing a child before its descendants; the node passed in is not tested, so Find
// checks each root itself. An inactive child ends its branch, since nothing below it can be active
// in the hierarchy.
GameObject* FindByName(const GameObject& node, std::string_view name) {
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        GameObject& child = node.GetChild(i);
        if (!child.ActiveInHierarchy()) continue;
        if (child.Name() == name) return &child;
        if (GameObject* found = FindByName(child, name)) return found;
    }
    return nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view path) {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    // Decided before the leading slash is dropped, so "/Door" is looked up as a path from a root,
    // while "Door" matches an object at any depth.
    const bool byPath = path.find('/') != std::string_view::npos;
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    for (Scene* scene : engine->Scenes().AllScenes()) {
        if (byPath) {
            GameObject* found = scene->Find(path);
            if (found && found->ActiveInHierarchy()) return found;
            continue;
        }
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (!root->ActiveInHierarchy()) continue;
            if (root->Name() == path) return root;
            if (GameObject* found = FindByName(*root, path)) return found;
        }
    }
    return nullptr;
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* node = this; node; node = node->parent_) {
        if (!node->activeSelf_) return false;
    }
    return scene_->IsLoaded();
}

void GameObject::NoteStructureChanged() {
    NoteHierarchyChanged();
    if (transform_.WatchedForLayout()) transform_.NoteLayoutInput();
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    if (transform_.WatchedForPlacement()) transform_.NoteLayoutInput();
    const bool before = ActiveInHierarchy();
    activeSelf_ = active;
    // Under an inactive parent both answers are false, so the flag changes without any callback.
    if (ActiveInHierarchy() != before) PropagateActivation(!before);
}

void GameObject::PropagateActivation(bool active) {
    Handle<GameObject> self(this);
    if (!active) {
        if (Engine* engine = Engine::Current()) {
            engine->Tasks().StopOwnedBy(*this);
            for (const auto& component : components_) engine->Tasks().StopOwnedBy(*component);
        }
    }
    // Indexed, not iterated, because Awake may add a component and reallocate the vector. Attach
    // wakes such an addition itself; when the loop reaches it, its flags are already set and it is
    // passed over.
    for (std::size_t i = 0; i < components_.size() && self; ++i) {
        Handle<Component> component(components_[i].get());
        if (component->destroyed_) continue;
        if (active) {
            if (!component->awoken_) {
                // Set before the call, so a nested activation from inside Awake cannot run it
                // twice. It is not reset here, so later activations bring only OnEnable.
                component->awoken_ = true;
                component->Awake();
            }
            // Awake may have destroyed or disabled the component or switched the object off, so
            // everything is asked again. If Awake calls SetActive(false), the nested pass finds
            // enabledCalled_ false and sends no OnDisable, and this test then withholds OnEnable.
            if (component && component->enabled_ && !component->enabledCalled_ && ActiveInHierarchy()) {
                component->enabledCalled_ = true;
                Engine::StartDue();
                component->OnEnable();
            }
        } else if (component->enabledCalled_) {
            component->enabledCalled_ = false;
            component->OnDisable();
        }
    }
    if (!self) return;
    // A snapshot of handles, since callbacks may add, remove or reorder children_ during the walk.
    std::vector<Handle<GameObject>> children;
    for (const auto& child : children_) children.emplace_back(child.get());
    for (const auto& child : children) {
        // A child switched off itself was inactive before and still is, so its subtree has nothing
        // to hear.
        if (!child || !child->activeSelf_) continue;
        // A callback above may have moved or switched the child; it wakes only if it is now active.
        if (child->ActiveInHierarchy() == active) child->PropagateActivation(active);
    }
}

GameObject& GameObject::Root() {
    GameObject* node = this;
    while (node->parent_) node = node->parent_;
    return *node;
}

GameObject& GameObject::GetChild(std::size_t index) const {
    if (index >= children_.size())
        throw std::out_of_range("GameObject::GetChild: no child " + std::to_string(index));
    return *children_[index];
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() {
    return parent_ ? parent_->children_ : scene_->roots_;
}

int GameObject::GetSiblingIndex() const {
    auto& siblings = const_cast<GameObject*>(this)->Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = Siblings();
    const int current = GetSiblingIndex();
    if (current < 0) return;
    // Moved out first, so that the erase removes an empty slot and does not destroy the object.
    std::unique_ptr<GameObject> self = std::move(siblings[static_cast<std::size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    // Clamped after the removal, so the index is the final position: in [A, B, C], moving A to 2
    // leaves [B, C] and gives [B, C, A]. SetAsLastSibling passes 3, which becomes 2.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    if (parent_) parent_->NoteStructureChanged();
    NoteHierarchyChanged();
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(Siblings().size()); }

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* node = parent_; node; node = node->parent_) {
        if (node == &ancestor) return true;
    }
    return false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == this || (parent && parent->IsChildOf(*this))) {
        throw std::invalid_argument("GameObject::SetParent: " + Name() + " cannot go under itself");
    }
    if (parent == parent_) return;
    // Read before the move, while the old parent chain still determines them.
    const glm::vec3 position = transform_.Position();
    const glm::quat rotation = transform_.Rotation();
    const glm::vec3 scale = transform_.LossyScale();
    const bool before = ActiveInHierarchy();

    // Siblings() depends on parent_, so the object is taken from the old list before parent_
    // changes and added to the new one after. In between, this local is its only owner.
    std::unique_ptr<GameObject> self = TakeOwned(Siblings(), this);
    if (parent_) parent_->NoteStructureChanged();
    parent_ = parent;
    if (parent_) parent_->NoteStructureChanged();
    NoteHierarchyChanged();
    if (parent && parent->scene_ != scene_) SetSceneRecursive(*parent->scene_);
    Siblings().push_back(std::move(self));

    if (worldPositionStays) {
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
        // The local scale is the world scale divided by the parent's, axis by axis: 6 under a
        // parent of 2 becomes 3. A parent axis of 0 cannot be divided by, so the world value is
        // used as it is.
        const glm::vec3 parentScale = parent ? parent->transform_.LossyScale() : glm::vec3(1);
        transform_.SetLocalScale({parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                                  parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                                  parentScale.z != 0 ? scale.z / parentScale.z : scale.z});
    }
    // Kept or not, the world values now compose from another chain.
    transform_.Turned();
    // Comes last, so that callbacks see the new parent, scene and placement.
    if (ActiveInHierarchy() != before) PropagateActivation(!before);
}

void GameObject::SetSceneRecursive(Scene& scene) {
    scene_ = &scene;
    for (const auto& child : children_) child->SetSceneRecursive(scene);
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const GameObject* next = nullptr;
        // The first child with the segment's name is taken and the search does not come back to
        // try a namesake. "A/B" looks for A here, then for B under that A.
        for (const auto& child : node->children_) {
            if (child->Name() == name) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves this object, which counts as not found.
    return node == this ? nullptr : const_cast<GameObject*>(node);
}

std::string GameObject::Path() const { return parent_ ? parent_->Path() + "/" + Name() : Name(); }

void GameObject::Attach(std::unique_ptr<Component> component) {
    Engine& engine = Engine::Require();
    component->gameObject_ = this;
    component->transform_ = &transform_;
    // Taken before the move below empties the pointer; it also shows whether Awake destroyed the
    // component.
    Handle<Component> added(component.get());
    components_.push_back(std::move(component));
    NoteStructureChanged();
    engine.Register(*added);
    // On an inactive object awoken_ stays false, and PropagateActivation calls Awake at the first
    // activation.
    if (!ActiveInHierarchy()) return;
    added->awoken_ = true;
    added->Awake();
    if (added && added->enabled_ && !added->enabledCalled_ && ActiveInHierarchy()) {
        added->enabledCalled_ = true;
        Engine::StartDue();
        added->OnEnable();
    }
}

Coroutine GameObject::StartCoroutine(Task task) {
    if (!ActiveInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" + Name() + "' is inactive!");
        return {};
    }
    // Owned by this object, so deactivating it or calling StopAllCoroutines stops the task through
    // StopOwnedBy.
    return Engine::Require().StartCoroutine(std::move(task), Handle<Object>(this));
}

void GameObject::StopAllCoroutines() {
    if (Engine* engine = Engine::Current()) engine->Tasks().StopOwnedBy(*this);
}

}  // namespace host
