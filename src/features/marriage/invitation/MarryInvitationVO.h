#pragma once

#include <cstdint>
#include <string>

// A wedding invitation: the couple the card shows. The map id is the server's; the client carries
// it and reads nothing from it.
struct MarryInvitationVO {
    std::int64_t HusbandId = -1;
    std::string HusbandName;
    std::int32_t HusbandClan = -1;
    std::int64_t WifeId = -1;
    std::string WifeName;
    std::int32_t WifeClan = -1;
    std::int32_t MapId = -1;
};
