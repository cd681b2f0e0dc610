/*
 * Spreads a friendliness value over a row of images: Scale picks what the full row is worth, and
 * Show divides that by the number of images and sets each fill.
 */
#include "features/friends/group/FriendHearts.h"

#include <algorithm>

#include "host/widgets/Graphic.h"

namespace FriendHearts {

std::int32_t Scale(std::int32_t friendly) {
    if (friendly >= 0 && friendly < 1000) return 1000;
    if (friendly >= 1000 && friendly < 2000) return 2000;
    if (friendly >= 2000 && friendly < 4500) return 4500;
    if (friendly >= 4500 && friendly < 9000) return 9000;
    return 27000;
}

void Show(const std::vector<host::Image*>& hearts, std::int32_t friendly) {
    const auto n = static_cast<std::int32_t>(hearts.size());
    if (n == 0) return;
    // With 5 hearts and a friendliness of 1500 the scale is 2000 and a heart is worth 400: three
    // are full and the fourth is filled to 300/400, or 0.75.
    const std::int32_t step = Scale(friendly) / n;
    if (step == 0) return;
    std::int32_t full = friendly / step;
    float fraction = static_cast<float>(friendly - full * step) / static_cast<float>(step);
    // Caps values beyond the scale: 30000 on 5 hearts of 5400 gives 5 full and a remainder of
    // 3000, which has no heart left to go to.
    if ((fraction > 0 && full >= n) || full > n) {
        full = n;
        fraction = 0;
    }
    for (std::int32_t i = 0; i < n; ++i) {
        host::Image* heart = hearts[static_cast<std::size_t>(i)];
        if (!heart) continue;
        // a fill below nothing shows nothing (a negative friendliness leaves a negative fraction)
        heart->fillAmount = i < full ? 1.0f : i == full ? std::max(fraction, 0.0f) : 0.0f;
    }
}

}  // namespace FriendHearts
