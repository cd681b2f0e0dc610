#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "host/scene/GameObject.h"
#include "host/scene/Object.h"
#include "host/widgets/Selectable.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/CanvasLayerOption.h"
#include "ui/screen/UIManager.h"
#include "ui/view/BaseUIView.h"

// Where a screen opens and how: the manager's four open arguments, named.
struct ScreenPlace {
    CanvasLayerOption layer = CanvasLayerOption::Game;
    bool addToNavigationHistory = false;
    bool playAni = false;
    bool clearStack = false;
};

// Opens the screen at `path` for the mediator `owner` points at. Once the view is up,
// `onLoaded(owner, view)` runs (a member function of the owner or a callable taking both), but
// only when the owner still lives and the view really is a `View`: a mediator removed while its
// screen loads is never touched. While that path is still loading nothing more is asked and the
// answer is false, so a double tap opens once; the manager's own queue is the in-flight flag, so a
// template that fails to load does not leave the screen shut for good. A screen the manager still
// caches is shown again and `onLoaded` runs at once.
template <class View, class Owner, class OnLoaded>
bool OpenScreenFor(const std::weak_ptr<Owner*>& owner, const std::string& path, const ScreenPlace& at,
                   OnLoaded onLoaded) {
    if (UIManager::IsLoadingUI(path)) return false;
    UIManager::ShowUIAsync(path, at.layer, at.addToNavigationHistory, at.playAni, at.clearStack,
                           [owner, onLoaded = std::move(onLoaded)](BaseUIView& shown) mutable {
                               const std::shared_ptr<Owner*> alive = owner.lock();
                               auto* view = dynamic_cast<View*>(&shown);
                               if (alive && *alive && view) std::invoke(onLoaded, **alive, *view);
                           });
    return true;
}

// The same for a mediator that is found again after loading (its `Current()`), nullptr once gone.
template <class View, class Owner, class OnLoaded>
bool OpenScreenFor(Owner* (*find)(), const std::string& path, const ScreenPlace& at, OnLoaded onLoaded) {
    if (UIManager::IsLoadingUI(path)) return false;
    UIManager::ShowUIAsync(path, at.layer, at.addToNavigationHistory, at.playAni, at.clearStack,
                           [find, onLoaded = std::move(onLoaded)](BaseUIView& shown) mutable {
                               Owner* alive = find();
                               auto* view = dynamic_cast<View*>(&shown);
                               if (alive && view) std::invoke(onLoaded, *alive, *view);
                           });
    return true;
}

// The same, reusing the view the owner already has open: when `open` is set, `onLoaded` runs with
// it at once and the manager neither loads nor opens anything (no navigation step, no announcement).
template <class View, class Owner, class OnLoaded>
bool OpenScreenFor(const std::weak_ptr<Owner*>& owner, View* open, const std::string& path,
                   const ScreenPlace& at, OnLoaded onLoaded) {
    if (open) {
        const std::shared_ptr<Owner*> alive = owner.lock();
        if (alive && *alive) std::invoke(onLoaded, **alive, *open);
        return true;
    }
    return OpenScreenFor<View>(owner, path, at, std::move(onLoaded));
}

// The mediator's own `self_` serves as well as a weak pointer taken from it.
template <class View, class Owner, class OnLoaded>
bool OpenScreenFor(const std::shared_ptr<Owner*>& owner, const std::string& path, const ScreenPlace& at,
                   OnLoaded onLoaded) {
    return OpenScreenFor<View>(std::weak_ptr<Owner*>(owner), path, at, std::move(onLoaded));
}
template <class View, class Owner, class OnLoaded>
bool OpenScreenFor(const std::shared_ptr<Owner*>& owner, View* open, const std::string& path,
                   const ScreenPlace& at, OnLoaded onLoaded) {
    return OpenScreenFor<View>(std::weak_ptr<Owner*>(owner), open, path, at, std::move(onLoaded));
}

namespace screen_detail {
inline host::GameObject* ObjectOf(host::GameObject* object) { return object; }
template <class Control>
host::GameObject* ObjectOf(Control* control) {
    return control ? &control->GetGameObject() : nullptr;
}
template <class Control>
host::GameObject* ObjectOf(const host::Handle<Control>& control) {
    return ObjectOf(control.Get());
}

// A click action that runs only while its owner lives.
template <class Owner, class Action>
std::function<void()> Guarded(const std::weak_ptr<Owner*>& owner, Action action) {
    return [owner, action = std::move(action)]() mutable {
        const std::shared_ptr<Owner*> alive = owner.lock();
        if (alive && *alive) std::invoke(action, **alive);
    };
}
template <class Owner, class Action>
std::function<void()> Guarded(const std::shared_ptr<Owner*>& owner, Action action) {
    return Guarded(std::weak_ptr<Owner*>(owner), std::move(action));
}
template <class Owner, class Action>
std::function<void()> Guarded(const host::Handle<Owner>& owner, Action action) {
    return [owner, action = std::move(action)]() mutable {
        if (Owner* alive = owner.Get()) std::invoke(action, *alive);
    };
}
}  // namespace screen_detail

// Clicking `control` (a widget, its object or a handle to either) runs `action` on the owner (a
// member function or a callable taking the owner) while the owner lives: a mediator through its
// weak pointer, a view or cell through its handle. The click goes through the object's one click
// listener, which plays the click clip (`sound` when named); an earlier binding is replaced, so a
// screen bound again on every open still runs its action once. A control that is gone is skipped.
template <class Control, class OwnerRef, class Action>
void BindClick(const Control& control, const OwnerRef& owner, Action action, const char* sound = nullptr) {
    host::GameObject* object = screen_detail::ObjectOf(control);
    if (!object) return;
    PointerClickListener& listener = PointerClickListener::Get(*object);
    if (sound) listener.ui_sound = sound;
    listener.onClick = [run = screen_detail::Guarded(owner, std::move(action))](host::GameObject*) { run(); };
}

// The same through the button's own click event, for the screens whose buttons answer there (no
// click clip): the listeners earlier bindings added are removed first.
template <class OwnerRef, class Action>
void BindButton(host::Button* button, const OwnerRef& owner, Action action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(screen_detail::Guarded(owner, std::move(action)));
}
template <class OwnerRef, class Action>
void BindButton(const host::Handle<host::Button>& button, const OwnerRef& owner, Action action) {
    BindButton(button.Get(), owner, std::move(action));
}
