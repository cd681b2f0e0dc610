#pragma once

#include <cstdint>
#include <string>

// One running wedding: an entry of the wedding list, and the couple of a ceremony. The server
// never sends the genders; the husband's portrait is always drawn as 0 and the wife's as 1.
struct WeddingListVO {
    std::int32_t WeddingId = -1;
    std::int64_t HusbandId = -1;
    std::int32_t HusbandClan = -1;
    std::int32_t HusbandLv = -1;
    std::string HusbandName;
    std::int32_t HusbandGender = 0;
    std::int64_t WifeId = -1;
    std::int32_t WifeClan = -1;
    std::int32_t WifeLv = -1;
    std::string WifeName;
    std::int32_t WifeGender = 1;
};
