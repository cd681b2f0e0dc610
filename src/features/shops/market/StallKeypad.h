#pragma once

#include <cstdint>

// What the small keypad types into a quantity bounded by a stock: digits grow the number typed
// and stop at the stock, back drops its last digit, confirm and close keep it; the quantity never
// reads below 1.
class StallKeypad {
public:
    static constexpr std::int32_t kBack = 10;
    static constexpr std::int32_t kConfirm = 11;
    static constexpr std::int32_t kClose = 12;

    // The stock and what was typed since the keypad opened.
    explicit StallKeypad(std::int32_t stock, std::int32_t typed = 0) : stock_(stock), typed_(typed) {}

    // Applies a key to the quantity; false for a key the keypad has not.
    bool Press(std::int32_t key, std::int32_t& quantity);
    // Whether the last digit stopped at the stock.
    bool stopped() const { return stopped_; }
    std::int32_t typed() const { return typed_; }

private:
    std::int32_t stock_;
    std::int32_t typed_ = 0;
    bool stopped_ = false;
};
