/*
 * Checks SkillDesk's message encoders byte for byte and its cast parser field by field, with no
 * server or socket involved.
 */
#include <gtest/gtest.h>

#include "realm/combat/SkillDesk.h"

namespace {

using realm::Bytes;
using realm::SkillDesk;

TEST(SkillDesk, TellsTheSlotsAsTheirIdLevelAndSkill) {
    // After the id 4003 and a two-byte count, 100 fits one varint byte (64) while 10101 takes two:
    // F5 carries the low seven bits, 4E the remaining 78.
    EXPECT_EQ(SkillDesk::SlotList({{1, 1, 100}, {2, 3, 10101}}),
              (Bytes{0xA3, 0x0F, 0x02, 0x00, 0x01, 0x01, 0x64, 0x02, 0x03, 0xF5, 0x4E}));
    EXPECT_EQ(SkillDesk::SlotList({}), (Bytes{0xA3, 0x0F, 0x00, 0x00}));
}

TEST(SkillDesk, PutsAndLiftsTheLockingBuff) {
    // 7001 carries uid 61 of buff 500101 for 30 s, then for 0 s (lifted).
    EXPECT_EQ(SkillDesk::BuffChange(7001, 61, 500101, 30),
              (Bytes{0xE4, 0x47, 0xD9, 0x36, 0x01, 0x00, 0x3D, 0x85, 0xC3, 0x1E, 0x01, 0x00, 0x1E, 0x01}));
    // Offset 12 holds the seconds only because 7001 takes two varint bytes and 500101 three.
    EXPECT_EQ(SkillDesk::BuffChange(7001, 61, 500101, 0).at(12), 0x00);
}

TEST(SkillDesk, ReadsWholeCastsOfTheHeroAndTheCompanion) {
    // Little-endian int32s after the id: target, skill, then the pair 150, -225 (1F FF FF FF)
    // twice, 26 bytes in all.
    const Bytes hero{0xE1, 0x47, 0xFF, 0xFF, 0xFF, 0xFF, 0x75, 0x27, 0x00, 0x00, 0x96, 0x00, 0x00,
                     0x00, 0x1F, 0xFF, 0xFF, 0xFF, 0x96, 0x00, 0x00, 0x00, 0x1F, 0xFF, 0xFF, 0xFF};
    const std::optional<SkillDesk::Cast> cast = SkillDesk::Parse(hero);
    ASSERT_TRUE(cast);
    EXPECT_EQ(cast->command, 18401);
    EXPECT_EQ(cast->target, -1);
    EXPECT_EQ(cast->skill, 10101);
    EXPECT_EQ(cast->x, 150);
    EXPECT_EQ(cast->z, -225);
    Bytes pet = hero;
    pet[0] = 0xF5;
    ASSERT_TRUE(SkillDesk::Parse(pet));
    EXPECT_EQ(SkillDesk::Parse(pet)->command, 18421);
    // One byte short is refused outright, not read in part.
    EXPECT_FALSE(SkillDesk::Parse(Bytes(hero.begin(), hero.end() - 1)));
    Bytes other = hero;
    other[0] = 0xE2;
    EXPECT_FALSE(SkillDesk::Parse(other));
}

}  // namespace
