// The team model's state, filters, lists, target catalogue, call history and reset.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "core/records/ScenePo.h"
#include "features/team/TeamFixture.h"
#include "features/team/model/TeamProxy.h"
#include "ui/preview/TeamLeaveState.h"
#include "world/scene/SceneController.h"

namespace {

using N = NotificationConstant;
using Team = TeamProxy::Team;
using Member = TeamProxy::Member;

// Sets just the id, the camp and the captain flag; other fields keep the record's defaults.
Member Mate(std::int64_t id, std::int32_t camp, bool captain = false) {
    auto m = std::make_shared<TeamMemberSVO>();
    m->RoleID = id;
    m->Camp = camp;
    m->IsCaptain = captain;
    return m;
}
// Ids follow from the team number: team 3 with two members has captain 30 and member 31, all in
// the captain's camp. Ten members is the limit before ids run into the next team's, as team 1
// would reach 20. The captain is added even when members is zero.
Team MakeTeam(std::int32_t id, std::int32_t target, std::int32_t members, std::int32_t captainCamp,
              std::int32_t minLv = 1, std::int32_t maxLv = 100) {
    auto team = std::make_shared<TeamSVO>();
    team->ID = id;
    team->TargetID = target;
    team->MinLv = minLv;
    team->MaxLv = maxLv;
    team->CaptainID = id * 10;
    team->Members.push_back(Mate(id * 10, captainCamp, true));
    for (std::int32_t i = 1; i < members; ++i) team->Members.push_back(Mate(id * 10 + i, captainCamp));
    return team;
}
// Keeps the order of the list, so comparing ids also checks the sorting. A null team is not
// allowed.
std::vector<std::int32_t> Ids(const std::vector<Team>& teams) {
    std::vector<std::int32_t> ids;
    for (const Team& t : teams) ids.push_back(t->ID);
    return ids;
}

// Swaps the base fixture's setup for a bare one with just the role and team models and a capture
// of four notifications. The role is number kSelf, level 40, camp 1, and the filter tests count on
// these values.
class TeamProxyTest : public TeamTest {
protected:
    void SetUp() override {
        TeamTest::SetUp();
        // The base has set up its own capture, which is dropped together with the models so that
        // each test starts from freshly registered ones.
        capture.reset();
        DataModelManager::ResetForTests();
        capture = std::make_unique<NotificationCapture>(
            std::vector<std::string>{N::UPDATE_ALLTEAMSELECT_FILTER_DATA, N::UPDATE_MYTEAMSELECT_FILTER_DATA,
                                     N::UPDATE_MYGROUPSELECT_FILTER_DATA, N::ONSAVED_TEAMCALLDATA});
        // The role model has to be registered before the next lines, which write to it through
        // role().
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        role()->roleBaseInfo().roleid = kSelf;
        role()->roleBaseInfo().level = 40;
        role()->roleBaseInfo().camp = 1;
        capture->RegisterProxy(std::make_unique<TeamProxy>());
        SceneController::curScenePo.reset();
    }
    // The current scene is static and would carry over into the next test, so it is cleared here
    // as well. The base's teardown comes last, the reverse of the setup.
    void TearDown() override {
        SceneController::curScenePo.reset();
        capture.reset();
        DataModelManager::ResetForTests();
        TeamTest::TearDown();
    }
    TeamProxy& team() { return *TeamProxy::Current(); }
    // Returns the names in the order raised and clears them, so each call covers just the time
    // since the previous one.
    std::vector<std::string> Heard() {
        std::vector<std::string> names;
        for (const auto& n : capture->Heard()) names.push_back(n.Name());
        capture->ClearHeard();
        return names;
    }
    // Replaces the whole current scene, so values from an earlier call do not linger.
    void Scene(std::int32_t type, std::int32_t teamEnable, std::int32_t funtionClose = 0) {
        ScenePo scene;
        scene.id = 1001;
        scene.type = type;
        scene.teamEnable = teamEnable;
        scene.funtionClose = funtionClose;
        SceneController::curScenePo = scene;
    }
};

// Pins down how each query says nothing: -1 for a role whose team is unknown, an empty list for
// nearby players and friends, and no value at all for the group members.
TEST_F(TeamProxyTest, AFreshModelHasNoTeamDefaultFiltersAndIsTheFacadesAwayReporter) {
    TeamProxy& t = team();
    EXPECT_FALSE(t.HasMyTeam());
    EXPECT_FALSE(t.HasMyGroup());
    EXPECT_TRUE(t.IsShowModelEnable);
    EXPECT_FALSE(t.BlSelfOperateIn15sec);
    EXPECT_EQ(t.QueryRoleTeamID(77), -1);
    for (const auto& filter :
         {t.GetFilterAllTeamSelectVO(), t.GetFilterMyTeamSelectVO(), t.GetFilterMyCorpSelectVO()}) {
        EXPECT_EQ(filter->TargetID, 0);
        EXPECT_EQ(filter->MinLv, 1);
        EXPECT_EQ(filter->MaxLv, 100);
        EXPECT_EQ(filter->m_From, TeamTargetSelectVO::From::Self);
    }
    // The cast goes from the stored proxy to the interface, and comparing addresses proves that it
    // is the same object and not a second reporter.
    EXPECT_EQ(dynamic_cast<TeamLeaveState*>(capture->RetrieveProxy("TeamProxy")), &t);
    EXPECT_TRUE(t.GetNearPlayers().empty());
    EXPECT_TRUE(t.GetListFriendsOrGuildMembers(1).empty());
    EXPECT_FALSE(t.GetListFriendsOrGuildGroupMembers(2).has_value());
}

// Three scene fields act separately: teamEnable rules operations, type 4 turns the camp filter on,
// and funtionClose rules following. The value 8 stops following while 7 does not, so being
// non-zero is not enough.
TEST_F(TeamProxyTest, TheSceneDecidesTeamOperationsFollowingAndCampFilters) {
    EXPECT_TRUE(team().TeamOperationEnable()) << "no scene allows everything";
    EXPECT_TRUE(team().TeamFollowEnable());
    EXPECT_FALSE(team().FilterTeamCampEnable());
    Scene(4, 0, 8);
    EXPECT_FALSE(team().TeamOperationEnable());
    EXPECT_FALSE(team().TeamFollowEnable());
    EXPECT_TRUE(team().FilterTeamCampEnable());
    Scene(1, 1, 7);
    EXPECT_TRUE(team().TeamOperationEnable());
    EXPECT_TRUE(team().TeamFollowEnable());
    EXPECT_FALSE(team().FilterTeamCampEnable());
}

// The player is level 40 in camp 1. Team 2 drops out with five members, team 4 starts at level 41,
// and team 6 has a camp target but camp 2. Team 1 is also camp 2 and stays, since 102 is no camp
// target. Team 7 shows that both level bounds are inclusive. Team 3 stays because the team's own
// range counts, not that of target 101.
TEST_F(TeamProxyTest, JoinableTeamsSkipFullOnesOtherTargetsAndLevelsAndKeepCampForCampTargets) {
    TeamProxy& t = team();
    t.m_DictAllTeam = {{1, MakeTeam(1, 102, 4, 2)},      {2, MakeTeam(2, 102, 5, 1)},
                       {3, MakeTeam(3, 101, 1, 1)},      {4, MakeTeam(4, 102, 1, 1, 41, 50)},
                       {5, MakeTeam(5, 601, 4, 1)},      {6, MakeTeam(6, 601, 2, 2)},
                       {7, MakeTeam(7, 0, 1, 2, 40, 40)}};
    EXPECT_EQ(Ids(t.GetTeamListByTargetFilter(0)), (std::vector<std::int32_t>{1, 3, 5, 7}))
        << "not full, level 40 in range; a camp target's team keeps only the player's camp";
    // A negative target acts like 0 and does not narrow the list, whereas an unknown positive one
    // matches nothing.
    EXPECT_EQ(Ids(t.GetTeamListByTargetFilter(-3)), Ids(t.GetTeamListByTargetFilter(0)));
    EXPECT_EQ(Ids(t.GetTeamListByTargetFilter(102)), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(Ids(t.GetTeamListByTargetFilter(601)), (std::vector<std::int32_t>{5}));
    EXPECT_EQ(Ids(t.GetTeamListByTargetFilter(4242)), (std::vector<std::int32_t>{}));
}

// The camp compared with is that of the captain, here 2, and not the player's own, 1. The filter
// needs both a scene of type 4 and a team, so the first two looks return everything.
TEST_F(TeamProxyTest, AWarSceneKeepsOnlyTheCampOfThePlayersCaptain) {
    TeamProxy& t = team();
    t.m_DictAllTeam = {{1, MakeTeam(1, 102, 1, 1)}, {2, MakeTeam(2, 102, 1, 2)}};
    t.m_NearTeamList = {MakeTeam(9, 102, 1, 2), MakeTeam(1, 102, 1, 1), MakeTeam(3, 102, 1, 2)};
    t.m_NearPlayers = std::vector<Member>{Mate(50, 1), Mate(51, 2)};
    t.m_DictApplyMember = {{60, Mate(60, 2)}, {61, Mate(61, 1)}};
    EXPECT_EQ(Ids(t.GetAllTeamList()), (std::vector<std::int32_t>{1, 2})) << "no team: unfiltered";
    Scene(4, 1);
    EXPECT_EQ(Ids(t.GetAllTeamList()), (std::vector<std::int32_t>{1, 2})) << "still no team";
    t.m_MyTeam = MakeTeam(9, 102, 2, 2);
    EXPECT_EQ(Ids(t.GetAllTeamList()), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(Ids(t.GetNearTeamList()), (std::vector<std::int32_t>{3})) << "never the player's own team";
    EXPECT_EQ(t.GetNearPlayers().size(), 1u);
    EXPECT_EQ(t.GetApplyPlayers().front()->RoleID, 60);
    // Leaving the war scene brings camp 1 back, but team 9 stays out of the nearby list because it
    // is the player's own, whatever the scene.
    Scene(1, 1);
    EXPECT_EQ(Ids(t.GetNearTeamList()), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(t.GetApplyPlayers().size(), 2u);
}

// The true flag copies a change to the partner filter, and the filter that was called announces
// first. The platform filter announces even an unchanged value, while the my-team and corps
// filters stay silent unless something differs.
TEST_F(TeamProxyTest, FilterChangesAnnounceAsTheRulesSay) {
    TeamProxy& t = team();
    t.CreateFilterAllTeamSelectVO(7, true);
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UPDATE_ALLTEAMSELECT_FILTER_DATA,
                                                 N::UPDATE_MYTEAMSELECT_FILTER_DATA}));
    EXPECT_EQ(t.GetFilterMyTeamSelectVO()->TargetID, 7);
    EXPECT_EQ(t.GetFilterMyTeamSelectVO()->MaxLv, 100);
    t.CreateFilterAllTeamSelectVO(7, false);
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UPDATE_ALLTEAMSELECT_FILTER_DATA}))
        << "raised unchanged too";
    t.CreateMyTeamSelectVO(7, 1, 100, true);
    EXPECT_TRUE(Heard().empty()) << "the values already held";
    t.CreateMyTeamSelectVO(8, 1, 100, true);
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UPDATE_MYTEAMSELECT_FILTER_DATA,
                                                 N::UPDATE_ALLTEAMSELECT_FILTER_DATA}));
    t.CreateMyCorpSelectVO(0, 1, 100);
    EXPECT_TRUE(Heard().empty());
    t.CreateMyCorpSelectVO(0, 1, 90);
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UPDATE_MYGROUPSELECT_FILTER_DATA}));
}

