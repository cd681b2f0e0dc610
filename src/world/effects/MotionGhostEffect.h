#pragma once

#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Renderer.h"
#include "world/effects/MotionGhost.h"

class Character;
class Timer;

// Leaves after-images of a character: every `delay` seconds of the fixed-step clock it bakes the
// body in its current pose into a copy at the top of the scene, tints it and lets it fade. The
// timer is made when the component starts, one frame after it is added.
class MotionGhostEffect : public host::Component {
public:
    static constexpr const char* NAME = "MotionGhostEffect";
    // How long a ghost fades at the end of its life.
    static constexpr float kFadeTime = 1.5f;

    host::Material material;
    // 0 draws nothing at start.
    float delay = 0;
    std::vector<MotionGhost> _motionGhosts;
    std::shared_ptr<Timer> _timer;
    host::Handle<Character> _me;
    glm::vec4 defaultColor{0, 0, 1, 1};
    float showTime = 0.1f;

    void setCharacter(Character& character);
    // A delay above 0 replaces the stored one; a running timer restarts with the stored delay.
    void play(float newDelay);
    // No new ghosts; the live ones finish their life.
    void stop();
    // One ghost now.
    void draw(float duration, float fadeTime, const glm::vec4& color);
    // Takes the timer off the timer controller.
    void destroy();
    // A timer exists and runs.
    bool drawing() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void onTimer();
};
