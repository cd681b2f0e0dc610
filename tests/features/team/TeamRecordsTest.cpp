// The team, member and help records: their queries and the two merges that bring a kept team up
// to date from a received one.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/records/BuffPo.h"
#include "features/team/TeamFixture.h"
#include "features/team/model/TeamMemberSVO.h"
#include "features/team/model/TeamSVO.h"
#include "features/team/model/TeamSupportSVO.h"
#include "features/team/targets/TeamTargetSelectVO.h"

namespace {

using Member = TeamSVO::Member;

// Two calls with the same id give separate records with equal fields, so a test can place one in
// the kept team and one in the received team and tell identity from content. Only the level and
// the follow flag can be varied here; everything else stays at its default.
Member Mate(std::int64_t id, std::int32_t lv = 10, bool follow = false) {
    auto m = std::make_shared<TeamMemberSVO>();
    m->RoleID = id;
    m->Name = "m" + std::to_string(id);
    m->Lv = lv;
    m->IsFollow = follow;
    return m;
}

// Ids come out in list order, so one comparison checks both membership and order. Each pointer is
// dereferenced, so a list with a null member must not be passed.
std::vector<std::int64_t> Ids(const std::vector<Member>& members) {
    std::vector<std::int64_t> ids;
    for (const Member& m : members) ids.push_back(m->RoleID);
    return ids;
}

using TeamRecordsTest = TeamTest;

// Model and Weapon start at different values, -1 and 0, so one cannot be tested for being unset
// the way the other is.
TEST_F(TeamRecordsTest, AFreshMemberIsOnlineWithoutLooksOrBuffs) {
    const TeamMemberSVO member;
    EXPECT_TRUE(member.IsOnLine);
    EXPECT_EQ(member.Model, -1);
    EXPECT_EQ(member.Weapon, 0);
    EXPECT_TRUE(member.Buffs().empty());
    EXPECT_FALSE(member.IsLeave);
    EXPECT_FALSE(member.GuanZhan);
}

// One team is changed step by step, so the order counts: the checks for a missing self must run
// before a member is marked as self, and the four-member check before the fifth is added.
TEST_F(TeamRecordsTest, TheTeamQueriesFindSelfCaptainAndMembers) {
    TeamSVO team;
    team.MinLv = 10;
    team.MaxLv = 20;
    team.TargetID = 101;
    for (std::int64_t id = 1; id <= 4; ++id) team.Members.push_back(Mate(id));
    team.Members[0]->IsCaptain = true;
    EXPECT_THROW(team.GetSelfMember(), std::runtime_error);
    // EXPECT_THROW proves only the type of the error. The call is repeated in a try block to
    // compare its text, and a call that did not throw would already have failed above.
    try {
        team.GetSelfMember();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "队伍数据出错了，自己不在自己的队伍中，肯定出了什么大幺蛾子了！");
    }
    EXPECT_FALSE(team.IsTeamContainSelf());
    team.Members[1]->IsSelf = true;
    // Index 2 holds id 3. That member appears in the offline list and also among the others, so
    // GetOthers leaves out self alone and ignores the online state.
    team.Members[2]->IsOnLine = false;
    EXPECT_TRUE(team.IsTeamContainSelf());
    EXPECT_FALSE(team.IsCaptainOfTeam());
    EXPECT_EQ(team.GetSelfMember()->RoleID, 2);
    EXPECT_EQ(team.GetCaptainMember()->RoleID, 1);
    EXPECT_EQ(Ids(team.GetOthers()), (std::vector<std::int64_t>{1, 3, 4}));
    EXPECT_EQ(Ids(team.GetOffLineMembers()), (std::vector<std::int64_t>{3}));
    EXPECT_EQ(team.GetMember(9), nullptr);
    EXPECT_TRUE(team.HasMemberRoleID(4));
    EXPECT_FALSE(team.IsFullTeam()) << "four members";
    // Full begins at the fifth member: four answer false, five answer true.
    team.Members.push_back(Mate(5));
    EXPECT_TRUE(team.IsFullTeam());
    // The captain, id 1, now carries the self flag too. The captain query turns from false to true
    // because self and captain meet in one record.
    team.Members[0]->IsSelf = true;
    EXPECT_TRUE(team.IsCaptainOfTeam());

    EXPECT_TRUE(team.MatchFilter(TeamTargetSelectVO(0, 90, 100))) << "target 0 takes every team";
    EXPECT_TRUE(team.MatchFilter(TeamTargetSelectVO(101, 90, 100))) << "levels play no part";
    EXPECT_FALSE(team.MatchFilter(TeamTargetSelectVO(102, 1, 100)));
    // Both ends of the range 10 to 20 belong to it; 9 and 21 are the first levels outside.
    for (const std::int32_t level : {10, 20}) EXPECT_TRUE(team.MatchLevelFilter(level)) << level;
    for (const std::int32_t level : {9, 21}) EXPECT_FALSE(team.MatchLevelFilter(level)) << level;