// Group 6 has a different name on each platform because its first row differs there. The unions
// later join its rows 601 and 602 into one entry, as they belong to the same activity.
TEST_F(TeamProxyTest, TheCatalogueFollowsTablePlatformGroupAndLevel) {
    TeamProxy& t = team();
    auto names = [](const auto& catalogs) {
        std::vector<std::string> out;
        for (const auto& c : catalogs)
            out.push_back(c->GetCatalogName() + ":" + std::to_string(c->GetGroupID()));
        return out;
    };
    EXPECT_EQ(names(t.GetTeamTargetCatalogList(1)),
              (std::vector<std::string>{"禁地精英:2", "全部:0", "阵营活动:6"}))
        << "a catalog is named after its group's first row";
    EXPECT_EQ(names(t.GetTeamTargetCatalogList(2)), (std::vector<std::string>{"全部:0", "阵营团战:6"}));
    TeamTargetCatalogVO all(0, "全部");
    EXPECT_FALSE(t.GetTeamTargetsByGroupID(0, &all, 1).has_value()) << "none, not an empty list";
    // The children point back to this object by address, so it has to outlive them.
    TeamTargetCatalogVO camp(6, "阵营活动");
    const auto children = t.GetTeamTargetsByGroupID(6, &camp, 1);
    ASSERT_TRUE(children.has_value());
    ASSERT_EQ(children->size(), 1u);
    EXPECT_EQ(children->front()->GetID(), 601);
    EXPECT_EQ(children->front()->GetParent(), &camp);

    // Level 40: row 101 (50-60) is not offered; the camp activity mixes both platforms.
    const auto unions = t.GetTeamTargetVOUnionList();
    std::vector<std::vector<std::int32_t>> variants;
    for (const auto& u : unions) {
        std::vector<std::int32_t> ids;
        for (const auto& v : u->m_ListUnion) ids.push_back(v->GetID());
        variants.push_back(ids);
    }
    EXPECT_EQ(variants, (std::vector<std::vector<std::int32_t>>{{102}, {0}, {601, 602}, {1000}}));
    auto campUnions = t.GetTeamTargetVOListByGroup(6, true);
    ASSERT_EQ(campUnions.size(), 1u);
    EXPECT_FALSE(campUnions[0]->m_IsSelect);
    // Group 0 stands for all groups here and returns all four unions.
    EXPECT_EQ(t.GetTeamTargetVOListByGroup(0, false).size(), 4u);
    // Level 200 is outside the range of every row, so no union remains.
    role()->roleBaseInfo().level = 200;
    EXPECT_TRUE(t.GetTeamTargetVOUnionList().empty());
}

