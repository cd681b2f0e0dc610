#pragma once

#include <cstdint>

// The team-help state of the player: automatic help, its three option switches (1 is on) and the
// help count the server reports.
class TeamSupportSVO {
public:
    TeamSupportSVO(std::int32_t isAuto, std::int32_t param0, std::int32_t param1, std::int32_t param2)
        : IsAuto(isAuto), Param0(param0), Param1(param1), Param2(param2) {}

    std::int32_t IsAuto = 0;
    std::int32_t Param0 = 0;
    std::int32_t Param1 = 0;
    std::int32_t Param2 = 0;
    std::int32_t Count = 0;

    void Update(std::int32_t isAuto, std::int32_t param0, std::int32_t param1, std::int32_t param2) {
        IsAuto = isAuto;
        Param0 = param0;
        Param1 = param1;
        Param2 = param2;
    }
};
