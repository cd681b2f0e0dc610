#pragma once

#include <cstdint>
#include <string>

struct NewItemPo;

// The market's search conditions, each with the name it shows: item type, item sub-type, career,
// quality, level band and public notice. A new record searches everything (all 0, notice -1).
struct FilterconditionVO {
    std::int32_t condition1 = 0;
    std::int32_t condition2 = 0;
    std::int32_t condition3 = 0;
    std::int32_t condition4 = 0;
    std::int32_t condition5 = 0;
    std::int32_t condition6 = -1;
    std::string condition1Name;
    std::string condition2Name;
    std::string condition3Name;
    std::string condition4Name;
    std::string condition5Name;
    std::string condition6Name;

    // Whether every condition holds its default (the names are not compared).
    bool IsDefault() const;
    // Whether an item table row passes the set conditions: it has a sub-type, and type, sub-type,
    // career, quality and level band (a level of exactly 10 × band + 20) match where set.
    bool Passes(const NewItemPo& row) const;
    // Whether any row of the item table passes.
    bool AnyItemPasses() const;

    // The level range of a band: 0 to 101 for all, 30 to 39 ... 100 to 101, 0 to 0 outside.
    static std::int32_t MinLv(std::int32_t band);
    static std::int32_t MaxLv(std::int32_t band);

    // The names of the values, empty outside their ranges.
    static std::string TypeName(std::int32_t type);
    static std::string CareerName(std::int32_t career);
    static std::string QualityName(std::int32_t quality);
    static std::string LevelName(std::int32_t band);
    static std::string PublicityName(std::int32_t notice);
};

// One value of a condition as the filter lists it.
struct FilterconditionIdmapNameVO {
    std::int32_t conditionId = 0;
    std::string conditionName;
};

// What the booth browser's list of all booths shows.
enum class StallDataType : std::int32_t { None = 0, SearchMore = 1, SearchOne = 2 };
