/*
 * Builds the disc's mesh on each populate call: a walk round the rim yields one quad per step,
 * whose corners then get texture coordinates from their positions and bytes from the widget's
 * colour. Only the segment count is kept between calls, so changing it has to mark the vertices
 * dirty.
 */
#include "ui/widget/CircleImage.h"

#include <cmath>

#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"

void CircleImage::setSegments(int32_t value) {
    if (value == segments_) return;
    segments_ = value;
    SetVerticesDirty();
}

void CircleImage::OnPopulateMesh(host::VertexHelper& mesh) {
    const auto* rect = GetGameObject().GetComponent<host::RectTransform>();
    const glm::vec2 size = rect ? rect->Size() : glm::vec2{0, 0};
    const float pivotX = rect ? rect->Pivot().x : 0.5f;
    mesh.Clear();
    const host::Sprite& shown = !overrideSprite.IsNone() ? overrideSprite : sprite;
    const glm::vec4 uv = shown.IsNone() ? glm::vec4{0, 0, 0, 0} : shown.innerUV;
    // The mesh is already cleared here, so a negative count draws nothing.
    if (segments_ < 0) return;
    // The minus sign starts the rim on the left edge: width 100 with pivot 0.5 gives -50, so angle
    // 0 lands on (-50, 0). Height plays no part.
    const float radius = -(pivotX * size.x);
    // One float step, accumulated: the last rim point comes back to the first only up to the
    // float error of the sum, as the fan always did.
    const float step = 2 * static_cast<float>(M_PI) / static_cast<float>(segments_);
    float angle = 0;
    glm::vec2 previous{0, 0};
    // The inclusive bound makes 37 quads for 36 segments. The first runs from the pivot to the rim
    // and has no area; it only seeds the previous point.
    for (int32_t i = 0; i <= segments_; ++i) {
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        const glm::vec2 rim{radius * c, radius * s};
        const glm::vec2 points[4] = {previous, rim, {0, 0}, {0, 0}};
        previous = rim;
        StepThroughPointsAndFill(mesh, points, uv, size);
        angle += step;
    }
}

void CircleImage::StepThroughPointsAndFill(host::VertexHelper& mesh, const glm::vec2 (&points)[4],
                                           const glm::vec4& uv, glm::vec2 size) const {
    const float du = uv.z - uv.x;
    const float dv = uv.w - uv.y;
    glm::vec2 uvs[4];
    for (int i = 0; i < 4; ++i) {
        // A zero-sized rectangle would divide by zero: its points all sit on the pivot.
        const float fx = size.x != 0 ? points[i].x / size.x : 0;
        const float fy = size.y != 0 ? points[i].y / size.y : 0;
        // The pivot maps to the middle of the inner rectangle, and an offset of half the width to
        // its edge.
        uvs[i] = {uv.x + du * (0.5f + fx), uv.y + dv * (0.5f + fy)};
    }
    SetVbo(mesh, points, uvs);
}

void CircleImage::SetVbo(host::VertexHelper& mesh, const glm::vec2 (&points)[4], const glm::vec2 (&uvs)[4]) const {
    // Adding 0.5 before the cast truncates rounds to the nearest byte: 0.5 becomes 127.5, then
    // 128.
    const glm::vec4 c = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    const glm::u8vec4 bytes{static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b),
                            static_cast<uint8_t>(c.a)};
    host::UIVertex quad[4];
    for (int i = 0; i < 4; ++i) quad[i] = {{points[i].x, points[i].y, 0}, uvs[i], bytes};
    mesh.AddUIVertexQuad(quad);
}
