#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/DataFields.h"

// The gem slots of an equipment position (the id is the position).
struct GemsSlotPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"GemsSlot"};
    static const DataFields<GemsSlotPo>& Fields();
    // The table text parsed, then Load() on every record in order.
    static std::vector<GemsSlotPo> XmlParse(const std::string& text);

    std::string position;
    std::int32_t firstGem = 0;
    std::int32_t secondGem = 0;
    std::int32_t thirdGem = 0;
};
