#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <glm/vec3.hpp>

#include "host/scene/Component.h"
#include "host/scene/Task.h"

namespace host {
class GameObject;
}

// The client-wide player of effects: starts the particle systems and animators of an effect object
// and, once its longest particle system has run, destroys it or leaves it in place to be replayed.
// It keeps no pool, so an effect that is not cleared stays, idle, where it is.
class EffectController : public host::Component {
public:
    static constexpr const char* EffectPathFolderOther = "Assets/Kelvast/Effect/other";
    static constexpr const char* EffectPathFolderUI = "Assets/Kelvast/Effect/ui";

    // The live player, or nullptr; callers check before they call.
    static EffectController* instance();
    // Makes the player on an object kept across scene loads; the existing one when there is one.
    static EffectController& CreateKept();

    // Restarts every particle system (active ones), animator and legacy animation in the effect at
    // the speed. The effect lasts as long as its longest particle system: (start delay + start
    // lifetime) / speed. Then it is destroyed when isClearEffect, else left as it is. Nothing for
    // none.
    void playEffect(host::GameObject* effect, bool isClearEffect, float speed);
    // The replaying screen effect: a parent that already holds a child replays that child;
    // otherwise the effect of the folder and file name is loaded, hung under the parent at local
    // zero and played. Such effects stay under their parent for the next call: vec, isClearEffect
    // and speed are not used. A copy whose parent went away or gained a child while it loaded is
    // destroyed; nothing for an empty name or no parent.
    void playEffect(const std::string& folderPath, const std::string& fileName, host::GameObject* parent,
                    const glm::vec3& vec, bool isClearEffect, float speed);
    // A screen effect loaded anew on every call, hung under the parent at local zero and played
    // with the flag and speed; vec is not used. Nothing for an empty name or no parent.
    void playUIEffect(const std::string& folderPath, const std::string& fileName, host::GameObject* parent,
                      const glm::vec3& vec, bool isClearEffect, float speed);
    // An effect of the resource id at a world position and rotation (Euler degrees). With isScene
    // it is the scene's transmit-point effect there, kept by the scene controller. Nothing for id 0.
    void playSceneEffect(std::int32_t resId, const glm::vec3& pos, const glm::vec3& rot, bool isClearEffect,
                         float speed, bool isScene);
    // Runs the action once, delaySeconds of game time from now; it ends with the player.
    host::Coroutine delayToInvokeDo(std::function<void()> action, float delaySeconds);
    // Loads the effect of the resource id and hangs the copy under the parent at (0, posY, 0), no
    // local rotation, then plays it. Nothing for id 0 or no parent; a copy whose parent went away
    // while it loaded is destroyed.
    void playRoleEffect(std::int32_t resId, host::GameObject* parent, bool isClearEffect, float speed,
                        float posY);
    // The same placement, but the copy is neither started nor destroyed by the player: it plays what
    // its template plays by itself. isClearEffect and speed are not used.
    void playRoleEffect1(std::int32_t resId, host::GameObject* parent, bool isClearEffect, float speed,
                         float posY);
    // Hands an effect back to the pool after the time; without a pool (always, here) nothing.
    void stopEffect(host::GameObject* effect, float time);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void placeRoleEffect(std::int32_t resId, host::GameObject* parent, float posY, bool play,
                         bool isClearEffect, float speed);
    // Loads the effect and hangs the copy under the parent at local zero, then plays it; with
    // onlyChild a copy arriving for a parent that holds a child by then is destroyed.
    void Attach(const std::string& folderPath, const std::string& fileName, host::GameObject* parent,
                bool onlyChild, bool isClearEffect, float speed);
};
