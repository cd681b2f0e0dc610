#pragma once

#include <cstdint>
#include <optional>

// What quick buy and the ways to obtain an item read of the shops and ask of them.
namespace QuickBuyShops {

// The chamber-of-commerce row of an item, as its table gives it.
struct CommerceRow {
    std::int32_t id = 0;
    std::int32_t itemId = 0;
    std::int32_t resourceType = 0;
    std::int32_t price = 0;
    std::int32_t oneTimeMaxNum = 0;
    std::int32_t limitType = 0;
};

// The first chamber-of-commerce row in table order that sells the item.
std::optional<CommerceRow> CommerceRowOfItem(std::int32_t itemId);
// The server's current price of the row, when it told one.
std::optional<std::int32_t> CommerceCurrentPrice(std::int32_t rowId);
// What is left to buy of the item in the chamber of commerce.
std::int32_t CommerceLeftToBuy(std::int32_t itemId);
// How many of the score-shop row the player bought.
std::int32_t ScoreBoughtCount(std::int32_t rowId);
// The buys left of the mall row.
std::int32_t MallLeft(std::int32_t rowId);
// The mall purchase of count of the row.
void RequestMallBuy(std::int32_t rowId, std::int32_t count);
// The material the compose window starts on.
void SetComposeMaterial(std::int32_t material);

}  // namespace QuickBuyShops
