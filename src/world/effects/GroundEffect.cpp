/*
 * Loads an effect and, in the callback that receives it, hangs it under the character as its
 * single dust effect.
 */
#include "world/effects/GroundEffect.h"

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "world/characters/Character.h"
#include "world/scene/SceneObjectFactory.h"

void AttachDustEffect(Character& character, std::int32_t resId, const glm::vec3& localPosition,
                      const glm::vec3& localEuler, std::function<bool(const Character&)> shown) {
    // The effect may arrive after the character has gone, so the callback holds a handle and not
    // the reference.
    host::Handle<Character> self(character);
    SceneObjectFactory::createEffect(
        resId, [self, localPosition, localEuler, shown = std::move(shown)](host::GameObject& effect) {
            if (!self || self->hasDestroyed) {
                host::Engine::Destroy(effect);
                return;
            }
            // The old effect stays until the new one is here; of two overlapping loads the later
            // arrival wins.
            if (self->dustEffect) host::Engine::Destroy(*self->dustEffect);
            effect.SetParent(&self->GetGameObject(), false);
            effect.GetTransform().SetLocalPosition(localPosition);
            effect.GetTransform().SetLocalEulerAngles(localEuler);
            // An empty function means shown, and the test runs on arrival, not at the call.
            effect.SetActive(!shown || shown(*self));
            self->dustEffect = &effect;
        });
}

void AttachGroundEffect(Character& character, std::int32_t resId) {
    AttachDustEffect(character, resId, glm::vec3(0, 0.02f, 0), glm::vec3(-90, 0, 0),
                     [](const Character& me) { return me.visibel; });
}