// Three saves raise three announcements, but the history holds two texts with the oldest first. A
// listener must therefore not take an announcement as proof of a new entry.
TEST_F(TeamProxyTest, ACallTextSavedTwiceIsKeptOnceAndAnnouncedTwice) {
    team().SaveCallData({"来人"});
    team().SaveCallData({"来人"});
    team().SaveCallData({"再来"});
    EXPECT_EQ(Heard(), (std::vector<std::string>(3, N::ONSAVED_TEAMCALLDATA)));
    const auto history = team().GetTeamCallHistorys();
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].m_CallValue, "来人");
}

// Every field is first given a value it does not have in a fresh model, so each later check can
// fail if the reset leaves it out. IsShowModelEnable is set to false, against its default of true,
// to show that it survives.
TEST_F(TeamProxyTest, TheResetEmptiesEverythingIncludingTheRaidGroupAndKeepsTheModelSwitch) {
    TeamProxy& t = team();
    t.IsShowModelEnable = false;
    t.m_MyTeam = MakeTeam(1, 102, 2, 1);
    t.m_MyGroup = MakeTeam(2, 1000, 2, 1);
    t.m_GroupsList = std::vector<Team>{t.m_MyGroup};
    t.m_HashSetAppliedTeamID = {1};
    t.m_HashSetAppliedGroupID = {2};
    t.m_DictQueryTeamID[77] = 1;
    t.m_RoleAutoMatch = 1;
    t.m_TeamSupportSVO.Count = 3;
    t.ListBlOperate = {true, false};
    t.SaveCallData({"来人"});
    // Keeps the old record alive past the reset, so that its address and its target can be
    // compared afterwards.
    const TeamProxy::Filter old = t.GetFilterAllTeamSelectVO();
    t.CreateFilterAllTeamSelectVO(7, true);
    // Drops the announcements of the setup; the silence checked at the end then belongs to the
    // reset alone.
    Heard();

    DataModelManager::ResetDataModel();
    EXPECT_FALSE(t.HasMyTeam());
    EXPECT_FALSE(t.HasMyGroup()) << "a new role never shows the last role's raid group";
    EXPECT_FALSE(t.m_GroupsList.has_value());
    EXPECT_FALSE(t.HasAppliedTeam(1));
    EXPECT_FALSE(t.HasAppliedGroup(2));
    EXPECT_EQ(t.QueryRoleTeamID(77), -1);
    EXPECT_EQ(t.GetRoleAutoMatch(), 0);
    EXPECT_EQ(t.GetTeamSupportSVO().Count, 0);
    EXPECT_TRUE(t.ListBlOperate.empty());
    // With the list of operations emptied the answer is true, whereas a newly built model answers
    // false.
    EXPECT_TRUE(t.BlSelfOperateIn15sec);
    EXPECT_TRUE(t.GetTeamCallHistorys().empty());
    EXPECT_NE(t.GetFilterAllTeamSelectVO(), old) << "new records";
    EXPECT_EQ(t.GetFilterMyTeamSelectVO()->TargetID, 0);
    EXPECT_EQ(old->TargetID, 7) << "holders of the old record keep a stale one";
    EXPECT_FALSE(t.IsShowModelEnable);
    EXPECT_TRUE(Heard().empty()) << "the reset raises nothing";
}

// The second record is for the same team but names 31 as captain. The model keeps 30, so code that
// changes the leader must not rely on an ordinary team update.
TEST_F(TeamProxyTest, AFirstTeamRecordBringsItsCaptainAndALaterOneLeavesItToTheLeaderChange) {
    TeamProxy& t = team();
    t.OnResponseCreateTeam(MakeTeam(3, 102, 2, 1));
    ASSERT_TRUE(t.HasMyTeam());
    EXPECT_EQ(t.GetMyTeam()->CaptainID, 30);
    EXPECT_TRUE(t.GetMyTeam()->Members.at(0)->IsCaptain);

    Team later = MakeTeam(3, 102, 2, 1);
    later->CaptainID = 31;
    t.OnResponseUpdateTeamSVO(later);
    EXPECT_EQ(t.GetMyTeam()->CaptainID, 30);
}

}  // namespace
