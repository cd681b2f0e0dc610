#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/mvc/Proxy.h"

// The island map's model: the island found, the searches made, the token kind chosen for the
// comprehension, the last draw and the two boards, and the fixed graph of the pattern board's 12
// points. The feature exchanges nothing with the server, so only the token choice ever changes; the
// model lives for the process and is not reset at logout.
class KnightIslandProxy : public host::Proxy {
public:
    static constexpr const char* NAME = "KnightIslandProxy";
    // The points that may follow each point of the pattern board, point 0 first; the graph is
    // directed.
    static constexpr const char* PointsString =
        "1;4;9|2;4;5|1;3|2;8|0;1;5;9|1;4;6;9|5;7|6;8|3;6;7;11|0;4;10|9;11|10;7;8";
    static constexpr std::int32_t kNoMoneyType = 999;

    struct Data_Prize_Board {
        std::string roleName;
        std::int32_t sec = 0;
        std::vector<std::pair<std::int32_t, std::int32_t>> List_ItemID_Num;
    };
    struct Data_Message_Board {
        Data_Message_Board(std::int32_t sec, std::string roleName, std::string msg)
            : roleName(std::move(roleName)), sec(sec), msg(std::move(msg)) {}
        std::string roleName;
        std::int32_t sec = 0;
        std::string msg;
    };

    KnightIslandProxy();
    // The proxy of the current facade; nullptr without one.
    static KnightIslandProxy* Current();

    std::int32_t KnightIslandID = 0;
    std::int32_t RandomCount = 0;
    std::int32_t CurMoneyType = kNoMoneyType;
    std::vector<std::pair<std::int32_t, std::int32_t>> List_Draw_Id_Num;
    std::vector<Data_Prize_Board> List_Data_Prize_Board;
    std::vector<Data_Message_Board> List_Data_Message_Board;

    // Parsed from PointsString on the first read, then the same list on every read.
    const std::vector<std::vector<std::int32_t>>& List_Point();

    // The next search's price in gold ingots: min(cap, base + step × RandomCount), SystemParam 183.
    std::int32_t CostMoney() const;
    // The item id of token kind i (SystemParam 182, entry i); 0 for an index the entries lack or an
    // entry that is no number.
    static std::int32_t GetItemID(std::int32_t i);
    // How many of token kind i the bag holds.
    static std::int32_t GetMoney(std::int32_t i);

private:
    std::optional<std::vector<std::vector<std::int32_t>>> points_;
};
