/*
 * Checks how a hit point value becomes a fraction or a percentage of its maximum, including
 * maximums of zero or less and values whose product with 100 leaves the 32-bit range.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "world/headbar/HpFraction.h"

namespace {

TEST(HpFractionTest, FractionOfTheMaximum) {
    EXPECT_FLOAT_EQ(HpFraction::Of(50, 100), 0.5f);
    EXPECT_FLOAT_EQ(HpFraction::Of(100, 100), 1.0f);
    EXPECT_FLOAT_EQ(HpFraction::Of(0, 100), 0.0f);
}

TEST(HpFractionTest, AMaximumOfZeroOrLessGivesZero) {
    EXPECT_EQ(HpFraction::Of(50, 0), 0.0f);
    EXPECT_EQ(HpFraction::Of(50, -3), 0.0f);
    EXPECT_EQ(HpFraction::Percent(50, 0), 0);
    EXPECT_EQ(HpFraction::Percent(50, -3), 0);
}

TEST(HpFractionTest, PercentOfALargeBossDoesNotOverflow) {
    // 30 M × 100 is past the int32 range.
    const std::int64_t max = 30'000'000;
    EXPECT_EQ(HpFraction::Percent(max / 2, max), 50);
    // The exact share is 95.24 percent, and the whole number 95 is expected.
    EXPECT_EQ(HpFraction::Percent(2'000'000'000, 2'100'000'000), 95);
    EXPECT_FLOAT_EQ(HpFraction::Of(max * 3 / 10, max), 0.3f);
}

}  // namespace
