#pragma once

#include <string>

#include "core/data/TableRecord.h"

// One city of a province, for the lists of the player's place.
struct CitysPo : TableRecord<CitysPo> {
    static constexpr StaticDataMapping Mapping{"CitysPo"};

#define CITYS_PO_COLUMNS(COLUMN)  \
    COLUMN(std::string, province) \
    COLUMN(std::string, city)
    TABLE_COLUMNS(CITYS_PO_COLUMNS)
#undef CITYS_PO_COLUMNS
};
