#pragma once

#include <string>

#include "core/data/TableRecord.h"

// One line the loading screen shows under its bar while it waits.
struct TipLoadingPo : TableRecord<TipLoadingPo> {
    static constexpr StaticDataMapping Mapping{"TipLoading"};

#define TIP_LOADING_PO_COLUMNS(COLUMN) COLUMN(std::string, tip)
    TABLE_COLUMNS(TIP_LOADING_PO_COLUMNS)
#undef TIP_LOADING_PO_COLUMNS
};
