#pragma once

#include <glm/glm.hpp>

#include "host/scene/Component.h"

enum class UIMoveType { UP = 1, DOWN = 2, LEFT = 3, RIGHT = 4 };

// A block of the main screen that slides off an edge and back.
class UITransitionAnim : public host::Component {
public:
    // The block's local position when its object was created.
    glm::vec3 startPos{0, 0, 0};

    // Only while active in the scene: slides by speed x sec over sec seconds. needFade is not used.
    void hide(UIMoveType type, float speed, bool needFade, float sec);
    // Slides back to startPos over 0.5 s, unless the block was created at the origin.
    void reset(bool needFade);

protected:
    void Awake() override;
};

// The gesture package's switch for gestures that start over screen elements. Nothing in the
// client calls it.
class UICompatibility : public host::Component {
public:
    void SetCompatibility(bool value);
};
