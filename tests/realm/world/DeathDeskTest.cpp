// The death desk's pushed messages, pinned byte for byte.

#include <gtest/gtest.h>

#include <vector>

#include "realm/world/DeathDesk.h"

namespace {

using realm::Bytes;
using realm::DeathDesk;

TEST(DeathDeskTest, EachHitThenTheFallToNothingThenTheDeathWithAnEmptyDrop) {
    // 18302 (7E 47): id 8705, hp, caused by 7001; 18301 (7D 47): id, killer, an empty drop.
    const Bytes id{0x81, 0x44};
    const Bytes hero{0xD9, 0x36};
    // The health goes in as a single byte, which equals its varint only below 128.
    const auto hp = [&](std::uint8_t value) {
        Bytes bytes{0x7E, 0x47};
        bytes.insert(bytes.end(), id.begin(), id.end());
        bytes.push_back(value);
        bytes.insert(bytes.end(), hero.begin(), hero.end());
        return bytes;
    };
    Bytes die{0x7D, 0x47};
    die.insert(die.end(), id.begin(), id.end());
    die.insert(die.end(), hero.begin(), hero.end());
    // A two-byte length of zero: the drop is an empty text.
    die.insert(die.end(), {0x00, 0x00});
    // The numbers are the health left after each hit, not the damage. Messages adds the fall to 0
    // itself, so two hits give four messages.
    EXPECT_EQ(DeathDesk::Messages({DeathDesk::kBoss, 7001, {60, 40}}),
              (std::vector<Bytes>{hp(60), hp(40), hp(0), die}));
}

TEST(DeathDeskTest, TheStandardCastCoversEveryKind) {
    const std::vector<DeathDesk::Death> cast = DeathDesk::EveryKind();
    // Guards the indexing of cast[4] and cast[5] below.
    ASSERT_EQ(cast.size(), 7u);
    for (std::size_t i = 0; i < cast.size(); ++i)
        EXPECT_EQ(cast[i].id, DeathDesk::kFirstVictim + static_cast<int>(i));
    EXPECT_EQ(cast[4].hits, (std::vector<std::int32_t>{60, 40})) << "the boss falls below half first";
    EXPECT_EQ(cast[5].killer, DeathDesk::kStranger) << "the companion is killed by another";
}

}  // namespace
