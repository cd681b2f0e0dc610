#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/records/NewItemPo.h"

// One reward item of an event entry: its item row and count.
struct ItemAndCount {
    const NewItemPo* po = nullptr;
    std::int32_t count = 0;
};

// One entry of an event row: its position, its parts of the row's three parameter columns (empty
// where a column has fewer entries), its title and its rewards.
struct ItemDataPo {
    std::int32_t index = 0;
    std::string par1;
    std::string par2;
    std::string par3;
    std::string singleDes;
    std::vector<ItemAndCount> rewardList;
};

// The server's two counters of one entry ("0" until the server names them).
struct ItemDataVo {
    std::string par1 = "0";
    std::string par2 = "0";
};
