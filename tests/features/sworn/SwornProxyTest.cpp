// The older sworn model: its selection lists, friendliness scan, numerals, kinship names and who
// is sworn to the player.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/sworn/SwornFixture.h"

namespace sworn_test {
namespace {

// Sets up friend, team and group records, then checks the lists, tables and static answers the
// older model draws from them. Calls within a test share one model, so their order counts: a
// repeated call shows whether it toggles an entry or keeps it, and a later scan must clear what an
// earlier one left.
class SwornProxyTest : public SwornTest {};

TEST_F(SwornProxyTest, TheSelectionTogglesOthersAndKeepsThePlayer) {
    // The second call takes 7002 out again, so a pair of calls leaves the list empty.
    legacy().AddList_RoleID_Temp(7002);
    legacy().AddList_RoleID_Temp(7002);
    EXPECT_TRUE(legacy().GetList_RoleID().empty());
    // The player's own id is exempt from the toggle: a repeat neither removes nor duplicates it.
    legacy().AddList_RoleID_Temp(kSelf);
    legacy().AddList_RoleID_Temp(kSelf);
    EXPECT_EQ(legacy().GetList_RoleID(), std::vector<std::int64_t>{kSelf});
    // Removal goes by index. With one entry, 5 and -1 are out of range and change nothing, while
    // index 0 removes even the player.
    legacy().ReMoveList_RoleID_Temp(5);
    legacy().ReMoveList_RoleID_Temp(-1);
    EXPECT_EQ(legacy().GetList_RoleID().size(), 1u);
    legacy().ReMoveList_RoleID_Temp(0);
    EXPECT_TRUE(legacy().GetList_RoleID().empty());
}

TEST_F(SwornProxyTest, FriendlinessBelowFiveHundredOrUnknownMarksTheScan) {
    struct Case {
        std::vector<std::int32_t> values;
        bool marked;
    };
    // The empty list follows a marked case, so it also shows that a scan clears the old mark. 500
    // passes, 499 and -1 mark, and -2 does not.
    for (const Case& c : {Case{{800, 600}, false}, Case{{800, -1}, true}, Case{{499}, true}, Case{{}, false},
                          Case{{-2, 500}, false}}) {
        legacy().GetAllFriendlyInfo(c.values);
        EXPECT_EQ(legacy().IsFriendlyVo, c.marked) << c.values.size();
    }
}

TEST_F(SwornProxyTest, NumeralsAndKinshipNames) {
    EXPECT_EQ(SwornProxy::NumToCN(0), "");
    EXPECT_EQ(SwornProxy::NumToCN(11), "");
    EXPECT_EQ(SwornProxy::NumToCN(1), "大");
    EXPECT_EQ(SwornProxy::NumToCN(10), "十");
    Friend(7002, 1);
    Friend(7003, 2);
    SwornProxy::SwornData data;
    // The place picks the numeral and the friend record the ending, so 7003 is 三妹 in place 3 and
    // 二妹 in place 2. The player's own id gives 本人 in either place tried.
    data.List_RoleID_Index = {{7002, 1}, {kSelf, 2}, {7003, 3}};
    EXPECT_EQ(SwornProxy::GetNameList(data), (std::vector<std::string>{"大哥", "本人", "三妹"}));
    EXPECT_TRUE(data.isCaptain(7003));
    EXPECT_FALSE(data.isCaptain(7009));
    EXPECT_EQ(SwornProxy::GetNameByRoleIDAndIndex(kSelf, 1), "本人");
    EXPECT_EQ(SwornProxy::GetNameByRoleIDAndIndex(7002, 1), "大哥");
    EXPECT_EQ(SwornProxy::GetNameByRoleIDAndIndex(7003, 2), "二妹");
}

TEST_F(SwornProxyTest, ASwornRoleIsAMemberOfTheFormedGroup) {
    EXPECT_FALSE(SwornProxy::IsSworn(7002));
    model().UpdateSworn(Group(3, {{kSelf, 1}, {7002, 2}}, false));
    EXPECT_FALSE(SwornProxy::IsSworn(7002)) << "a group under formation binds nobody";
    model().UpdateSworn(Group(3, {{kSelf, 1}, {7002, 2}}));
    EXPECT_TRUE(SwornProxy::IsSworn(7002));
    EXPECT_FALSE(SwornProxy::IsSworn(7003));
    model().ClearSworn();
    EXPECT_FALSE(SwornProxy::IsSworn(7002));
}

TEST_F(SwornProxyTest, TheFriendListSortedByFriendliness) {
    // Added in rising order, 600 before 900, so 7003 at index 0 proves the sorting.
    Friend(7002, 1, 600);
    Friend(7003, 1, 900);
    ASSERT_TRUE(SwornProxy::GetFriendVO(0));
    EXPECT_EQ(SwornProxy::GetFriendVO(0)->id, 7003);
    EXPECT_EQ(SwornProxy::GetFriendVO(1)->id, 7002);
    EXPECT_FALSE(SwornProxy::GetFriendVO(2));
    EXPECT_FALSE(SwornProxy::GetFriendVO(-1));
}

TEST_F(SwornProxyTest, TeamTablesFollowThePlayersTeam) {
    legacy().InitDic_RoleID_VOTE();
    EXPECT_TRUE(legacy().Dic_RoleID_Vote.empty());
    EXPECT_FALSE(legacy().IsCaptain());
    Team({kSelf, 7002});
    legacy().InitDic_RoleID_VOTE();
    EXPECT_EQ(legacy().Dic_RoleID_Vote.size(), 2u);
    EXPECT_TRUE(legacy().IsCaptain());
    Friend(7005, 1);
    legacy().AddList_RoleID_Temp_Up(7005);
    legacy().AddList_RoleID_Temp_Up(7005);
    legacy().AddList_RoleID_Temp_Up(7006);
    legacy().InitDic_RoleID_SwornRoleData();
    // The two team members and 7005, counted once although added twice, make 3.
    EXPECT_EQ(legacy().Dic_RoleID_SwornRoleData.size(), 3u) << "7006 has no friend record";
    EXPECT_FALSE(legacy().ifFriendDegreeSatisfy()) << "7002 is no friend";
    // Friendliness of exactly 500 is enough, the same limit as in the scan.
    Friend(7002, 1, 500);
    EXPECT_TRUE(legacy().ifFriendDegreeSatisfy());
    EXPECT_EQ(legacy().GetGroupID(), 0);
    EXPECT_FALSE(legacy().bSworn());
}

}  // namespace
}  // namespace sworn_test
