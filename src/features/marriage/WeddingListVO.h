#pragma once

#include <cstdint>
#include <string>

// One wedding: an entry of the wedding list, and the couple of a running ceremony. The genders are
// never sent; the husband is always 0 and the wife 1, which is what the head portraits use.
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