    // The flag puts a line break between the target text and the bracketed level part; the tag
    // follows the bracket in both forms. The bracket holds the bare text key, so the levels 10 and
    // 20 do not appear.
    EXPECT_EQ(team.GetTargetName(true), "禁地\n(Team_djqj)精英");
    EXPECT_EQ(team.GetTargetName(false), "禁地(Team_djqj)精英");
    team.TargetID = 4242;
    EXPECT_EQ(team.GetTargetName(false), "(Team_djqj)") << "no row: no target text and no tag";
}

TEST_F(TeamRecordsTest, MemberQueriesReadSceneHealthLevelsAndShortBuffs) {
    TeamMemberSVO member;
    EXPECT_EQ(member.GetSceneName(), "") << "scene 0";
    member.SceneID = 1001;
    EXPECT_EQ(member.GetSceneName(), "江南");
    // A scene id that finds no name gives an empty string, just as scene 0 does, so callers need
    // no check beforehand.
    member.SceneID = 77;
    EXPECT_EQ(member.GetSceneName(), "");
    // Health is held as a whole percentage and handed out as a fraction: 55 becomes 0.55.
    member.HpPercent = 55;
    EXPECT_FLOAT_EQ(member.GetHpPercent(), 0.55f);
    member.Lv = 30;
    // Level 30 is tried as the lower end of 30 to 40 and as the upper end of 1 to 30. Both match,
    // so the range is inclusive whichever overload is used.
    EXPECT_TRUE(member.MatchTeamLevelFilter(30, 40));
    EXPECT_TRUE(member.MatchTeamLevelFilter(TeamTargetSelectVO(0, 1, 30)));
    EXPECT_FALSE(member.MatchTeamLevelFilter(31, 40));

    // Five adds leave the ids 1, 2 and 3: the second 1 is a duplicate and 99 has no row.
    member.AddBuff(1);
    member.AddBuff(1);
    member.AddBuff(2);
    member.AddBuff(3);
    member.AddBuff(99);
    EXPECT_EQ(member.Buffs().size(), 3u) << "one entry per id; an id without a row is not kept";
    std::vector<std::int32_t> shortIds;
    // The order follows shortType and not the id or the order of adding, which is why 2 comes
    // before 1. Id 3 is in the buff set but not in this list.
    for (const BuffPo* row : member.GetBuffShortList()) shortIds.push_back(row->id);
    EXPECT_EQ(shortIds, (std::vector<std::int32_t>{2, 1})) << "shortType 0 never; smallest first";
    member.RemoveBuff(2);
    // Removing an id that is already gone changes nothing, so the size goes from 3 to 2 and stays
    // there.
    member.RemoveBuff(2);
    EXPECT_EQ(member.Buffs().size(), 2u);
}

TEST_F(TeamRecordsTest, AMemberMergeTakesTheServerFieldsAndReportsOnlyAFollowChange) {
    // The local fields get values that differ from a fresh record's, such as Model 3 against -1
    // and IsOnLine false against true. A merge that copied them from the received record would
    // therefore show.
    TeamMemberSVO kept;
    kept.RoleID = 7;
    kept.IsSelf = true;
    kept.IsCaptain = true;
    kept.IsLeave = true;
    kept.GuanZhan = true;
    kept.IsOnLine = false;
    kept.PosX = 5;
    kept.Model = 3;
    kept.dataType = 1;
    kept.AddBuff(1);
    TeamMemberSVO received;
    received.RoleID = 7;
    received.Lv = 33;
    received.Name = "新名";
    received.GuildName = "帮";
    received.SceneID = 1001;
    received.SchoolID = 4;
    received.HpPercent = 80;
    received.Clan = 2;
    received.Camp = 1;
    received.Gender = 1;
    EXPECT_FALSE(kept.CopyFrom(received)) << "a level change is no follow change";
    EXPECT_EQ(kept.Lv, 33);
    EXPECT_EQ(kept.Name, "新名");
    EXPECT_EQ(kept.GuildName, "帮");
    EXPECT_EQ(kept.SceneID, 1001);
    EXPECT_EQ(kept.SchoolID, 4);
    EXPECT_EQ(kept.HpPercent, 80);
    EXPECT_EQ(kept.Clan, 2);
    EXPECT_TRUE(kept.IsSelf && kept.IsCaptain && kept.IsLeave && kept.GuanZhan);
    EXPECT_FALSE(kept.IsOnLine);
    EXPECT_EQ(kept.PosX, 5);
    EXPECT_EQ(kept.Model, 3);
    EXPECT_EQ(kept.dataType, 1);
    EXPECT_EQ(kept.Buffs().size(), 1u);
    // The result tells of a change and not of the flag's value: the first merge turns follow on
    // and returns true, the second finds it already on and returns false.
    received.IsFollow = true;
    EXPECT_TRUE(kept.CopyFrom(received));
    EXPECT_FALSE(kept.CopyFrom(received));
}

