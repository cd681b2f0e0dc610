// The realm's dragon gate and gold copy desks: their messages pinned byte for byte.

#include <gtest/gtest.h>

#include <string>

#include "realm/challenge/DragonDesk.h"
#include "realm/challenge/GoldCopyDesk.h"
#include "tests/realm/RawClient.h"

namespace {

using realm::DragonDesk;
using realm::GoldCopyDesk;
using test::Hex;

TEST(DragonDeskTest, TheServersDragonGateAndGoldCopyMessagesAreTheseBytes) {
    struct Case {
        const char* what;
        realm::Bytes payload;
        const char* bytes;
    };
    const Case cases[] = {
        // 19593: scene 207002, count 0, nothing today or this month, each a varint.
        {"own progress", DragonDesk::Last(207002, 0, 0, 0), "89 4C 9A D1 0C 00 00 00"},
        // 19594: two members: int64 role, varint today, varint month.
        {"team progress", DragonDesk::TeamProgress({{1, 0, 0}, {300041, 9301, 9301}}),
         "8A 4C 02 01 00 00 00 00 00 00 00 00 00 09 94 04 00 00 00 00 00 D5 48 D5 48"},
        // 19592: int64 role, varint gate, byte card.
        {"pick", DragonDesk::Pick(300041, 9301, 2), "88 4C 09 94 04 00 00 00 00 00 D5 48 02"},
        // 19596: int64 role, the drops' text.
        {"drops", DragonDesk::Drops(1, "5|2"), "8C 4C 01 00 00 00 00 00 00 00 03 00 35 7C 32"},
        // 19595: varint gate, the first team's text.
        {"first team", DragonDesk::FirstTeam(9301, "1|<大>侠,2|乙"),
         "8B 4C D5 48 10 00 31 7C 3C E5 A4 A7 3E E4 BE A0 2C 32 7C E4 B9 99"},
        // 19597: varint boss 30201, int16 5000.
        {"boss health", DragonDesk::BossHp(30201, 5000), "8D 4C F9 EB 01 88 13"},
        // 20108 and 20109: the varint floor.
        {"tower info", GoldCopyDesk::TowerInfo(0), "8C 4E 00"},
        {"tower finish", GoldCopyDesk::TowerFinish(1), "8D 4E 01"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.payload, Hex(c.bytes)) << c.what;
}

}  // namespace
