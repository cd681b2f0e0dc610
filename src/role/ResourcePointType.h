#pragma once

#include <cstdint>

// The ids of the currencies and point balances. Every one is also an item of the item table under
// the same id, which gives its name.
struct ResourcePointType {
    static constexpr std::int32_t EXPERIENCE = 100001;
    static constexpr std::int32_t COPPER = 100002;       // "银两", held as SilverCoin
    static constexpr std::int32_t SILVERINGOT = 100003;  // "银元", held as GoldCoin
    static constexpr std::int32_t GOLDINGOT = 100004;    // "元宝", held as GoldBullion
    static constexpr std::int32_t JADE = 100005;
    static constexpr std::int32_t GAMGCONTRIBUTION = 100006;
    static constexpr std::int32_t MILITARYEXPLOITS = 100007;
    static constexpr std::int32_t CHIVALROUS = 100008;
    static constexpr std::int32_t CLANCONTRIBUTION = 100009;
    static constexpr std::int32_t SEAL = 100010;
    static constexpr std::int32_t EXPERIENC = 100011;
    static constexpr std::int32_t ENERGY = 100012;
    static constexpr std::int32_t GENREPOINT = 100013;
    static constexpr std::int32_t LEVELEXP = 100014;
    static constexpr std::int32_t LEVELEXPERIENC = 100015;
    static constexpr std::int32_t MARTIALARTS = 100016;
    static constexpr std::int32_t GANGFUNDS = 100017;
    static constexpr std::int32_t LIMITLESSSCORE = 100019;
    static constexpr std::int32_t DOUBLEEXP = 100020;
    static constexpr std::int32_t DAIZHONGTIAN = 100025;
};
