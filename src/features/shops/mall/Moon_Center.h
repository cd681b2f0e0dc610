#pragma once

#include "host/scene/Component.h"
#include "host/widgets/Graphic.h"

// The month-card shop's centre panel: the former and the current price with their currency icons,
// which the mall window sets; the panel itself does nothing.
class Moon_Center : public host::Component {
public:
    host::Text* FormerPrice = nullptr;
    host::Text* NowPrice = nullptr;
    host::Image* FormerImage = nullptr;
    host::Image* Now_Image = nullptr;

    void moonCenterChange() {}
};
