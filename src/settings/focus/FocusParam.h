#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "host/scene/GameObject.h"

// One monster the focus-monster hint puts the spotlight on.
struct FocusParam {
    // The monster's template id.
    std::int32_t id = 0;
    host::Handle<host::GameObject> obj;
    // Already highlighted.
    bool isDone = false;
    // Where the monster was last seen; the origin until measured.
    glm::vec3 worldPos{0, 0, 0};
    // Seconds to wait before the highlight.
    float delay = 0;
};
