#pragma once

#include <vector>

#include "host/scene/Object.h"
#include "host/scene/Renderer.h"

namespace host {
class GameObject;
}

// One after-image of a character: its object, the renderers that draw it (each with its own copy
// of the ghost material), the seconds of life left and the seconds of fading at the end of it.
class MotionGhost {
public:
    MotionGhost(host::GameObject& object, const host::Material& material, float duration, float fadeTime);

    host::Handle<host::GameObject> m_SceneObject;
    // The renderers whose first (and only) material is this ghost's own copy.
    std::vector<host::Handle<host::Renderer>> m_Materials;
    float m_FadeTime = 0;
    float m_Time = 0;

    void destroy();
};
