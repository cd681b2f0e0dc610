#include "ui/effects/TextSpace.h"

#include <vector>

void TextSpace::ModifyMesh(host::VertexHelper& mesh) {
    if (!IsActiveAndEnabled() || mesh.currentVertCount() == 0) return;
    std::vector<host::UIVertex> stream = mesh.TriangleStream();
    const size_t characters = stream.size() / 6;
    if (characters < 2) return;
    for (size_t k = 1; k < characters; ++k) {
        const float shift = static_cast<float>(k) * _textSpacing;
        for (size_t v = 0; v < 6; ++v) stream[k * 6 + v].position.x += shift;
        // Stream vertices 0, 1, 2 and 4 of a character are its quad's vertices 0, 1, 2 and 3.
        const int quad = static_cast<int>(k * 4);
        if (quad + 3 >= mesh.currentVertCount()) break;
        mesh.SetVertex(quad + 0, stream[k * 6 + 0]);
        mesh.SetVertex(quad + 1, stream[k * 6 + 1]);
        mesh.SetVertex(quad + 2, stream[k * 6 + 2]);
        mesh.SetVertex(quad + 3, stream[k * 6 + 4]);
    }
}
