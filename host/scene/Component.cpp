/*
 * Switches a component on and off, names it after its game object and hands its tasks to the
 * engine. SetEnabled delivers OnEnable and OnDisable in pairs through enabledCalled_, the flag the
 * engine's passes read to decide whether to call the component. Tasks go to the engine's scheduler
 * with the component as owner.
 */
#include "host/scene/Component.h"

#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Hierarchy.h"

namespace host {

Component::Component() : Object({}) {}

// What noted a component found by a lookup looks again, and the engine's lists drop its entries.
Component::~Component() {
    NoteHierarchyChanged();
    Engine::SweepDue();
}

const std::string& Component::Name() const { return gameObject_ ? gameObject_->Name() : Object::Name(); }

void Component::SetName(std::string name) {
    if (gameObject_) {
        gameObject_->SetName(std::move(name));
    } else {
        Object::SetName(std::move(name));
    }
}

Component* Component::CopyTo(GameObject& object) const {
    (void)object;
    return nullptr;
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Before the component has woken, or while its object is inactive, only the wish in enabled_
    // is kept. Testing awoken_ first also keeps a call from the constructor, where gameObject_ is
    // still null, from following it.
    if (destroyed_ || !awoken_ || !gameObject_->ActiveInHierarchy()) return;
    if (enabled && !enabledCalled_) {
        enabledCalled_ = true;
        Engine::StartDue();
        OnEnable();
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->ActiveInHierarchy();
}

Coroutine Component::StartCoroutine(Task task) {
    if (!gameObject_->ActiveInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" + Name() + "' is inactive!");
        return {};
    }
    return Engine::Require().StartCoroutine(std::move(task), Handle<Object>(this));
}

void Component::StopCoroutine(Coroutine coroutine) {
    if (Engine* engine = Engine::Current()) engine->StopCoroutine(coroutine);
}

void Component::StopAllCoroutines() {
    if (Engine* engine = Engine::Current()) engine->Tasks().StopOwnedBy(*this);
}

}  // namespace host
