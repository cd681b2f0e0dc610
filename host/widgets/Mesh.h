#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace host {

// One vertex of a widget's mesh: position in the rectangle's local space (pivot at 0, 0), texture
// coordinate and 8-bit colour.
struct UIVertex {
    glm::vec3 position{0, 0, 0};
    glm::vec2 uv0{0, 0};
    glm::u8vec4 color{255, 255, 255, 255};
};

// Builds a widget's mesh: vertices and the triangles over them.
class VertexHelper {
public:
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    int currentVertCount() const { return static_cast<int>(vertices_.size()); }
    int currentIndexCount() const { return static_cast<int>(indices_.size()); }
    void AddVert(const UIVertex& vertex) { vertices_.push_back(vertex); }
    void AddTriangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }
    // Four vertices as one quad: triangles 0-1-2 and 2-3-0.
    void AddUIVertexQuad(const UIVertex (&quad)[4]) {
        const int start = currentVertCount();
        for (const UIVertex& v : quad) AddVert(v);
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }
    const UIVertex& Vertex(int i) const { return vertices_.at(static_cast<size_t>(i)); }
    void SetVertex(int i, const UIVertex& vertex) { vertices_.at(static_cast<size_t>(i)) = vertex; }
    const std::vector<UIVertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }

    // The triangles unrolled, three vertices each (a text's stream holds six per character).
    std::vector<UIVertex> TriangleStream() const {
        std::vector<UIVertex> stream;
        stream.reserve(indices_.size());
        for (int i : indices_) stream.push_back(vertices_.at(static_cast<size_t>(i)));
        return stream;
    }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

// A component beside a graphic that changes the graphic's mesh after it is built.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& mesh) = 0;
};

}  // namespace host
