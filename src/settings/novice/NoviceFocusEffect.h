#pragma once

#include <array>
#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class Canvas;
class GameObject;
}  // namespace host
class GuideHighlightMask;

// The spotlight on the guide's mask: a circle on the mask's material that starts as large as the
// canvas, shrinks onto the target and then lets the darkening fade out. The material reads the
// circle's centre from "_Center" and its radius from "_Silder", both in the canvas's local units.
class NoviceFocusEffect : public host::Component {
public:
    static constexpr float Diameter = 75.0f;
    static constexpr float FocusTime = 0.5f;
    static constexpr const char* kCenter = "_Center";
    static constexpr const char* kSilder = "_Silder";

    host::Handle<host::Canvas> m_canvas;
    host::Handle<GuideHighlightMask> m_Mask;
    float m_diameter = Diameter;
    float m_current = 0;
    float m_yVelocity = 0;
    std::array<glm::vec3, 4> m_corners{};
    bool m_doFocus = false;
    bool m_doAlpha = false;
    std::function<void()> m_done;

    // Starts a run on the target (an object with a UI rectangle).
    void ResetValue(host::GameObject& target);
    // The world point's x and y in the canvas rectangle's local units (its centre at 0, 0).
    static glm::vec2 WorldToCanvasPos(const host::Canvas& canvas, const glm::vec3& world);
    // Critically damped smoothing towards the target, as the shrink uses it.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

    void Awake() override;
    void Update() override;

private:
    void TakeParts();
};
