#pragma once

#include "host/scene/Component.h"
#include "host/widgets/Graphic.h"

// A label of the role's two ingot balances; the gold amount and the image stand left of the jade
// amount by its width.
class Text_Item : public host::Component {
public:
    static constexpr float kGap = 100;

    host::Text* yuanbao = nullptr;
    host::Text* yuanbao_Lock = nullptr;
    host::Image* yuanbao_image = nullptr;

    void PositionChange();
};
