// The gathering desk's pushed messages, pinned byte for byte.

#include <gtest/gtest.h>

#include "realm/world/GatherDesk.h"

namespace {

using realm::Bytes;
using realm::GatherDesk;

TEST(GatherDeskTest, TheTreasurePointIsTheSceneThenThreeFloats) {
    // 9100: varint 1001, then 2.0, 0.0, 2.5 little-endian.
    EXPECT_EQ(GatherDesk::FindTreasure({1001, 2, 0, 2.5f}),
              (Bytes{0x8C, 0x23, 0xE9, 0x07, 0, 0, 0, 0x40, 0, 0, 0, 0, 0, 0, 0x20, 0x40}));
}

TEST(GatherDeskTest, TheDigIsAnsweredWithAVarint) {
    EXPECT_EQ(GatherDesk::DigAnswer(), (Bytes{0x8D, 0x23, 0x01}));
}

}  // namespace
