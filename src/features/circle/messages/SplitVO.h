#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// A pair of numbers of the gift and medal texts: "arg1|arg2". What the two stand for is the game
// server's; the client keeps them as they came.
struct SplitVO {
    std::int32_t arg1 = 0;
    std::int32_t arg2 = 0;

    bool operator==(const SplitVO&) const = default;

    // One pair; throws std::invalid_argument when the piece is not two decimal ints joined by '|'.
    static SplitVO Parse(std::string_view piece);
    // Pairs joined by ','; a text blank after trimming is no list (none). Throws as Parse at the
    // first bad piece.
    static std::vector<SplitVO> ParseList(std::string_view text);
    static bool IsBlank(std::string_view text);
};
