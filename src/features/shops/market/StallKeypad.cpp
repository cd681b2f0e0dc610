/*
 * Applies one key at a time to the number typed, then to the quantity shown.
 */
#include "features/shops/market/StallKeypad.h"

bool StallKeypad::Press(std::int32_t key, std::int32_t& quantity) {
    stopped_ = false;
    if (key >= 0 && key <= 9) {
        // Widened before multiplying so it cannot overflow: with stock 25 and 2 typed, key 7 gives
        // 27, cut to 25.
        const std::int64_t typed = std::int64_t{typed_} * 10 + key;
        if (typed > stock_) {
            quantity = stock_;
            stopped_ = true;
        } else {
            quantity = static_cast<std::int32_t>(typed);
        }
        typed_ = quantity;
    } else if (key == kBack) {
        typed_ /= 10;
        quantity = typed_;
    } else if (key != kConfirm && key != kClose) {
        return false;
    }
    // Only the quantity is raised: typed_ stays 0, so a following 5 reads 5, not 15.
    if (quantity < 1) quantity = 1;
    return true;
}
