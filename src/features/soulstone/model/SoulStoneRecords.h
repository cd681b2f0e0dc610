#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A soul-stone cell and its level.
struct SoulStoneCellVO {
    std::int32_t SoulStoneCellId = 0;
    std::int32_t SoulStoneCellLevel = 0;
};

// The points one affix of a suit has collected.
struct StageVO {
    std::int32_t SuitAffixId = 0;
    std::int32_t point = 0;
};

// A suit's stage (0 to 3) and the points of each of its affixes.
struct SoulStoneSuitStageVO {
    std::int32_t SuitId = 0;
    std::int32_t Stage = 0;
    std::vector<StageVO> StageList;
};

// One affix of a suit as the screens show it.
struct SuitParts {
    std::int32_t Id = 0;
    std::string SuitPartsName;
    bool haveSuitParts = false;
};

// A suit as the screens show it: its look, and which of its affixes the worn stones carry.
struct SoulStoneSuitAffixVO {
    std::int32_t Id = 0;
    std::int32_t Rank = 0;
    bool UnLockSuit = false;
    std::string SuitIcon;
    std::int32_t SuitCount = 0;
    std::int32_t HaveSuitPartCount = 0;
    std::string SuitInfo;
    std::string SuitName;
    std::vector<SuitParts> SuitAffixList;
};
