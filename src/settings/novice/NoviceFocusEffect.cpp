/*
 * Runs a two-phase animation on the mask's material and colour. ResetValue measures the target and
 * the canvas, sets the starting radius and raises m_doFocus; Update then shrinks the radius,
 * switches to m_doAlpha, fades the colour and finally calls m_done. m_current is shared by both
 * phases: a radius during the shrink, the alpha during the fade.
 */
#include "settings/novice/NoviceFocusEffect.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/RectTransform.h"
#include "settings/novice/GuideHighlightMask.h"

namespace {

// The shrink ends once the circle is this close to its final radius.
constexpr float kShrinkMargin = 10.0f;
// Taken off once per Update, not per second: from 0.5 the fade lasts about ten frames, whatever
// their length.
constexpr float kFadeStep = 0.05f;
constexpr float kStartAlpha = 0.5f;

}  // namespace

void NoviceFocusEffect::Awake() { TakeParts(); }

void NoviceFocusEffect::TakeParts() {
    // Both handles are looked up only while empty, so Awake and each ResetValue can call this, and
    // parts that were absent earlier are picked up later.
    if (!m_canvas) {
        if (host::GameObject* layers = host::GameObject::Find("CanvasLayers"))
            m_canvas = layers->GetComponent<host::Canvas>();
    }
    if (!m_Mask) m_Mask = GetGameObject().GetComponent<GuideHighlightMask>();
}

glm::vec2 NoviceFocusEffect::WorldToCanvasPos(const host::Canvas& canvas, const glm::vec3& world) {
    const host::RectTransform* rect = canvas.GetGameObject().GetComponent<host::RectTransform>();
    // Without a rectangle there is no centre to subtract, so the world coordinates are returned
    // unchanged.
    if (!rect) return glm::vec2(world);
    return glm::vec2(world) - rect->WorldRect().center();
}

float NoviceFocusEffect::SmoothDamp(float current, float target, float& velocity, float smoothTime,
                                    float deltaTime) {
    // The floor keeps the division below from dividing by zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A polynomial approximation of exp(-x), which avoids calling the exponential each frame.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = deltaTime > 0 ? (output - target) / deltaTime : 0;
    }
    return output;
}

void NoviceFocusEffect::ResetValue(host::GameObject& target) {
    TakeParts();
    // The shrink is stopped first, so the early return below leaves no new one running when the
    // mask or the target's rectangle is missing.
    m_doFocus = false;
    m_diameter = Diameter;
    GuideHighlightMask* mask = m_Mask.Get();
    const host::Canvas* canvas = m_canvas.Get();
    const host::RectTransform* rect = target.GetComponent<host::RectTransform>();
    if (!mask || !rect) return;
    m_corners = rect->GetWorldCorners();
    // Corners 0 and 2 differ in x and corners 0 and 1 in y, so their averages give the middle of
    // the rectangle.
    const glm::vec3 middle((m_corners[0].x + m_corners[2].x) / 2, (m_corners[0].y + m_corners[1].y) / 2, 0);
    const glm::vec2 centre = canvas ? WorldToCanvasPos(*canvas, middle) : glm::vec2(middle);
    mask->color = glm::vec4(0, 0, 0, kStartAlpha);
    mask->material.colors[kCenter] = glm::vec4(centre.x, centre.y, 0, 0);
    if (canvas) {
        if (const auto* canvasRect = canvas->GetGameObject().GetComponent<host::RectTransform>()) {
            m_corners = canvasRect->GetWorldCorners();
            // The farthest canvas corner sets the radius, so the circle covers the whole canvas
            // even for a target near an edge. The maximum also includes what m_current already
            // holds.
            for (const glm::vec3& corner : m_corners)
                m_current = std::max(m_current, glm::distance(WorldToCanvasPos(*canvas, corner), centre));
        } else {
            // A canvas without a rectangle spans its reference size around its centre.
            const glm::vec2 half = canvas->ReferenceSize() * 0.5f;
            for (const glm::vec2 corner : {glm::vec2(-half.x, -half.y), glm::vec2(-half.x, half.y),
                                           glm::vec2(half.x, half.y), glm::vec2(half.x, -half.y)})
                m_current = std::max(m_current, glm::distance(corner, centre));
        }
    }
    mask->material.floats[kSilder] = m_current;
    m_doFocus = true;
}

void NoviceFocusEffect::Update() {
    GuideHighlightMask* mask = m_Mask.Get();
    if (!mask) return;
    if (m_doFocus) {
        const float dt = static_cast<float>(host::Engine::Require().Time().deltaTime);
        const float next = SmoothDamp(m_current, m_diameter, m_yVelocity, FocusTime, dt);
        // With a final radius of 75 the shrink ends at 85 or less; smoothing slows near its
        // target, so waiting for exactly 75 would drag on.
        if (m_current > m_diameter + kShrinkMargin) {
            m_current = next;
            mask->material.floats[kSilder] = m_current;
        } else {
            m_doFocus = false;
            m_doAlpha = true;
        }
    }
    // A separate test, not an else, so the fade begins in the same Update that ends the shrink.
    if (m_doAlpha) {
        const float alpha = mask->color.a - kFadeStep;
        m_current = alpha;
        if (alpha >= 0) {
            mask->color = glm::vec4(0, 0, 0, alpha);
        } else {
            m_current = 0;
            mask->color = glm::vec4(0, 0, 0, 0);
            m_doFocus = false;
            m_doAlpha = false;
            // Called last, after the flags are down, so that a callback starting a new run does
            // not have its state overwritten here.
            if (m_done) m_done();
        }
    }
}
