#pragma once

#include <cstdint>

#include "host/scene/Component.h"
#include "host/scene/Renderer.h"

namespace host {

// Throws a material onto the surfaces below it (a blob or projected shadow): its frustum and the
// layers it leaves alone. No pixels.
class Projector : public Component {
public:
    Material material;
    bool orthographic = false;
    float orthographicSize = 2;
    float aspectRatio = 1;
    float fieldOfView = 60;
    float nearClipPlane = 0.1f;
    float farClipPlane = 100;
    // One bit per layer (Layers::GetMask) that the projection does not fall on.
    std::uint32_t ignoreLayers = 0;
};

}  // namespace host
