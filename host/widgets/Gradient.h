#pragma once

#include <glm/vec4.hpp>

#include "host/scene/Component.h"

namespace host {

// A two-colour vertical gradient over the graphic on the same object (a text's glyphs, an
// image): the top colour blends into the bottom one, each with its own alpha, multiplied with the
// graphic's own colour by a renderer. Only the state is kept.
class Gradient : public Component {
public:
    glm::vec4 topColor{1, 1, 1, 1};
    glm::vec4 bottomColor{1, 1, 1, 1};

    // Both colours' alpha at once, from 0 to 255 as art tools write it.
    void SetAlpha(int alpha255) {
        const float alpha = static_cast<float>(alpha255) / 255.0f;
        topColor.a = alpha;
        bottomColor.a = alpha;
    }
};

}  // namespace host
