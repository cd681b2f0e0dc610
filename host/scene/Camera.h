#pragma once

#include <vector>

#include "host/scene/Component.h"

namespace host {

// A view into the 3D scene. No pixels: it keeps what a renderer would read (the projection, the
// draw order among cameras) and whether it draws at all, which is the component's enabled flag on
// an active object. Screens switch a scene's own camera on and off with SetEnabled.
class Camera : public Component {
public:
    ~Camera() override;

    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // Cameras draw from the lowest depth up.
    float depth = 0;

    // Every camera that draws now (enabled on an active object), lowest depth first, then in the
    // order they started drawing.
    static std::vector<Camera*> AllCameras();
    // The first of AllCameras, or nullptr.
    static Camera* Main();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace host
