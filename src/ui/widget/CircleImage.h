#pragma once

#include <cstdint>

#include "host/widgets/Graphic.h"

// An image cut to a filled disc around its pivot: a fan of wedge quads whose texture coordinates
// map the sprite's inner rectangle onto the disc. The radius is the pivot's distance to the left
// edge.
class CircleImage : public host::Image {
public:
    int32_t segments() const { return segments_; }
    // A new value marks the mesh for rebuilding; the same value does nothing.
    void setSegments(int32_t value);

    const char* Kind() const override { return "CircleImage"; }

protected:
    void OnPopulateMesh(host::VertexHelper& mesh) override;

private:
    void StepThroughPointsAndFill(host::VertexHelper& mesh, const glm::vec2 (&points)[4], const glm::vec4& uv,
                                  glm::vec2 size) const;
    void SetVbo(host::VertexHelper& mesh, const glm::vec2 (&points)[4], const glm::vec2 (&uvs)[4]) const;

    int32_t segments_ = 36;
};