TEST_F(TeamRecordsTest, ATeamMergeAddsAtTheEndRemovesTheMissingAndReportsOnce) {
    TeamSVO kept;
    kept.CaptainID = 1;
    kept.dataType = 0;
    kept.Members = {Mate(1), Mate(2), Mate(3)};
    // Holding the pointer from before the merge lets the later check prove that the same object
    // stayed in place, not merely one with equal fields.
    const Member keptFirst = kept.Members[0];
    TeamSVO received;
    received.ID = 8;
    received.TargetID = 101;
    received.CaptainID = 3;
    received.dataType = 1;
    // The received order 4, 3, 1 differs from the kept order 1, 2, 3 on purpose. Member 2 drops
    // out, 1 and 3 hold their order and 4 is appended, giving 1, 3, 4. Member 3 also brings level
    // 12, to show that a kept record is updated in place.
    received.Members = {Mate(4), Mate(3, 12), Mate(1)};

    std::vector<std::int64_t> added, removed;
    int modified = 0;
    kept.CopyFrom(
        received, [&](const Member& m) { added.push_back(m->RoleID); },
        [&](const Member& m) { removed.push_back(m->RoleID); }, [&] { ++modified; });
    EXPECT_EQ(added, (std::vector<std::int64_t>{4}));
    EXPECT_EQ(removed, (std::vector<std::int64_t>{2}));
    // A join, a departure and a changed team id in one merge still give a single modified call.
    EXPECT_EQ(modified, 1);
    EXPECT_EQ(Ids(kept.Members), (std::vector<std::int64_t>{1, 3, 4})) << "kept places, joiner last";
    EXPECT_EQ(kept.Members[0], keptFirst) << "kept records stay";
    // Both teams share this record after the merge, so a later change made through one is seen
    // through the other.
    EXPECT_EQ(kept.Members[2], received.Members[0]) << "the joiner is the received record itself";
    EXPECT_EQ(kept.Members[1]->Lv, 12);
    EXPECT_EQ(kept.ID, 8);
    EXPECT_EQ(kept.CaptainID, 1) << "the leader change keeps the captain";
    EXPECT_EQ(kept.dataType, 0);
}

TEST_F(TeamRecordsTest, ATeamMergeOfTargetOrLevelsAloneIsNoModification) {
    // The rows below fill these fields by position, so a new field or another order here shifts
    // the meaning of each row.
    struct Case {
        const char* what;
        std::int32_t target, minLv, maxLv, isAuto;
        bool follow;
        int modified;
    } cases[] = {
        {"target and levels", 601, 5, 50, 0, false, 0},
        {"automatic matching", 0, 1, 100, 1, false, 1},
        {"a follow flag", 0, 1, 100, 0, true, 1},
    };
    for (const Case& c : cases) {
        TeamSVO kept;
        kept.MinLv = 1;
        kept.MaxLv = 100;
        kept.Members = {Mate(1), Mate(2)};
        TeamSVO received;
        received.TargetID = c.target;
        received.MinLv = c.minLv;
        received.MaxLv = c.maxLv;
        received.IsAuto = c.isAuto;
        received.Members = {Mate(1), Mate(2, 10, c.follow)};
        int modified = 0;
        // Both rosters hold ids 1 and 2, so nobody joins or leaves and the modified count can come
        // only from team fields or a member's follow flag.
        kept.CopyFrom(received, {}, {}, [&] { ++modified; });
        EXPECT_EQ(modified, c.modified) << c.what;
        EXPECT_EQ(kept.TargetID, c.target) << c.what;
        EXPECT_EQ(kept.MinLv, c.minLv) << c.what;
        EXPECT_EQ(kept.IsAuto, c.isAuto) << c.what;
    }
    TeamSVO kept;
    kept.Members = {Mate(1)};
    TeamSVO received;
    // The empty received roster removes the only member, so the merge passes through its removal
    // step with no callback to tell.
    kept.CopyFrom(received);
    EXPECT_TRUE(kept.Members.empty()) << "absent callbacks are skipped";
}

TEST(TeamSupportSVOTest, BuiltAndUpdatedWithTheFourSwitchesInOrderAndTheCountOnItsOwn) {
    // The values alternate, and Update then inverts each one, so a switch that was skipped or
    // swapped with its neighbour would show. Count is raised to 4 in between to prove that Update
    // leaves it alone.
    TeamSupportSVO help(1, 0, 1, 0);
    EXPECT_EQ(help.Count, 0);
    help.Count = 4;
    help.Update(0, 1, 0, 1);
    EXPECT_EQ(help.IsAuto, 0);
    EXPECT_EQ(help.Param0, 1);
    EXPECT_EQ(help.Param1, 0);
    EXPECT_EQ(help.Param2, 1);
    EXPECT_EQ(help.Count, 4);
}

}  // namespace
