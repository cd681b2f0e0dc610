#pragma once

#include <cstdint>
#include <string>

#include "core/data/TableRecord.h"

// One kind of missed activity reward that can be taken back: the activity it belongs to and the
// token item that a paid take spends (one per take). The server grants the rewards themselves.
struct AwardRetrievePo : TableRecord<AwardRetrievePo> {
    static constexpr StaticDataMapping Mapping{"AwardRetrieve"};

#define AWARD_RETRIEVE_PO_COLUMNS(COLUMN)  \
    COLUMN(std::int32_t, systemId)         \
    COLUMN(std::int32_t, minLevel)         \
    COLUMN(std::int32_t, maxLevel)         \
    COLUMN(std::string, freeRetrieveAward) \
    COLUMN(std::string, itemRetrieveAward) \
    COLUMN(std::int32_t, retrieveItem)
    TABLE_COLUMNS(AWARD_RETRIEVE_PO_COLUMNS)
#undef AWARD_RETRIEVE_PO_COLUMNS
};
