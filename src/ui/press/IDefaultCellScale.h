#pragma once

#include <glm/glm.hpp>

// A cell with a normal scale of its own (the item cells): pressing shrinks it from that scale
// rather than to a fixed one.
class IDefaultCellScale {
public:
    virtual ~IDefaultCellScale() = default;
    virtual glm::vec2 DefaultCellScale() const = 0;
};
