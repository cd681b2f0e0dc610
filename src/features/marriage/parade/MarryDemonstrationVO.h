#pragma once

#include <cstdint>
#include <string>

// The couple's parade now running. The candy fields are known only from a parade start (23213
// or 23216); a query answer leaves them 0.
struct MarryDemonstrationVO {
    std::int64_t husband = 0;
    std::string husbandName;
    std::int32_t husbandClan = 0;
    std::int64_t wife = 0;
    std::string wifeName;
    std::int32_t wifeClan = 0;
    // Unix seconds; the parade lasts ten minutes from it.
    std::int64_t startTime = 0;
    std::int32_t normalCandy = 0;
    std::int32_t advancedCandy = 0;
    std::int32_t normalCandyCost = 0;
    std::int32_t advancedCandyCost = 0;
};
