#pragma once

#include <glm/glm.hpp>

#include "host/scene/Component.h"
#include "ui/press/IDefaultCellScale.h"

// An item cell of the bag and the item lists; so far only its normal scale, which the press effect
// shrinks from and restores.
class ItemCellView : public host::Component, public IDefaultCellScale {
public:
    glm::vec2 defaultCellScale{1, 1};

    glm::vec2 DefaultCellScale() const override { return defaultCellScale; }
};
