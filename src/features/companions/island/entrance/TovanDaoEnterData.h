#pragma once

#include <cstdint>
#include <optional>

#include "features/companions/island/KnightIslandPo.h"

// How the island entrance was opened: every opener goes to practise (`Go`); `Select` picks a
// chamber for the island map and has no opener yet.
enum class TovanDaoEnterType : std::int32_t { Go = 0, Select = 1 };

// One chamber of the entrance list. The row is a copy, so a record outlives a reload of the tables.
struct TovanDaoEnterData {
    std::optional<KnightIslandPo> PO;
    bool select = false;
};
