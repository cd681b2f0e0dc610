// The realm's stove desk byte for byte: the state it tells at login, the material lists it
// answers, and the requests it reads.

#include <gtest/gtest.h>

#include "realm/items/StoveDesk.h"

namespace {

using realm::Bytes;
using realm::StoveDesk;

TEST(StoveDesk, WritesTheStateAndTheMaterialListsAndReadsTheAsk) {
    // 7053: level 3, 40 experience, no reset, 5 a round, 1 opening, 105148 × 2, material phase.
    EXPECT_EQ(StoveDesk::StateMessage({}),
              (Bytes{0x8D, 0x1B, 0x03, 0x28, 0x00, 0x05, 0x01, 0xBC, 0xB5, 0x06, 0x02, 0x01}));
    // 7050: 200011 × 5 and 105148 × 2; the reset's 200099 × 9.
    EXPECT_EQ(StoveDesk::Materials(StoveDesk::PresentMaterials()),
              (Bytes{0x8A, 0x1B, 0x02, 0xCB, 0x9A, 0x0C, 0x05, 0xBC, 0xB5, 0x06, 0x02}));
    EXPECT_EQ(StoveDesk::Materials(StoveDesk::MissingMaterials()),
              (Bytes{0x8A, 0x1B, 0x01, 0xA3, 0x9B, 0x0C, 0x09}));
    EXPECT_EQ(StoveDesk::ParseAsk({0x8A, 0x1B, 0, 0, 0, 0, 0x01}), 1);
    EXPECT_EQ(StoveDesk::ParseAsk({0x8A, 0x1B, 0, 0, 0, 0}), std::nullopt);        // cut short
    EXPECT_EQ(StoveDesk::ParseAsk({0x8B, 0x1B, 0, 0, 0, 0, 0x01}), std::nullopt);  // the feed, 7051
}

}  // namespace
