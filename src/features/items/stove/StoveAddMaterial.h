#pragma once

#include <cstdint>
#include <functional>

#include "host/scene/Component.h"

// The click area of one material slot: a click hands the slot's item id to its action.
class StoveAddMaterial : public host::Component {
public:
    std::int32_t itemID = 0;
    std::function<void(std::int32_t)> onClick;

    void setId(std::int32_t id) { itemID = id; }
    // What a click on the area does.
    void Click();

protected:
    void Start() override;
};
