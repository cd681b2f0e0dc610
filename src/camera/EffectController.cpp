/*
 * Starts effect objects and arranges their end, both for objects already in the scene and for
 * copies loaded through SceneObjectFactory. The loading methods finish in a callback, which holds
 * handles and tests them, since the parent or the player may be gone by then. A copy is placed
 * before it is played, and playEffect then works out its running time and schedules its
 * destruction if asked to. The one player is found through a global pointer that Awake sets and
 * OnDestroy clears.
 */
#include "camera/EffectController.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "host/anim/Animator.h"
#include "host/anim/LegacyAnimation.h"
#include "host/fx/ParticleSystem.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Task.h"
#include "host/scene/Transform.h"
#include "world/scene/SceneController.h"
#include "world/scene/SceneObjectFactory.h"

namespace {

EffectController* gInstance = nullptr;

// Text of nothing but whitespace gives an empty string, which is how the callers recognise a blank
// name; the name they pass on to the loader is the untrimmed one. For " fx " the first kept index
// is 1 and the last is 2, so two characters are taken.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The decimal a float time was written as, so that 1.0f / 3 waits the frame that reaches it.
double DecimalSeconds(float seconds) {
    char text[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float. So
    // 0.1f becomes "0.1" and then the double 0.1, where plain widening would give about
    // 0.1000000015.
    const auto written = std::to_chars(text, text + sizeof text, seconds);
    // Begins as the widened float, which from_chars leaves untouched if it cannot parse the text.
    double value = seconds;
    std::from_chars(text, written.ptr, value);
    return value;
}

// Runs on the effect itself, so that it ends with the effect when something else destroys it first.
host::Task DestroyAfter(host::Handle<host::GameObject> effect, double seconds) {
    co_await host::WaitForSeconds{seconds};
    if (effect) host::Engine::Destroy(*effect);
}

}  // namespace

EffectController* EffectController::instance() { return gInstance; }

EffectController& EffectController::CreateKept() {
    if (gInstance) return *gInstance;
    host::GameObject& object = host::GameObject::Create("EffectController");
    host::Engine::Require().Scenes().DontDestroyOnLoad(object);
    // The global pointer is set by the new component's Awake, not here, so a later call finds the
    // player once that has run.
    return object.AddComponent<EffectController>();
}

void EffectController::Awake() { gInstance = this; }

void EffectController::OnDestroy() {
    // Only the registered player clears the pointer, so the end of an older one does not
    // unregister its successor.
    if (gInstance == this) gInstance = nullptr;
}

void EffectController::playEffect(host::GameObject* effect, bool isClearEffect, float speed) {
    if (!effect) return;
    float time = 0;
    for (host::ParticleSystem* system : effect->GetComponentsInChildren<host::ParticleSystem>()) {
        system->Play();
        // The longest system decides: a delay of 0.5 and a lifetime of 1.5 at speed 2 give 1
        // second. The speed is a divisor here, so it must be above zero.
        time = std::max(time, (system->startDelay + system->startLifetime) / speed);
    }
    for (host::Animator* animator : effect->GetComponentsInChildren<host::Animator>()) {
        animator->speed = speed;
        animator->Advance(0);
    }
    for (host::LegacyAnimation* animation : effect->GetComponentsInChildren<host::LegacyAnimation>())
        animation->Play();
    if (isClearEffect) {
        // The time comes from particle systems alone, so with the clear flag an effect made only
        // of animators is destroyed at once.
        if (time <= 0) {
            host::Engine::Destroy(*effect);
        } else {
            host::Handle<host::GameObject> handle(effect);
            host::Engine::Require().StartCoroutine(DestroyAfter(handle, DecimalSeconds(time)),
                                                   host::Handle<host::Object>(effect));
        }
    } else {
        stopEffect(effect, time);
    }
}

void EffectController::playEffect(const std::string& folderPath, const std::string& fileName,
                                  host::GameObject* parent, const glm::vec3&, bool, float) {
    if (Trimmed(fileName).empty() || !parent) return;
    if (parent->ChildCount() > 0) {
        // Only the first child is replayed, at normal speed, and the false flag keeps it in place
        // for the next call.
        playEffect(&parent->GetChild(0), false, 1);
        return;
    }
    // Another call for the same parent may be loading too: the first copy to arrive stays.
    Attach(folderPath, fileName, parent, true, false, 1);
}

void EffectController::playUIEffect(const std::string& folderPath, const std::string& fileName,
                                    host::GameObject* parent, const glm::vec3&, bool isClearEffect,
                                    float speed) {
    if (Trimmed(fileName).empty() || !parent) return;
    // With onlyChild false, children already under the parent do not matter, so several copies can
    // hang there side by side.
    Attach(folderPath, fileName, parent, false, isClearEffect, speed);
}

void EffectController::Attach(const std::string& folderPath, const std::string& fileName,
                              host::GameObject* parent, bool onlyChild, bool isClearEffect, float speed) {
    // The callback captures handles instead of raw pointers, because it can test a handle for an
    // object that was destroyed during the load.
    host::Handle<host::GameObject> owner(parent);
    host::Handle<EffectController> self(this);
    SceneObjectFactory::createEffect(
        folderPath, fileName, [owner, self, onlyChild, isClearEffect, speed](host::GameObject& copy) {
            host::GameObject* live = owner.Get();
            // A parent whose destruction is already requested can still be reached through its
            // handle, so the request is tested too. The child count is checked again because a
            // child may have arrived since the call.
            if (!live || live->IsDestroyRequested() || (onlyChild && live->ChildCount() > 0)) {
                host::Engine::Destroy(copy);
                return;
            }
            copy.SetParent(live, false);
            // Set after parenting, since local values are relative to the new parent.
            copy.GetTransform().SetLocalPosition({0, 0, 0});
            // The glm constructor takes w first, so (1, 0, 0, 0) is the identity rotation.
            copy.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
            // If the player is gone, the copy stays under its parent but is neither started nor
            // scheduled for destruction here.
            if (self) self->playEffect(&copy, isClearEffect, speed);
        });
}

void EffectController::playSceneEffect(std::int32_t resId, const glm::vec3& pos, const glm::vec3& rot,
                                       bool isClearEffect, float speed, bool isScene) {
    if (resId == 0) return;
    host::Handle<EffectController> self(this);
    SceneObjectFactory::createEffect(resId,
                                     [self, pos, rot, isClearEffect, speed, isScene](host::GameObject& copy) {
                                         // The copy gets no parent here, so position and rotation
                                         // are given in world terms.
                                         copy.GetTransform().SetPosition(pos);
                                         copy.GetTransform().SetEulerAngles(rot);
                                         if (self) self->playEffect(&copy, isClearEffect, speed);
                                         if (!isScene) return;
                                         // Without a scene controller the copy still plays at its
                                         // position but is not registered with a scene.
                                         if (SceneController* scene = SceneController::instance())
                                             scene->addTransmitEffect(pos, copy);
                                     });
}

host::Coroutine EffectController::delayToInvokeDo(std::function<void()> action, float delaySeconds) {
    // The action and the delay are passed as parameters because a coroutine keeps its parameters
    // in its own frame. Captures would live in the temporary lambda, which is gone once this
    // statement ends, long before the wait is over.
    return StartCoroutine([](std::function<void()> run, double seconds) -> host::Task {
        co_await host::WaitForSeconds{seconds};
        // An empty function is skipped, as calling it would throw.
        if (run) run();
    }(std::move(action), DecimalSeconds(delaySeconds)));
}

void EffectController::stopEffect(host::GameObject*, float) {}

void EffectController::playRoleEffect(std::int32_t resId, host::GameObject* parent, bool isClearEffect,
                                      float speed, float posY) {
    placeRoleEffect(resId, parent, posY, true, isClearEffect, speed);
}

void EffectController::playRoleEffect1(std::int32_t resId, host::GameObject* parent, bool, float,
                                       float posY) {
    // With play false the callback never reaches playEffect, so the last two arguments only fill
    // their places.
    placeRoleEffect(resId, parent, posY, false, false, 1);
}

void EffectController::placeRoleEffect(std::int32_t resId, host::GameObject* parent, float posY, bool play,
                                       bool isClearEffect, float speed) {
    if (resId == 0 || !parent) return;
    host::Handle<host::GameObject> owner(parent);
    host::Handle<EffectController> self(this);
    SceneObjectFactory::createEffect(resId,
                                     [owner, self, posY, play, isClearEffect, speed](host::GameObject& copy) {
                                         host::GameObject* live = owner.Get();
                                         // Unlike Attach, this does not look at existing children,
                                         // so one parent can carry several effects at once.
                                         if (!live || live->IsDestroyRequested()) {
                                             host::Engine::Destroy(copy);
                                             return;
                                         }
                                         copy.SetParent(live, false);
                                         // The height is in the parent's local space, so a parent
                                         // scaled by 2 lifts the copy twice as far in the world.
                                         copy.GetTransform().SetLocalPosition({0, posY, 0});
                                         copy.GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
                                         if (play && self) self->playEffect(&copy, isClearEffect, speed);
                                     });
}
