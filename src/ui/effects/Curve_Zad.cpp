/*
 * Samples the curve at even steps across the rectangle, turns each pair of neighbouring points
 * into a quad as thick as the line, and then stitches the quads together. With fewer than two keys
 * or no RectTransform the mesh stays empty.
 */
#include "ui/effects/Curve_Zad.h"

#include <cmath>
#include <string>
#include <vector>

#include "host/log/Log.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"

void Curve_Zad::OnPopulateMesh(host::VertexHelper& mesh) {
    mesh.Clear();
    const auto& keys = m_Curve.keys();
    const auto* rectTransform = GetGameObject().GetComponent<host::RectTransform>();
    if (keys.size() >= 2 && rectTransform) {
        const host::Rect rect = rectTransform->LocalRect();
        const float width = rect.size.x;
        const float height = rect.size.y;
        const float pivotY = rectTransform->Pivot().y;
        auto at = [&](float time) {
            // Time 0 to 1 spans the width, and a value equal to the pivot lies at y = 0. With a
            // pivot of 0.5 and a height of 100, value 0 gives -50 and value 1 gives 50.
            return glm::vec2{rect.min.x + time * width, (m_Curve.Evaluate(time) - pivotY) * height};
        };
        const float startX = rect.min.x + keys.front().time * width;
        const float endX = rect.min.x + keys.back().time * width;
        // A step below one unit of x would never end.
        const float step = static_cast<float>(Acc > 0 ? Acc : 1);
        std::vector<glm::vec2> points;
        // The width test guards the division; a zero width leaves one point and so no quad.
        for (float x = startX; x < endX && width != 0; x += step)
            points.push_back(at((x - rect.min.x) / width));
        // The steps stop short of the end, so the last key is added by itself.
        points.push_back(at(keys.back().time));
        const glm::u8vec4 colour{static_cast<uint8_t>(std::lround(color.r * 255)),
                                 static_cast<uint8_t>(std::lround(color.g * 255)),
                                 static_cast<uint8_t>(std::lround(color.b * 255)),
                                 static_cast<uint8_t>(std::lround(color.a * 255))};
        const float half = m_LineWidth / 2;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const glm::vec2 from = points[i];
            const glm::vec2 to = points[i + 1];
            const glm::vec2 along = to - from;
            const float length = std::sqrt(along.x * along.x + along.y * along.y);
            // At right angles to the segment and half the line width long: from (0, 0) to (3, 4)
            // with width 2 it is (-0.8, 0.6). Coinciding points have no direction and get a
            // vertical offset instead of a division by zero.
            const glm::vec2 normal =
                length > 0 ? glm::vec2{-along.y, along.x} / length * half : glm::vec2{0, half};
            const host::UIVertex quad[4] = {{{from - normal, 0}, {0, 0}, colour},
                                            {{from + normal, 0}, {0, 1}, colour},
                                            {{to + normal, 0}, {1, 1}, colour},
                                            {{to - normal, 0}, {1, 0}, colour}};
            mesh.AddUIVertexQuad(quad);
        }
        // Consecutive quads share two joining triangles, so the band has no gaps at its bends.
        const int quads = mesh.currentVertCount() / 4;
        // Quad q starts at vertex q * 4; the loop ends one early because each quad is joined to
        // its successor.
        for (int q = 0; q + 1 < quads; ++q) {
            const int i = q * 4;
            mesh.AddTriangle(i + 1, i + 2, i + 4);
            mesh.AddTriangle(i + 1, i + 2, i + 7);
        }
    }
    host::Log::Info("PopulateMesh..." + std::to_string(mesh.currentVertCount()));
}
