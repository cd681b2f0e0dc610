// The dungeon model: names, the novice dungeon, the party's answers and the captain's request.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DungeonsFixture.h"
#include "core/records/ScenePo.h"

namespace dungeons_test {
namespace {

// Queries the dungeon model directly, without a panel. Its answers come from three places: table
// rows for names and types, the current scene for the novice dungeon, and the team model for the
// party. Only TeamEnterRaidApply sends a request, and it checks the members before doing so.
class MainDungeonProxyTest : public DungeonsTest {};

// An id without a row gives an empty name and type 0, not an error. IsCurMainDungeon judges the
// stored dungeon id, so Reset, which sets the id to 0, turns it false.
TEST_F(MainDungeonProxyTest, NamesComeFromTheSceneForTheDungeonsTheParameterLists) {
    EXPECT_EQ(MainDungeonProxy::GetDungeonName(9002), "守卫之地") << "listed in 294: the scene's name wins";
    EXPECT_EQ(MainDungeonProxy::GetDungeonName(9001), "山寨");
    EXPECT_EQ(MainDungeonProxy::GetDungeonName(4242), "");
    EXPECT_TRUE(MainDungeonProxy::IsMainDungeon(9001));
    EXPECT_FALSE(MainDungeonProxy::IsMainDungeon(4242)) << "no row: type 0";
    EXPECT_EQ(MainDungeonProxy::GetDungeonTaskType(4242), 0);
    dungeons->SetDungeonID(9030);
    EXPECT_TRUE(dungeons->IsCurMainDungeon());
    dungeons->Reset();
    EXPECT_EQ(dungeons->GetDungeonID(), 0);
    EXPECT_FALSE(dungeons->IsCurMainDungeon());
}

// The answer follows SceneController's current scene, not the stored dungeon id: 3001 matches and
// 1001 does not.
TEST_F(MainDungeonProxyTest, TheNoviceDungeonIsParameter373sScene) {
    EXPECT_FALSE(dungeons->isInNewBieDungeon()) << "no scene loaded";
    ScenePo scene;
    scene.id = 3001;
    SceneController::curScenePo = scene;
    EXPECT_TRUE(dungeons->isInNewBieDungeon());
    scene.id = 1001;
    SceneController::curScenePo = scene;
    EXPECT_FALSE(dungeons->isInNewBieDungeon());
    EXPECT_EQ(dungeons->getNewBieFakeLv(), 30);
    EXPECT_EQ(dungeons->getNewBieFakePower(), 0) << "parameter 365 has no second field";
}

// Callers have to know each answer's empty form: 0 for ids and the head count, null for the own
// record, no value for a lookup by role, and -1 for the clan.
TEST_F(MainDungeonProxyTest, WithoutAPartyEveryPartyAnswerIsEmpty) {
    EXPECT_FALSE(dungeons->IsTeam());
    EXPECT_FALSE(dungeons->IsTeamCaptain());
    EXPECT_EQ(dungeons->GetTeamID(), 0);
    EXPECT_EQ(dungeons->GetCaptainRoleID(), 0);
    EXPECT_EQ(dungeons->GetTeamPeopleNumber(), 0);
    EXPECT_TRUE(dungeons->GetTeamMemberInfo().empty());
    EXPECT_EQ(dungeons->GetTeamMemberInfoSelf(), nullptr);
    EXPECT_FALSE(dungeons->GetTeamMemberInfoByRoleID(501).has_value());
    EXPECT_EQ(dungeons->GetTeamClanByRoleID(501), -1);
}

TEST_F(MainDungeonProxyTest, PartyAnswersAreCopiesInPartyOrder) {
    JoinTeam(7, {{"刀客", false}});
    EXPECT_TRUE(dungeons->IsTeam());
    EXPECT_EQ(dungeons->GetTeamID(), 7);
    EXPECT_EQ(dungeons->GetTeamPeopleNumber(), 2);
    std::vector<TeamMemberInfo> members = dungeons->GetTeamMemberInfo();
    // Stops here on a wrong size, since members[1] is indexed next.
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[1].Name, "刀客");
    members[1].Name = "changed";
    EXPECT_EQ(dungeons->GetTeamMemberInfo()[1].Name, "刀客") << "a copy, not the team's record";
    ASSERT_NE(dungeons->GetTeamMemberInfoSelf(), nullptr);
    EXPECT_EQ(dungeons->GetTeamMemberInfoSelf()->RoleID, 501);
}

TEST_F(MainDungeonProxyTest, SpectatingMembersStopTheCaptainsRequestWithATipEach) {
    Connect();
    struct Case {
        std::vector<std::pair<std::string, bool>> others;
        std::vector<std::string> tips;
        std::size_t sent;
    };
    // The bool marks a spectator. In the first case 甲 and 丙 get a tip each in party order and 乙 is
    // passed over. The second shows that angle brackets in a name come out as full-width ones.
    const std::vector<Case> cases = {
        {{{"甲", true}, {"乙", false}, {"丙", true}},
         {"队员甲处于观战状态,无法准备", "队员丙处于观战状态,无法准备"},
         0},
        {{{"<b>丁</b>", true}}, {"队员＜b＞丁＜/b＞处于观战状态,无法准备"}, 0},
        {{{"乙", false}}, {}, 1},
    };
    for (const Case& c : cases) {
        PopTips::ResetForTests();
        // Leaves the previous case's team first, so that JoinTeam builds a new one with this
        // case's members.
        TeamProxy::Current()->OnResponseLeaveTeam();
        JoinTeam(7, c.others);
        dungeons->TeamEnterRaidApply(7, 9001);
        EXPECT_EQ(Tips(), c.tips);
    }
    // Only the last case sends: 20103 with int32 team 7 and int32 dungeon 9001.
    EXPECT_EQ(Requests(20103, 1),
              (std::vector<realm::Bytes>{{0, 0, 0, 0x0A, 0x87, 0x4E, 7, 0, 0, 0, 0x29, 0x23, 0, 0}}));
}

}  // namespace
}  // namespace dungeons_test
