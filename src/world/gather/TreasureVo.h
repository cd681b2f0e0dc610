#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

struct NewItemPo;

// One piece of a dead monster's drop.
struct TreasureVo {
    // The world id of the first piece of a drop; pieces count up from it.
    static constexpr std::int32_t kFirstId = 91000;
    // Copper splits into this many pieces, each showing a share of the amount.
    static constexpr std::int32_t kCopper = 100002;
    static constexpr std::int32_t kCopperPieces = 5;
    static constexpr std::int32_t kMaxPieces = 10;
    static constexpr std::size_t kMaxEntries = 15;

    std::int32_t id = 0;
    std::int32_t itemId = 0;
    // Pieces made for its entry.
    std::int32_t num = 0;
    // The amount shown in front of the name, 0 for none.
    std::int32_t showNum = 0;
    std::int32_t quality = 0;

    using ItemRow = std::function<const NewItemPo*(std::int32_t itemId)>;
    // The pieces of a drop text: entries of an item id and a count joined by '|', the entries
    // joined by ','; of the first 15 entries, one that is not two numbers or names an item the
    // table lacks is skipped (logged) and makes no piece.
    static std::vector<TreasureVo> FromDropText(std::string_view treasureInfo, const ItemRow& itemRow);
};
