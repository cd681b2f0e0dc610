#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "host/scene/Component.h"
#include "host/tween/Tween.h"

// A full-screen colour over everything (the cutscene fade), drawn by the immediate-mode GUI; it
// removes itself once it has faded clear.
class FadeInOut : public host::Component {
public:
    std::string fadeOutTexture;
    int drawDepth = -1000;
    glm::vec4 color{1, 1, 1, 1};
    float alpha = 1;
    // -1 after fadeIn (and at start), 1 after fadeOut.
    int fadeDir = -1;

    void fadeIn(float time);
    void fadeOut(float time);
    // One GUI pass (the GUI runs it every frame).
    void OnGUI();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void fadeValue(float from, float to, float time);

    int drawer_ = 0;
    host::TweenHandle tween_;
};
