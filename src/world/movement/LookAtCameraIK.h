#pragma once

#include <glm/vec3.hpp>

#include "host/anim/Animator.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"

// On the hero's model: turns the head towards a point (the main camera) in the animator's IK pass
// of layer 1, easing in by a tenth of the way each pass, or looks away to the side.
class LookAtCameraIK : public host::Component, public host::AnimatorIkReceiver {
public:
    host::Handle<host::Animator> animator;
    glm::vec3 tempPos{0, 0, 0};
    glm::vec3 startPos{0, 0, 0};
    glm::vec3 lookPos{0, 0, 0};
    // 0 off, 1 looking at a point, 2 looking away.
    int lookState = 0;
    float weight = 0.25f;
    float bodyWeight = 0.1f;
    float headWeight = 2.5f;
    float eyesWeight = 1;
    float clampWeight = 0.5f;

    // A point out of reach (more than 2.3 m beside the spot 2 m ahead) is not looked at: a look
    // already on turns away instead.
    void startLookAtIK(const glm::vec3& point);
    void resumeLookAtIK();
    void stopLookAtIK();
    void OnAnimatorIK(int layerIndex) override;

    static constexpr float FrontDistance = 2;
    static constexpr float Reach = 2.3f;
    static constexpr float AsideYaw = -24;
    static constexpr float AsideHeight = 0.85f;
    static constexpr float Ease = 0.1f;

protected:
    void Start() override;

private:
    // The point 2 m from the character at 24° left of its facing, at head height.
    glm::vec3 asidePoint() const;
};
