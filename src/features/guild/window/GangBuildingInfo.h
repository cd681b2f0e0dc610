#pragma once

#include <cstdint>

#include "host/scene/Component.h"

namespace host {
class Button;
class CanvasGroup;
class Text;
}  // namespace host

// A cell of the building list: the building, its level, its normal and chosen looks.
class GangBuildingInfo : public host::Component {
public:
    std::int32_t id = 0;
    std::int32_t level = 0;
    host::CanvasGroup* gb_normal = nullptr;
    host::CanvasGroup* gb_selected = nullptr;
    host::Text* txt_name = nullptr;
    host::Text* txt_level = nullptr;
    host::Button* btn_click = nullptr;

    // Finds the cell's widgets below its object, making those the object lacks.
    void Build();
};
