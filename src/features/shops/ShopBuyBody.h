#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "host/mvc/Notification.h"

// The {row id, count} body of a purchase notification, given as an int32 array of at least two
// (a vector or a pair-sized array); none for any other body.
struct ShopBuyBody {
    std::int32_t id = 0;
    std::int32_t count = 0;

    static std::optional<ShopBuyBody> Of(const host::Notification& notification) {
        if (const auto* list = notification.BodyAs<std::vector<std::int32_t>>())
            if (list->size() >= 2) return ShopBuyBody{(*list)[0], (*list)[1]};
        if (const auto* pair = notification.BodyAs<std::array<std::int32_t, 2>>())
            return ShopBuyBody{(*pair)[0], (*pair)[1]};
        return std::nullopt;
    }
};
