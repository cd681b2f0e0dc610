#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
}

// One spark of the main-line progress bar: it flies its target from the start point to the end
// point (local positions under one parent) along a shallow arc around a centre set far off the
// two points, in speedScale seconds, then reports its arrival.
class MoveCurveScript : public host::Component {
public:
    std::function<void()> OnMoveEnd;
    host::Handle<host::GameObject> m_Start;
    host::Handle<host::GameObject> m_End;
    host::Handle<host::GameObject> m_Target;
    glm::vec3 m_Vec3{10, -2000, 10};
    float speedScale = 0.6f;
    float passedSecond = 0;
    bool running = false;

    void Begin();
    void End();

protected:
    void Start() override;
    void Update() override;
};
