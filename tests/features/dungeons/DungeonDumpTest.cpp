// The dungeon model's line of the UI dump: the dungeon and its state, the in-dungeon and spectator
// flags, and the two shared cool-downs of the dungeon flow with the seconds they have left.

#include <regex>
#include <sstream>

#include "DungeonsFixture.h"
#include "features/dungeons/DungeonDump.h"

namespace dungeons_test {
namespace {

class DungeonDumpTest : public DungeonsTest {
protected:
    void TearDown() override {
        GameCDMgr::getInstance().removeCD(GameCDMgr::enterDungeonCD, false);
        DungeonsTest::TearDown();
    }
    static std::string Line() {
        std::ostringstream out;
        DungeonDump::Write(out);
        return out.str();
    }
};

TEST_F(DungeonDumpTest, TheLineTellsTheDungeonItsFlagsAndTheCoolDownsLeft) {
    EXPECT_EQ(Line(),
              "dungeon: id 0 state 0 in dungeon no spectating no cool-down 26 none cool-down 29 none\n");
    // 20100: 9001, 600000 ms left, state 1 while spectating.
    MainDungeonProxy::isWitnessABattle = true;
    Feed({0x84, 0x4E, 0xA9, 0x46, 0xC0, 0xCF, 0x24, 0x01});
    GameCDMgr::getInstance().startCDTimer(GameCDMgr::enterDungeonCD, 10, 1);
    // 20101: a won main-story dungeon holds its result on 29 for 3.5 s.
    Feed({0x85, 0x4E, 0xA9, 0x46, 0x01, 0x00, 0x00, 0x5F});
    Run(1);
    EXPECT_EQ(Line(),
              "dungeon: id 9001 state 1 in dungeon yes spectating yes cool-down 26 9 s cool-down 29 2.5 s\n");
    // The shown panel's wait is over; the enter panel's lock has about six seconds left.
    Run(3);
    const std::string line = Line();
    EXPECT_TRUE(std::regex_match(line, std::regex("dungeon: id 9001 state 1 in dungeon yes spectating yes "
                                                  "cool-down 26 (5\\.9|6) s cool-down 29 none\n")))
        << line;
}

}  // namespace
}  // namespace dungeons_test
