/*
 * Checks how five pose values are packed into the integer and float of an animation event and
 * unpacked again. Both directions must agree on the bit layout, so each case is packed, compared
 * with exact numbers and then unpacked.
 */
#include "combat/config/PoseEffect.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace {

struct Packed {
    std::int32_t mode, speed, stop, delay, duration;
};

// Each case: what goes in, the two numbers of the animation event (the float by its bits), and
// what comes out again, each value cut to its width.
TEST(PoseEffectTest, PackingKeepsEachValueToItsWidthAndUnpacksToTheSame) {
    struct Case {
        Packed in;
        std::int32_t intParam;
        std::uint32_t floatBits;
        Packed out;
    };
    // In the first case mode 5 keeps two bits and becomes 1, so the integer is (1 << 4) + (100 <<
    // 6) + (50 << 19) = 26220816. In the fourth, delay 70000 keeps 16 bits, 70000 - 65536 = 4464.
    for (const Case& c : {
             Case{{5, 100, 50, 0, 0}, 26220816, 0, {1, 100, 50, 0, 0}},
             Case{{3, 8192, 0, 0, 0}, 48, 0, {3, 0, 0, 0, 0}},
             Case{{2, 8191, 4095, 0xFFFF, 0xFFFF}, 0x7FFFFFE0, 0xFFFFFFFFu, {2, 8191, 4095, 0xFFFF, 0xFFFF}},
             Case{{0, 0, 4096, 70000, 300}, 0, 0x012C1170u, {0, 0, 0, 4464, 300}},
             Case{{1, -1, 1, 0x1234, 0x5678}, 0x000FFFD0, 0x56781234u, {1, 8191, 1, 0x1234, 0x5678}},
         }) {
        std::int32_t intParam = -1;
        float floatParam = 0;
        PoseEffect::LashStructToNumParams(c.in.mode, c.in.speed, c.in.stop, c.in.delay, c.in.duration,
                                          intParam, floatParam);
        EXPECT_EQ(intParam, c.intParam) << c.in.mode << " " << c.in.speed;
        // Compared as bits because 0xFFFFFFFF is a NaN, which never equals itself as a float.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(floatParam), c.floatBits)
            << c.in.delay << " " << c.in.duration;
        Packed out{};
        PoseEffect::NumParamsToLashStruct(intParam, floatParam, out.mode, out.speed, out.stop, out.delay,
                                          out.duration);
        EXPECT_EQ(out.mode, c.out.mode);
        EXPECT_EQ(out.speed, c.out.speed);
        EXPECT_EQ(out.stop, c.out.stop);
        EXPECT_EQ(out.delay, c.out.delay);
        EXPECT_EQ(out.duration, c.out.duration);
    }
}

TEST(PoseEffectTest, UnpackingIgnoresTheLowBitsAndTheTopBit) {
    // 0x8000000F sets bits 0 to 3 and bit 31, which lie outside the three fields.
    std::int32_t mode = 0, speed = 0, stop = 0, delay = 0, duration = 0;
    PoseEffect::NumParamsToLashStruct(static_cast<std::int32_t>(0x8000000Fu | (2u << 4) | (7u << 6)), 0, mode,
                                      speed, stop, delay, duration);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(speed, 7);
    EXPECT_EQ(stop, 0);
}

}  // namespace
