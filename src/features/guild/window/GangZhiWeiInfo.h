#pragma once

#include <cstdint>

#include "host/scene/Component.h"

namespace host {
class Button;
class Image;
}  // namespace host

// A position cell of the appointment panel: the position it gives, its highlight and click area.
class GangZhiWeiInfo : public host::Component {
public:
    std::int32_t id = 0;
    host::Image* img_selected = nullptr;
    host::Button* btn_onClick = nullptr;

    // Finds the cell's widgets below its object, making those the object lacks.
    void Build();
};
