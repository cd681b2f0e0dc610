// The cutscene desk's refusal of a teleport and its boss dungeon's messages, pinned byte for byte.

#include <gtest/gtest.h>

#include "realm/world/StoryDesk.h"

namespace {

TEST(StoryDeskTest, ARefusedTeleportIsTheFullScenesErrorCode) {
    // 30001, then 1009 as a varint.
    EXPECT_EQ(realm::StoryDesk::ErrorCode(realm::StoryDesk::kSceneFull),
              (realm::Bytes{0x31, 0x75, 0xF1, 0x07}));
    EXPECT_EQ(realm::StoryDesk::ErrorCode(5), (realm::Bytes{0x31, 0x75, 0x05}));
}

TEST(StoryDeskTest, TheBossDungeonAndTheBossItsEventBringsAreVarintMessages) {
    // 20100, then 9015, 600000 and 0 as varints.
    EXPECT_EQ(
        realm::StoryDesk::DungeonInfo(realm::StoryDesk::kBossDungeon, realm::StoryDesk::kDungeonMillis, 0),
        (realm::Bytes{0x84, 0x4E, 0xB7, 0x46, 0xC0, 0xCF, 0x24, 0x00}));
    // 20120, then 1010012 as a varint.
    EXPECT_EQ(realm::StoryDesk::BossPlot(realm::StoryDesk::kEventBoss),
              (realm::Bytes{0x98, 0x4E, 0xDC, 0xD2, 0x3D}));
}

}  // namespace
