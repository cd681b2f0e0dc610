#pragma once

#include <cstdint>
#include <string>

// The six conditions of a booth search by conditions, each with the name shown for its value:
// item type, sub-type, career, quality, level band and public notice. All 0 but the notice (-1,
// all goods) is the default.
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
};

// What the booth browser's list of all booths shows.
enum class StallDataType : std::int32_t { None = 0, SearchMore = 1, SearchOne = 2 };
