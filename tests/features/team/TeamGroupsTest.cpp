// Raid groups on the model: the list and the player's raid group held by reference, the filter
// that follows it, leaving, applicants, the leader change and the alerts.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "features/team/TeamFixture.h"
#include "features/team/model/TeamProxy.h"
#include "ui/tips/PopTips.h"

namespace {

using N = NotificationConstant;
using Team = TeamProxy::Team;
using Member = TeamProxy::Member;

// Fields not set here keep their defaults. The name is the prefix plus the id, so id 8 gives "员8",
// the text the kick tip at the end of this file repeats.
Member Mate(std::int64_t id, bool self = false, bool captain = false) {
    auto m = std::make_shared<TeamMemberSVO>();
    m->RoleID = id;
    m->Name = "员" + std::to_string(id);
    m->IsSelf = self;
    m->IsCaptain = captain;
    m->dataType = 1;
    return m;
}
// Each call makes a fresh record, so two groups built with the same numbers are still different
// objects. CaptainID is not filled in, even when a member carries the captain flag.
Team Group(std::int32_t id, std::int32_t target, std::int32_t minLv, std::int32_t maxLv,
           std::vector<Member> members) {
    auto g = std::make_shared<TeamSVO>();
    g->ID = id;
    g->TargetID = target;
    g->MinLv = minLv;
    g->MaxLv = maxLv;
    g->dataType = 1;
    g->Members = std::move(members);
    return g;
}

class TeamGroupsTest : public TeamTest {
protected:
    // The level and id go into RoleInfoProxy before TeamProxy is registered. Level 40 is the
    // number the ranges of the filter test are built around.
    void SetUp() override {
        TeamTest::SetUp();
        // Dropped before its successor is built; a plain assignment would construct the new
        // capture while the old one was still alive.
        capture.reset();
        // The tests compare whole lists of heard names, so adding a name here that one of their
        // steps sends would break those comparisons.
        capture = std::make_unique<NotificationCapture>(std::vector<std::string>{
            N::UPDATE_MYGROUPSELECT_FILTER_DATA, N::RESPONSE_GET_GROUPSLIST, N::RESPONSE_CREATEMYGROUP,
            N::OnUpdateMyGroupSVO, N::RESPONSE_LEAVE_GROUP, N::RESPONSE_GROUP_APPLY_LIST,
            N::UPDATE_GROUP_APPLYLISTSTATE, N::SEND_TO_CLOSE_ARTS_DYNAMIC_PROMPT_VIEW});
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        role()->roleBaseInfo().roleid = kSelf;
        role()->roleBaseInfo().level = 40;
        capture->RegisterProxy(std::make_unique<TeamProxy>());
    }
    TeamProxy& team() { return *TeamProxy::Current(); }
    // Keeps the order and the repeats, so a comparison checks both the sequence and the number of
    // notifications.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const host::Notification& n : capture->Heard()) names.push_back(n.Name());
        return names;
    }
    // Reads the tips still waiting in PopTips, which is shared by the whole process: what an
    // earlier step left there shows up here too.
    static std::vector<std::string> Tips() {
        std::vector<std::string> texts;
        for (const PoptipData& tip : PopTips::waiting()) texts.push_back(tip.text);
        return texts;
    }
};

