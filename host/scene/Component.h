#pragma once

#include <string>
#include <type_traits>

#include "host/scene/Object.h"
#include "host/scene/Task.h"

namespace host {

class GameObject;
class ObjectCopies;
class Transform;

// A behaviour attached to a game object. The engine calls the lifecycle operations on the main
// thread:
// - Awake once, when the object is first active in its hierarchy (at once for an object that is);
// - OnEnable each time the component becomes enabled and active, OnDisable each time it stops being;
// - Start once, before the first Update that reaches it;
// - FixedUpdate per fixed step, Update per frame, LateUpdate after every Update and the tasks;
// - OnDestroy once, when it is destroyed (after OnDisable), for components that had woken.
// A component is owned by its game object; hold a Handle to keep a reference.
class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *gameObject_; }
    // False while the component's own constructor runs: it joins its object after.
    bool HasGameObject() const { return gameObject_ != nullptr; }
    const std::string& Name() const override;
    void SetName(std::string name) override;
    // Kept beside the object: the frame's passes ask for it many times a component.
    Transform& GetTransform() const { return *transform_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    // Whether OnDestroy was delivered: the lookups of GameObject pass such a component over.
    bool DestroyDelivered() const { return destroyed_; }

    // Starts a task owned by this component: it runs at once up to its first wait and stops when this
    // component is destroyed or its object is deactivated. On an inactive object the task is not
    // started: the error is logged and the returned id is none.
    Coroutine StartCoroutine(Task task);
    void StopCoroutine(Coroutine coroutine);
    void StopAllCoroutines();

    // Application events, delivered to every live component.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // What a copy of its object (GameObject::Instantiate) makes of it: a component that can be
    // copied adds its like to `object` with its settings and answers it; one that answers nullptr
    // is left out of the copy. Listeners and tasks added in code are never copied.
    virtual Component* CopyTo(GameObject& object) const;
    // Once the whole tree is copied, the copy points the references it took over at their copies.
    virtual void RetargetCopy(const ObjectCopies& copies) { (void)copies; }

private:
    friend class GameObject;
    friend class Engine;

    // The per-step passes a class overrides: the engine calls only those, so the many components
    // that never override FixedUpdate, Update or LateUpdate cost nothing per frame. A class whose
    // override cannot be seen from here (declared private) counts as overriding.
    enum Pass : unsigned char { kFixedPass = 1, kUpdatePass = 2, kLatePass = 4, kEveryPass = 7 };
    template <class T>
    static constexpr unsigned char PassesOf() {
        using Own = void (Component::*)();
        unsigned char passes = 0;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Own>; })
            passes |= kFixedPass;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Own>; })
            passes |= kUpdatePass;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Own>; })
            passes |= kLatePass;
        return passes;
    }

    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // its object's
    unsigned char passes_ = kEveryPass;
    unsigned long long order_ = 0;  // registration order, which the passes keep
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable delivered, OnDisable not yet
    bool started_ = false;
    bool destroyed_ = false;  // OnDestroy delivered
};

}  // namespace host
