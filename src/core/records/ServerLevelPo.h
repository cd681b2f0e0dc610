#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/data/DataFields.h"

// Server level by days since the server opened.
struct ServerLevelPo : public DataModel {
    static constexpr StaticDataMapping Mapping{"ServerLevel"};
    static const DataFields<ServerLevelPo>& Fields();
    // The table text parsed, then Load() on every record in order.
    static std::vector<ServerLevelPo> XmlParse(const std::string& text);

    std::int32_t day = 0;
    std::int32_t level = 0;
    std::int32_t expUp = 0;
};