TEST_F(TeamGroupsTest, AListHoldingThePlayersRaidGroupMakesThatVeryRecordItsGroupAndMergesLaterOnes) {
    EXPECT_TRUE(team().GetGroupListByTargetFilter().empty()) << "before any list";
    const Team other = Group(1, 601, 1, 100, {Mate(8, false, true)});
    const Team mine = Group(2, 602, 30, 50, {Mate(9, false, true), Mate(kSelf, true)});
    team().OnResponseGroupList({other, mine}, 1);
    // Comparing shared pointers compares addresses, so a copy with equal fields would fail.
    EXPECT_EQ(team().GetMyGroup(), mine) << "the very record of the list";
    EXPECT_EQ(Names(),
              (std::vector<std::string>{N::UPDATE_MYGROUPSELECT_FILTER_DATA, N::RESPONSE_GET_GROUPSLIST}));
    // 602 comes from the player's own group, not from the first entry of the list, whose target is
    // 601.
    EXPECT_EQ(team().GetFilterMyCorpSelectVO()->TargetID, 602);
    capture->ClearHeard();
    // Later: the same group with a new level range merges into the held record.
    team().OnResponseGroupList({Group(2, 602, 35, 50, {Mate(9, false, true), Mate(kSelf, true)})}, 1);
    EXPECT_EQ(team().GetMyGroup(), mine);
    // Read through the test's own pointer: the new record was a temporary, so 30 turning into 35
    // shows that the held object itself was changed.
    EXPECT_EQ(mine->MinLv, 35);
    EXPECT_EQ(Names(),
              (std::vector<std::string>{N::UPDATE_MYGROUPSELECT_FILTER_DATA, N::RESPONSE_GET_GROUPSLIST}));
    // A list without the player's group leaves it.
    team().OnResponseGroupList({other}, 1);
    EXPECT_EQ(team().GetMyGroup(), mine);
}

TEST_F(TeamGroupsTest, TheListedRaidGroupsFollowTheFilterTargetAndThePlayersLevel) {
    // Both ends of a level range count. For level 40, the range 1 to 40 fits, 41 to 60 does not
    // and 40 to 40 does; with no target chosen yet, groups of either target pass, which leaves 1
    // and 3.
    team().OnResponseGroupList(
        {Group(1, 601, 1, 40, {}), Group(2, 602, 41, 60, {}), Group(3, 602, 40, 40, {})}, 1);
    std::vector<std::int32_t> ids;
    for (const Team& g : team().GetGroupListByTargetFilter()) ids.push_back(g->ID);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 3}));
    // Changing the filter is enough, no new list is needed. Group 1 now falls out by its target.
    // Group 2 has the right target and lies within 1 to 100, but stays out because the player's
    // level is below 41.
    team().CreateMyCorpSelectVO(602, 1, 100);
    ids.clear();
    for (const Team& g : team().GetGroupListByTargetFilter()) ids.push_back(g->ID);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{3}));
}

TEST_F(TeamGroupsTest, LeavingDropsTheGroupItsAppliedIdsAndApplicantsButNotTheTeams) {
    team().OnResponseCreateGroup(Group(2, 602, 30, 50, {Mate(kSelf, true, true)}));
    // Applied teams and applied raid groups are kept in separate sets; leaving the raid group must
    // clear 7 and keep 4.
    team().m_HashSetAppliedTeamID.insert(4);
    team().m_HashSetAppliedGroupID.insert(7);
    // Three entries become one applicant: the player is not his own applicant, and the second 8
    // repeats the first.
    team().OnResponseGroupApplyList({Mate(8), Mate(kSelf, true), Mate(8)});
    EXPECT_EQ(team().GetGroupApplyPlayers().size(), 1u);
    capture->ClearHeard();
    team().OnResponseLeaveGroup();
    EXPECT_FALSE(team().HasMyGroup());
    EXPECT_FALSE(team().HasAppliedGroup(7));
    EXPECT_TRUE(team().HasAppliedTeam(4));
    EXPECT_TRUE(team().GetGroupApplyPlayers().empty());
    // The left group's target, 602, must not linger in the filter.
    EXPECT_EQ(team().GetFilterMyCorpSelectVO()->TargetID, 0);
    // The applicant list and the prompt are dealt with before the leaving itself is announced.
    EXPECT_EQ(Names(),
              (std::vector<std::string>{N::UPDATE_GROUP_APPLYLISTSTATE,
                                        N::SEND_TO_CLOSE_ARTS_DYNAMIC_PROMPT_VIEW, N::RESPONSE_LEAVE_GROUP}));
}

