// The dungeon screens' helpers: item kinds, clan names and icons, and the delayed notification.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DungeonsFixture.h"
#include "features/dungeons/MainDungeonUtil.h"
#include "host/scene/GameObject.h"

namespace dungeons_test {
namespace {

// Checks the static helpers that the dungeon screens share. The lookups read the item and career
// tables and answer false, an empty string or no value when a row is missing. The delayed
// notification hangs on a game object named MainDungeonTimer, which lives until the notification
// goes out.
class MainDungeonUtilTest : public DungeonsTest {};

TEST_F(MainDungeonUtilTest, ItemKindsAndClansComeFromTheirRows) {
    // Only type 3 counts as a resource here. Career 5 has an icon text without the bar that parts
    // head from qc in career 1.
    WriteTables(
        {{"NewItem", Records(R"(<R id="1" name="铜钱" type="3"/><R id="2" name="剑" type="2"/>)")},
         {"Career", Records(R"(<R id="1" name="青城" icon="head|qc"/><R id="5" name="峨眉" icon="bad"/>)")}});
    EXPECT_TRUE(MainDungeonUtil::IsResourceItem(1));
    EXPECT_FALSE(MainDungeonUtil::IsResourceItem(2));
    EXPECT_FALSE(MainDungeonUtil::IsResourceItem(3)) << "no row";
    EXPECT_EQ(MainDungeonUtil::GetCareerName(1), "青城");
    EXPECT_EQ(MainDungeonUtil::GetCareerName(9), "");
    EXPECT_FALSE(MainDungeonUtil::GetCareerIcon(9).has_value()) << "no row: a data error, no icon";
    EXPECT_FALSE(MainDungeonUtil::GetCareerIcon(5).has_value()) << "an icon text without its sprite part";
    for (std::int32_t clan : {0, 7, -1})
        EXPECT_FALSE(MainDungeonUtil::GetCareerHeadIcon(clan).has_value()) << clan;
}

TEST_F(MainDungeonUtilTest, ADelayedNotificationGoesOnceAndTakesItsCarrierAlong) {
    capture->ClearHeard();
    MainDungeonUtil::DelaySendNotification(N::UI_MAIN_DUNGEON_PANEL_WIPE_OUT_TIME_CREATE, {}, 1.5f);
    // 14 steps of 0.1 s stop just short of the 1.5 s delay. The next 20 reach 3.4 s, long enough
    // for a repeated notification to show.
    for (int frame = 0; frame < 14; ++frame) {
        clock_.Advance(0.1);
        engine_.Step();
    }
    EXPECT_TRUE(Heard().empty()) << "1.4 s in";
    for (int frame = 0; frame < 20; ++frame) {
        clock_.Advance(0.1);
        engine_.Step();
    }
    EXPECT_EQ(Heard(), std::vector<std::string>{N::UI_MAIN_DUNGEON_PANEL_WIPE_OUT_TIME_CREATE});
    EXPECT_EQ(host::GameObject::Find("MainDungeonTimer"), nullptr);

    // A carrier destroyed before its time sends nothing.
    MainDungeonUtil::DelaySendNotification(N::UI_MAIN_DUNGEON_PANEL_WIPE_OUT_TIME_CREATE, {}, 1.0f);
    host::GameObject* carrier = host::GameObject::Find("MainDungeonTimer");
    ASSERT_NE(carrier, nullptr);
    // Destroyed before the clock moves again; the 2 s that follow are twice the delay.
    host::Engine::Destroy(*carrier);
    for (int frame = 0; frame < 20; ++frame) {
        clock_.Advance(0.1);
        engine_.Step();
    }
    EXPECT_TRUE(Heard().empty());
}

}  // namespace
}  // namespace dungeons_test
