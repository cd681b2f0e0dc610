#pragma once

#include <glm/vec4.hpp>

namespace host {

// Scene-wide lighting switches of the engine (one object, Engine::Render()). Only the ambient
// light is kept: where it comes from and, for a flat ambient, its colour.
class RenderSettings {
public:
    enum class AmbientMode { Skybox, Flat };

    AmbientMode AmbientSource() const { return mode_; }
    // The flat colour; kept (not used) while the light comes from the sky.
    const glm::vec4& AmbientLight() const { return light_; }

    void SetAmbientFromSky() { mode_ = AmbientMode::Skybox; }
    // Components of a colour are clamped to 0..1; a colour with a non-finite component changes
    // nothing.
    void SetAmbientFlat(const glm::vec4& colour);
    // The global fog switch.
    bool fog = true;

private:
    AmbientMode mode_ = AmbientMode::Skybox;
    glm::vec4 light_{0.2f, 0.2f, 0.2f, 1};
};

}  // namespace host