TEST_F(TeamGroupsTest, ANewLeaderComesFirstAndMembersUpdateOnlyInThePlayersGroup) {
    // Without a raid group the leader change must do nothing and announce nothing.
    team().OnResponseTransferGroupLeader(9);
    EXPECT_TRUE(Names().empty()) << "no raid group";
    team().OnResponseUpdateGroupSVO(
        Group(2, 602, 30, 50, {Mate(kSelf, true, true), Mate(8), Mate(9), Mate(10)}));
    capture->ClearHeard();
    team().OnResponseTransferGroupLeader(9);
    std::vector<std::int64_t> order;
    int captains = 0;
    for (const Member& m : team().GetMyGroup()->Members) {
        order.push_back(m->RoleID);
        captains += m->IsCaptain;
    }
    // The new leader moves to the front and the others keep their order: self, 8, 9, 10 becomes 9,
    // self, 8, 10. Swapping the two leaders would have given 9, 8, self, 10.
    EXPECT_EQ(order, (std::vector<std::int64_t>{9, kSelf, 8, 10}));
    // The sum of the flags is 1 only if the player, captain until now, lost his when 9 gained it.
    EXPECT_EQ(captains, 1);
    EXPECT_EQ(team().GetMyGroup()->CaptainID, 9);
    team().OnResponseGroupRoleOffLine(8, "");
    EXPECT_FALSE(team().GetMyGroup()->GetMember(8)->IsOnLine);
    team().OnResponseGroupRoleOnLine(8, "");
    // Nobody in the group has id 77, so this call adds no notification; the three expected below
    // come from the leader change and from 8 going off line and on line.
    team().OnResponseGroupRoleOffLine(77, "");
    EXPECT_EQ(Names(), std::vector<std::string>(3, N::OnUpdateMyGroupSVO));
}

TEST_F(TeamGroupsTest, AlertsShowTheirTipsAndInvitingAMemberIsRefused) {
    // Each row holds the alert type, the name sent with it and the tips expected. Type 12 appears
    // twice because the name decides: empty shows nothing, 甲 shows the refusal. Types 8 and 13
    // show no tip even with a name.
    struct Case {
        std::int32_t type;
        std::string name;
        std::vector<std::string> tips;
    } cases[] = {
        {1, "", {"创建团队成功"}},
        {2, "", {"进入团队成功"}},
        {3, "", {"退出团队"}},
        {4, "", {"目标已经有团队"}},
        {5, "", {"您已经有团队"}},
        {6, "", {"团队已满"}},
        {7, "", {"等级不符合"}},
        {8, "甲", {}},
        {9, "", {"不满足的招募条件，无法加入"}},
        {10, "甲", {"已向甲发出组团申请"}},
        {11, "甲", {"已向甲发出组团邀请"}},
        {12, "", {}},
        {12, "甲", {"甲拒绝了你的入团申请"}},
        {13, "甲", {}},
    };
    for (const Case& c : cases) {
        // Without this the waiting tips of earlier rows would pile up and each comparison after
        // the first tip would fail.
        PopTips::ResetForTests();
        team().OnResponseGroupAlertMessage(c.type, 2, c.name);
        EXPECT_EQ(Tips(), c.tips) << c.type;
    }
    PopTips::ResetForTests();
    team().OnResponseCreateGroup(Group(2, 602, 30, 50, {Mate(kSelf, true, true), Mate(8)}));
    // Member 8 is already in the group, so the invitation ends in the same tip as alert type 4.
    team().RequestGroupInvite(2, 8, "员8");
    team().RequestKickLeaveGroup(2, 8);
    // The doubled 员 is right: the tip's own words end in 员 and the member's name "员8" begins with
    // it. The kick passes just the id, so the name is looked up in the group.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"目标已经有团队", "请离队员员8"}));
}

}  // namespace
