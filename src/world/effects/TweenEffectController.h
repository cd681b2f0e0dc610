#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include <glm/vec3.hpp>

#include "host/scene/Component.h"
#include "host/scene/Task.h"
#include "world/characters/CharacterDamageType.h"

namespace host {
class GameObject;
}

// The client-wide runner of delayed actions and of the flying item icons. It lives on an object
// kept across scene loads, made at start-up, so that its actions outlive every scene.
class TweenEffectController : public host::Component {
public:
    // The live controller, or nullptr.
    static TweenEffectController* instance();
    // Makes the kept object with the controller (start-up); the existing one when there is one.
    static TweenEffectController& CreateKept();

    // A task that waits `delaySeconds` of scaled game time, then runs the action once. Start it on
    // the controller (StartCoroutine); 0 runs it in the next frame, never in the calling one.
    static host::Task DelayToInvokeDo(std::function<void()> action, float delaySeconds);
    // The same, started on the live controller; false (and dropped) without one.
    static bool Delay(std::function<void()> action, float delaySeconds);

    // Queues the icon flight of a gained item; dropped while the main screen is hidden.
    void addFlyIconList(std::int32_t itemId);
    void queueFlyIcon();
    void playIconFlyEffect(std::int32_t itemId);

    // Floating numbers of a kind rise, punch or play and fade from the head point; buff floats fly
    // an arc away from it and fade. Each ends destroyed, or back in its pool (the number pool, the
    // buff pool) when it came from there (isCache).
    void doDisplayMove(host::GameObject& display, const glm::vec3& startPos, const glm::vec3& endPos,
                       int type, float time, bool isCache);
    // A number of the newer sheet: critical digits punch, heals rise, the others play the plain
    // damage motion, each over a second.
    void doDisplayMove(host::GameObject& display, const glm::vec3& startPos, const glm::vec3& endPos,
                       CharacterDamageType effectType, CharacterDamageType hpType, bool isCache);
    void doBuffMove(host::GameObject& display, const glm::vec3& startPos, const glm::vec3& endPos, int type,
                    float time, bool isCache);
    static void tweenPlayEnd(host::GameObject* obj);
    static void buffMoveEnd(host::GameObject* obj);

    const std::deque<std::int32_t>& flyIconList() const { return flyIconList_; }
    bool isPlayFlyIcon = false;

    static constexpr float kIconInterval = 0.2f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void playNumber(host::GameObject& display, const glm::vec3& startPos, const glm::vec3& endPos, int type,
                    float time, std::function<void()> finish);

    std::deque<std::int32_t> flyIconList_;
};
