#pragma once

#include <glm/vec2.hpp>

#include "host/scene/Component.h"

namespace host {

// The walls of a box centred on its object's origin, `size` wide and high in the object's local x
// and y: the 2D bodies among the object's children stay inside it and bounce off its walls.
class Container2D : public Component {
public:
    glm::vec2 size{100, 100};
};

}  // namespace host
