// The sworn model's checks: the name rules, camps, groups, votes, kinship titles and the NPC
// entries' refusals in their order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/sworn/SwornFixture.h"
#include "features/sworn/formation/NewSwornOpenVar.h"
#include "features/sworn/formation/SwornNpcEntries.h"

namespace sworn_test {
namespace {

class NewSwornProxyTest : public SwornTest {
protected:
    void SetUp() override {
        SwornTest::SetUp();
        // The masked words sit in one row as a comma-separated list, so each part has to be
        // matched by itself; the name rules below use the first of the two.
        WriteTables({{"Career", Records(R"(<R id="1" name="雪山" sex="1"/><R id="2" name="唐门" sex="2"/>)")},
                     {"MaskWord", Records(R"(<R id="1" name="禁用词" content="坏蛋,外挂"/>)")}});
    }
};

TEST_F(NewSwornProxyTest, NameRulesRefuseInOrderWithTheirTips) {
    // A refusal can come without a tip: an empty prefix or suffix is turned down silently, which
    // is why ok and tip are separate fields.
    struct Case {
        const char* prefix;
        const char* suffix;
        bool ok;
        const char* tip;  // nullptr: none
    };
    // Each refused row shows a single tip even where it breaks two rules, and that pins the order.
    // The bar character is refused as non-Chinese, which matters because it separates the parts of
    // a stored name. The last row is a three-byte UTF-8 character cut after two bytes, so broken
    // text must be refused and not read past its end.
    const Case cases[] = {
        {"", "义", false, nullptr},
        {"桃园", "", false, nullptr},
        {"桃园", "义", true, nullptr},
        {"桃花园", "义气", true, nullptr},
        {"桃花源记", "义", false, "前缀必须全部2-3个中文"},
        {"桃", "义", false, "前缀必须全部2-3个中文"},
        {"桃a", "义", false, "结义名字必须全部为中文！"},
        {"桃园", "义1", false, "结义名字必须全部为中文！"},
        {"桃园", "义气深", false, "后缀必须全部1-2个中文"},
        // The prefix alone is searched for masked words, before the Chinese-only rule.
        {"坏蛋a", "义", false, "名字含有敏感字，请重新输入"},
        {"桃园", "坏蛋", true, nullptr},
        {"桃|园", "义", false, "结义名字必须全部为中文！"},
        {"\xE6\xA1", "义", false, "结义名字必须全部为中文！"},
    };
    for (const Case& c : cases) {
        // Tips pile up, so they are cleared for each case; the comparison below then also catches
        // an extra tip.
        PopTips::ResetForTests();
        EXPECT_EQ(NewSwornProxy::IsFixNameOK(c.prefix, c.suffix), c.ok) << c.prefix << "/" << c.suffix;
        EXPECT_EQ(Tips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{})
            << c.prefix << "/" << c.suffix;
    }
}

TEST_F(NewSwornProxyTest, NamePartsAndNumberWords) {
    // The stored name is prefix, link and suffix joined by bars, and the title shows the same
    // parts with spaces between them.
    const NewSwornRef named = Group(1, {{7001, 1}}, true, "桃园|双|义");
    EXPECT_EQ(named->GetPrefix(), "桃园");
    EXPECT_EQ(named->GetNameLink(), "双");
    EXPECT_EQ(named->GetSuffix(), "义");
    EXPECT_EQ(named->GetNameTitle(), "桃园 双 义");
    const NewSwornRef empty = Group(1, {}, true, "");
    EXPECT_EQ(empty->GetPrefix(), "");
    EXPECT_EQ(empty->GetSuffix(), "");
    EXPECT_EQ(empty->GetNameTitle(), "");
    // A name without bars has no second part, and the getter answers with empty text.
    EXPECT_EQ(Group(1, {}, true, "桃园")->GetNameLink(), "");
    // In a composed name a group of two gets the pair word 双, not the plain number 二.
    EXPECT_EQ(NewSwornProxy::ComposeName("桃园", 2, "义"), "桃园|双|义");
    EXPECT_EQ(NewSwornProxy::NumberWord(3), "三");
    EXPECT_EQ(NewSwornProxy::NumberWord(10), "十");
    // Number words exist for 1 to 10, matching the ten members of a full group; a number on either
    // side gives empty text.
    EXPECT_EQ(NewSwornProxy::NumberWord(0), "");
    EXPECT_EQ(NewSwornProxy::NumberWord(11), "");
}

TEST_F(NewSwornProxyTest, TheLeaderIsTheEldestWhereverTheServerListedIt) {
    // The player is listed last but has seniority 1, the lowest number, and so leads. Leadership
    // comes from the sorted order, not from the position in the message.
    EXPECT_TRUE(Group(1, {{7002, 2}, {7003, 3}, {kSelf, 1}})->IsLeader());
    EXPECT_FALSE(Group(1, {{7002, 1}, {kSelf, 2}})->IsLeader());
    EXPECT_FALSE(Group(1, {})->IsLeader());
    // Equal seniority keeps the order of arrival.
    EXPECT_EQ(Group(1, {{7003, 5}, {7002, 5}, {7004, 1}})->GetRids(),
              (std::vector<std::int64_t>{7004, 7003, 7002}));
    const NewSwornRef group = Group(1, {{7002, 1}, {kSelf, 2}});
    const NewSwornRef copy = group->Clone();
    group->AddMember(7005, 3);
    // Two members plus the one added to the original make three in the copy, so a clone cannot
    // serve as a snapshot of the member list.
    EXPECT_EQ(copy->GetRids().size(), 3u) << "a clone shares its members";
}

TEST_F(NewSwornProxyTest, CampGroupAndVoteChecks) {
    EXPECT_FALSE(model().IsSameCamp()) << "no team";
    Team({kSelf});
    EXPECT_TRUE(model().IsSameCamp()) << "the player alone";
    // The second list gives the camps in the order of the members, here 1 for the player and 2 for
    // the other.
    Team({kSelf, 7002}, {1, 2});
    EXPECT_FALSE(model().IsSameCamp());
    capture->RetrieveProxy<TeamProxy>()->Reset();
    Team({kSelf, 7002}, {0, 0});
    // Both members and the player now have camp 0, so a plain equality test would accept them; the
    // check has to refuse 0 as well.
    role()->roleBaseInfo().camp = 0;
    EXPECT_FALSE(model().IsSameCamp()) << "camp 0 is no camp";
    // Back to a real camp before the group and vote checks.
    role()->roleBaseInfo().camp = 1;

    // The second argument is the group found for that role, with 0 for none. Two zeros mean that
    // nobody in the team belongs to a group.
    model().OnResponseGroupSearch(kSelf, 0);
    model().OnResponseGroupSearch(7002, 0);
    EXPECT_FALSE(model().IsMemberHasGroup());
    model().OnResponseGroupSearch(7002, 9);
    EXPECT_TRUE(model().IsMemberHasGroup());
    // The player's group is now 9, the same as the answer for 7002, yet the stored answer for the
    // player is still 0. The check compares the stored answers, so it still reports a group.
    model().UpdateSworn(Group(9, {{kSelf, 1}}));
    EXPECT_TRUE(model().IsMemberHasGroup()) << "the player's own 0 differs from group 9";

    EXPECT_FALSE(model().GetIsAllVoted());
    // The team is still the player and 7002 from above, so two votes are needed before everyone
    // counts as having voted.
    model().OnResponseVoteInfo(kSelf, 0, 1);
    EXPECT_FALSE(model().GetIsAllVoted()) << "one member has not voted";
    model().OnResponseVoteInfo(7002, 0, 1);
    EXPECT_TRUE(model().GetIsAllVoted());
    model().ClearVotes();
    EXPECT_FALSE(model().GetIsVoteByRoleID(kSelf));
}

TEST_F(NewSwornProxyTest, KinshipTitlesAreRelativeToThePlayer) {
    EXPECT_EQ(model().GetSwornNameTitle(0, 1), "") << "no record";
    // The first argument of the title getter is a place counted from 0 and the second chooses the
    // brother or sister word. The player sits at place 1, so place 0 is an elder (大哥, 大姐) and
    // place 2 a younger one (三妹).
    model().UpdateSworn(Group(1, {{7002, 1}, {kSelf, 2}, {7003, 3}}));
    EXPECT_EQ(model().GetSwornNameTitle(0, 1), "大哥");
    EXPECT_EQ(model().GetSwornNameTitle(0, 2), "大姐");
    EXPECT_EQ(model().GetSwornNameTitle(1, 1), "二弟") << "the player's own place ends in a";
    EXPECT_EQ(model().GetSwornNameTitle(2, 2), "三妹");
    // Without the player there is no elder or younger side to take, so the number word stands
    // alone.
    model().UpdateSworn(Group(1, {{7002, 1}, {7003, 2}}));
    EXPECT_EQ(model().GetSwornNameTitle(1, 1), "二") << "the player outside the group";
}

TEST_F(NewSwornProxyTest, ResetForgetsTheGroupsButNotTheVotes) {
    model().UpdateSworn(Group(1, {{kSelf, 1}}));
    model().OnResponseGroupSearch(7002, 3);
    model().Reset();
    EXPECT_FALSE(model().HasSworn());
    EXPECT_FALSE(model().HasDataBaseSworn());
    EXPECT_TRUE(model().m_GroupSearch.empty());
}

// Each entry's checks, in order: every case passes the checks before its own and fails its own.
TEST_F(NewSwornProxyTest, FormingRefusesInOrder) {
    // The tip is what the entry must answer in the current state; pass then mends that one cause,
    // and may also prepare the cause of a later refusal.
    struct Step {
        const char* tip;
        std::function<void()> pass;
    };
    const std::vector<Step> steps = {
        {"你已经有结义圈了", [this] { model().ClearSworn(); }},
        {"先组建一个队伍吧", [this] { Team({kSelf}); }},
        {"结义玩家不能少于2个人哦，快去结识患难与共的朋友吧！",
         [this] {
             capture->RetrieveProxy<TeamProxy>()->Reset();
             // The first member listed is the captain, so putting 7002 in front makes the player
             // fail the captain check next.
             Team({7002, kSelf});
         }},
        {"必须由队长带队，带领新人，两人组队来加入已有的结义",
         [this] {
             capture->RetrieveProxy<TeamProxy>()->Reset();
             // The player leads now, but the camps differ on purpose: the friend check comes next,
             // and the camp check after it needs something to refuse.
             Team({kSelf, 7002}, {1, 2});
         }},
        {"你们还不是好友或者好友度未达到500", [this] { model().IsTeamAllFriend = true; }},
        {"不同阵营玩家无法结义",
         [this] {
             capture->RetrieveProxy<TeamProxy>()->Reset();
             Team({kSelf, 7002});
             // One short of the 50000 the entry asks for, which tests the exact boundary with the
             // next step.
             Copper(49999);
         }},
        {"金钱不足",
         [this] {
             Copper(50000);
             model().OnResponseGroupSearch(7002, 4);
         }},
        {"角色已存在于不同结义圈内", [this] { model().OnResponseGroupSearch(7002, 0); }},
    };
    // The first step expects a player who already has a group, so the run starts with one.
    model().UpdateSworn(Group(3, {{kSelf, 1}}));
    // The state carries over from step to step. Moving or removing a step changes what all later
    // ones meet, so keep the list in the order of the checks.
    for (const Step& step : steps) {
        PopTips::ResetForTests();
        capture->ClearHeard();
        EXPECT_FALSE(SwornNpcEntries::FormSworn());
        EXPECT_EQ(Tips(), std::vector<std::string>{step.tip});
        EXPECT_TRUE(Opened().empty());
        step.pass();
    }
    PopTips::ResetForTests();
    capture->ClearHeard();
    // Set to the other value first, so that CREATE afterwards can have come from this call alone.
    NewSwornMode::VAR = NewSwornOpenVar::UP;
    EXPECT_TRUE(SwornNpcEntries::FormSworn());
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(Opened(), std::vector<NewSwornViewType>{NewSwornViewType::Verify1});
    EXPECT_EQ(NewSwornMode::VAR, NewSwornOpenVar::CREATE);
}

TEST_F(NewSwornProxyTest, AddingAMemberRefusesInOrder) {
    struct Step {
        const char* tip;
        std::function<void()> pass;
    };
    const std::vector<Step> steps = {
        {"你还未拥有一个结义圈",
         [this] {
             // The player is second in seniority, which stays unnoticed until the leader check
             // four steps later.
             model().UpdateSworn(Group(3, {{7009, 1}, {kSelf, 2}}));
         }},
        {"先组建一个队伍吧",
         [this] {
             // Three members: joining an existing group takes exactly two, so a larger team is
             // refused as well.
             Team({kSelf, 7002, 7003});
         }},
        {"善结新义必须2个人哦，快去结识患难与共的朋友吧！",
         [this] {
             capture->RetrieveProxy<TeamProxy>()->Reset();
             Team({7002, kSelf});
         }},
        {"必须由队长带队，带领新人，两人组队来加入已有的结义",
         [this] {
             capture->RetrieveProxy<TeamProxy>()->Reset();
             Team({kSelf, 7002}, {1, 2});
         }},
        {"您不是结义老大！",
         [this] {
             NewSwornRef full = Group(3, {{kSelf, 1}});
             // The player plus nine more, i from 2 to 10, makes ten, the size at which a group is
             // full.
             for (int i = 2; i <= 10; ++i) full->AddMember(7100 + i, i);
             model().UpdateSworn(full);
         }},
        {"你的结义圈人数已满",
         [this] {
             // 7002 is already a member here, but the friend, camp and money checks answer first;
             // the duplicate is refused last, once the copper suffices.
             model().UpdateSworn(Group(3, {{kSelf, 1}, {7002, 2}}));
         }},
        {"你们还不是好友或者好友度未达到500", [this] { model().IsTeamAllFriend = true; }},
        {"需要同一个阵营",
         [this] {
             capture->RetrieveProxy<TeamProxy>()->Reset();
             Team({kSelf, 7002});
             Copper(49999);
         }},
        {"金钱不足", [this] { Copper(50000); }},
        {"已存在该玩家",
         [this] {
             model().UpdateSworn(Group(3, {{kSelf, 1}, {7004, 2}}));
         }},
    };
    for (const Step& step : steps) {
        PopTips::ResetForTests();
        capture->ClearHeard();
        EXPECT_FALSE(SwornNpcEntries::AddSwornMember());
        EXPECT_EQ(Tips(), std::vector<std::string>{step.tip});
        step.pass();
    }
    PopTips::ResetForTests();
    capture->ClearHeard();
    EXPECT_TRUE(SwornNpcEntries::AddSwornMember());
    EXPECT_EQ(Opened(), std::vector<NewSwornViewType>{NewSwornViewType::Verify2});
    EXPECT_EQ(NewSwornMode::VAR, NewSwornOpenVar::UP);
}

TEST_F(NewSwornProxyTest, ManagingNeedsAFormedGroup) {
    // No group has been formed yet, so the refusal is met before any preparation.
    EXPECT_FALSE(SwornNpcEntries::ManageSworn());
    EXPECT_EQ(Tips(), std::vector<std::string>{"你没有可以管理的结义！"});
    model().UpdateSworn(Group(3, {{kSelf, 1}}));
    EXPECT_TRUE(SwornNpcEntries::ManageSworn());
    EXPECT_EQ(Opened(), std::vector<NewSwornViewType>{NewSwornViewType::Manage});
}

}  // namespace
}  // namespace sworn_test
