/*
 * Answers the shop queries with fixed empty results (no row, no price, zero counts), logs a
 * warning for a mall purchase instead of sending one, and ignores the compose material it is
 * given.
 */
#include "features/items/getway/QuickBuyShops.h"

#include "host/log/Log.h"

namespace QuickBuyShops {

std::optional<CommerceRow> CommerceRowOfItem(std::int32_t) { return std::nullopt; }

std::optional<std::int32_t> CommerceCurrentPrice(std::int32_t) { return std::nullopt; }

std::int32_t CommerceLeftToBuy(std::int32_t) { return 0; }

std::int32_t ScoreBoughtCount(std::int32_t) { return 0; }

std::int32_t MallLeft(std::int32_t) { return 0; }

void RequestMallBuy(std::int32_t rowId, std::int32_t count) {
    host::Log::Warning("quick buy: no mall to buy " + std::to_string(count) + " of row " +
                       std::to_string(rowId));
}

void SetComposeMaterial(std::int32_t) {}

}  // namespace QuickBuyShops
