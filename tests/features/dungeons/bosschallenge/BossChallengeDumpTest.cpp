// The boss and school challenges as --dump-ui prints them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <sstream>
#include <string>

#include "AuctionBytes.h"
#include "BossChallengeFixture.h"
#include "SchoolBytes.h"
#include "features/dungeons/bosschallenge/BossChallengeDump.h"

namespace bosschallenge_test {
namespace {

// Feeds server messages through the decoders into the boss and school models, then looks for
// expected lines in the text the dump writes. The lines are searched for one by one, so their
// order is left open, and a miss prints the whole text.
class BossChallengeDumpTest : public BossChallengeTest {};

TEST_F(BossChallengeDumpTest, TheReportsEntriesRecordsAndGradesArePrinted) {
    ::setenv("TZ", "UTC0", 1);
    ::tzset();
    Feed(TwoDungeons());
    Feed(Join({{0xA6, 0x1F, 0x03, 0x00}, kOpenNoBid, kOpenOwnBid, kDealtOwn}));
    // The time is a varint: AC 02 is 0x2C + 2 * 128 = 300, the figure printed for 甲.
    Feed(Message({Opponent(0xAC, 0x02, 1, 1)}, {}, Opponent(0, 0, 9, 2)));
    std::ostringstream out;
    BossChallengeDump::Write(out);
    const std::string text = out.str();
    EXPECT_NE(text.find("boss challenge: 2 reports, auction red point on\n"), std::string::npos) << text;
    // The total of 300 is 200 + 100 over both guilds; guild 12 is the player's, hence the own
    // mark.
    EXPECT_NE(text.find("  dungeon 9101 hp 3000 joined 3 damage 300 | 青龙 200 | 白虎 100 (own)\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("  dungeon 9102 hp no figures joined 0 damage 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  open entry 2 item 30002 price 150 step 10 buy-out 500 ends 3000 top bid 侠客 (own)\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("  record 4 to 侠客 (own) for 500 on 01-01 00:41\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  chiefs 1/4 total 300 s | 甲 school 1 time 300\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace bosschallenge_test
