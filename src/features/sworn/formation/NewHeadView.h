#pragma once

#include <cstdint>

#include "host/scene/Component.h"

// The small head portrait of the sworn and mentorship screens: the career's little head at
// "BG/Pic".
class NewHeadView : public host::Component {
public:
    static constexpr const char* kType = "NewHeadView";

    void showView(std::int32_t clan, std::int32_t gender);
};
