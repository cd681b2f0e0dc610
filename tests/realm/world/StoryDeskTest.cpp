// The cutscene desk's refusal of a teleport, pinned byte for byte.

#include <gtest/gtest.h>

#include "realm/world/StoryDesk.h"

namespace {

TEST(StoryDeskTest, ARefusedTeleportIsTheFullScenesErrorCode) {
    // 30001, then 1009 as a varint.
    EXPECT_EQ(realm::StoryDesk::ErrorCode(realm::StoryDesk::kSceneFull), (realm::Bytes{0x31, 0x75, 0xF1, 0x07}));
    EXPECT_EQ(realm::StoryDesk::ErrorCode(5), (realm::Bytes{0x31, 0x75, 0x05}));
}

}  // namespace
