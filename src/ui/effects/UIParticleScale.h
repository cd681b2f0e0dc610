#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class CanvasScaler;
class GameObject;
}  // namespace host

// Keeps the particle effects inside a screen at their size relative to the layout on screens wider
// or narrower than the reference resolution.
class UIParticleScale : public host::Component {
public:
    struct ScaleData {
        // The particle system's object (its transform is the one scaled).
        host::Handle<host::GameObject> transform;
        glm::vec3 beginScale{1, 1, 1};
    };

    std::vector<ScaleData> scaleDatas;
    float designScale = 0;  // not used
    float scaleRate = 0;    // not used

    // The screens' scaling component, found once for every instance.
    static host::CanvasScaler* canvasScaler();
    static void ResetForTests();

protected:
    void Awake() override;
    void Start() override;
};
