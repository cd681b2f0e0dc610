// The team page of the main screen's side panel over the team model on the manual clock: the
// marks, the members' looks by scene and presence, the bubbles' timing and targeting a member.

#include "features/team/mini/GroupInfoItem.h"
#include "features/team/mini/TeamContentMiniPanel.h"
#include "features/team/mini/TeamMiniItem.h"
#include "features/team/windows/TeamWindowsFixture.h"
#include "host/mvc/Mediator.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/LayoutGroup.h"
#include "host/widgets/RichText.h"

namespace team_windows {
namespace {

// Counts the focus notices the panel raises.
class FocusCount : public host::Mediator {
public:
    FocusCount() : host::Mediator("FocusCount") {}
    // With a single interest listed, the handler can count without looking at the notification's
    // name.
    std::vector<std::string> ListNotificationInterests() const override { return {N::TEAMROLE_FOCUS}; }
    void HandleNotification(const host::Notification&) override { ++count; }
    int count = 0;
};

// Draws the panel straight onto a bare object, with no mediator to open it. Tests set up the team
// model, call Draw and read the widgets; after a later change to the model they call Draw again,
// as the panel is not expected to follow by itself. Chat lines and taps go directly to the panel's
// methods.
class TeamContentMiniPanelTest : public TeamWindowsTest {
protected:
    void SetUp() override {
        TeamWindowsTest::SetUp();
        capture->RegisterMediator(std::make_unique<FocusCount>());
        // The lookup by name gives the base type, so the cast is needed to reach the counter. The
        // facade keeps ownership.
        focus = dynamic_cast<FocusCount*>(capture->RetrieveMediator("FocusCount"));
        content = &host::GameObject::Create("m_GoTeamContent");
    }
    TeamContentMiniPanel& Draw() { return TeamContentMiniPanel::DrawOn(*content); }
    // Others(3) gives the ids 10, 11 and 12 at level 30, clear of the local role's id 2.
    std::vector<TeamProxy::Member> Others(std::size_t count) {
        std::vector<TeamProxy::Member> others;
        for (std::size_t i = 0; i < count; ++i)
            others.push_back(Member(static_cast<std::int64_t>(10 + i), "员" + std::to_string(i), 30));
        return others;
    }
    host::GameObject* content = nullptr;
    FocusCount* focus = nullptr;
};

TEST_F(TeamContentMiniPanelTest, ACaptainWhoMatchesSeesTheMarkUntilTheTeamIsFull) {
    struct Case {
        std::size_t members;
        bool mark;
        // The player has no row of his own, so a team of four shows three.
        std::size_t rows;
    } cases[] = {{1, true, 0}, {4, true, 3}, {5, false, 4}};
    for (const Case& c : cases) {
        // MyTeam returns the same shared object that the proxy holds, so setting IsAuto afterwards
        // still reaches the panel. Each pass replaces the previous team.
        MyTeam(true, Others(c.members - 1))->IsAuto = 1;
        TeamContentMiniPanel& panel = Draw();
        EXPECT_EQ(panel.m_GoIsMatching->ActiveSelf(), c.mark) << c.members;
        std::size_t shown = 0;
        // Hidden rows may stay in the list, so the active ones are counted instead of taking its
        // size.
        for (TeamMiniItem* row : panel.m_TeamMiniItems) shown += row->GetGameObject().ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, c.rows) << c.members;
        // A captain alone in his team has no rows, and the operations item is hidden with them.
        EXPECT_EQ(panel.m_TeamOperItem->ActiveSelf(), c.rows > 0) << c.members;
        EXPECT_FALSE(panel.m_BtnCreate->GetGameObject().ActiveSelf());
    }
    team().m_MyTeam.reset();
    TeamContentMiniPanel& panel = Draw();
    EXPECT_TRUE(panel.m_BtnCreate->GetGameObject().ActiveSelf()) << "without a team the ways in show";
    EXPECT_FALSE(panel.m_TeamOperItem->ActiveSelf());
}

TEST_F(TeamContentMiniPanelTest, RowsShowSceneAndPresenceAndOnlyTheCaptainIsEverAway) {
    auto captain = Member(10, "<b>队长</b>", 50);
    captain->SceneID = 1001;
    captain->IsLeave = true;
    auto far = Member(11, "远方", 30);
    far->SceneID = 2002;
    far->IsLeave = true;
    auto gone = Member(12, "下线", 30);
    gone->IsOnLine = false;
    gone->SceneID = 2002;
    // Without the captain flag MyTeam makes the first of the others captain, here id 10.
    // Members.front() is the player, whose scene 1001 is what the rows are compared with.
    MyTeam(false, {captain, far, gone})->Members.front()->SceneID = 1001;
    TeamContentMiniPanel& panel = Draw();
    TeamMiniItem& first = *panel.m_TeamMiniItems[0];
    TeamMiniItem& second = *panel.m_TeamMiniItems[1];
    TeamMiniItem& third = *panel.m_TeamMiniItems[2];
    EXPECT_FLOAT_EQ(first.m_CanvasGroup->alpha, 1);
    EXPECT_TRUE(first.m_GoLeaveState->ActiveSelf()) << "an away captain";
    // The expected form comes from Escape itself, so the check does not depend on how escaping is
    // spelled.
    EXPECT_NE(first.m_TxtNameLv->text.find(host::RichText::Escape("<b>")), std::string::npos)
        << "names show as typed: " << first.m_TxtNameLv->text;
    EXPECT_FLOAT_EQ(second.m_CanvasGroup->alpha, 0.5f) << "another scene";
    EXPECT_FALSE(second.m_GoLeaveState->ActiveSelf()) << "only the captain's away state shows";
    // This member is also in scene 2002, like the faded one above, so being offline takes
    // precedence over being elsewhere.
    EXPECT_FLOAT_EQ(third.m_CanvasGroup->alpha, 1) << "offline is drawn grey, not faded";
    EXPECT_FALSE(third.m_VerGroup->GetGameObject().ActiveSelf());
    // The player is not the captain, so he gets the follow button and not the one that calls
    // others to follow.
    EXPECT_TRUE(panel.m_BtnFollowing->ActiveSelf());
    EXPECT_EQ(panel.m_BtnFollowing->FindChild("Image")->GetComponent<host::Image>()->sprite.name, "follow1");
    EXPECT_FALSE(panel.m_BtnCallFollow->ActiveSelf());
}

TEST_F(TeamContentMiniPanelTest, TwoLinesOneAndAHalfSecondsApartKeepTheBubbleTwoSecondsAfterTheSecond) {
    MyTeam(true, Others(1));
    TeamContentMiniPanel& panel = Draw();
    TeamMiniItem& row = *panel.m_TeamMiniItems[0];
    panel.SetMemberChat(10, "一");
    // The first line alone would end at 2.0 seconds; the second, at 1.5, moves the end to 3.5.
    Frame(1.5);
    panel.SetMemberChat(10, "<color=red>二</color>");
    EXPECT_EQ(row.m_TxtChat->text, host::RichText::Escape("<color=red>二</color>"));
    // Now at 3.4 seconds, past the first line's end. A timer left over from that line would
    // already have hidden the bubble.
    Frame(1.9);
    EXPECT_TRUE(row.m_GoChatBG->ActiveSelf());
    // At 3.6 seconds the second line's time is over as well.
    Frame(0.2);
    EXPECT_FALSE(row.m_GoChatBG->ActiveSelf());
    panel.SetMemberChat(99, "无人");
    EXPECT_FALSE(row.m_GoChatBG->ActiveSelf()) << "a line of no row's member";
}

TEST_F(TeamContentMiniPanelTest, TappingAMemberOutOfSightSaysSoAndStillFocuses) {
    auto offline = Member(11, "下线", 30);
    offline->IsOnLine = false;
    MyTeam(true, {Member(10, "远方", 30), offline});
    TeamContentMiniPanel& panel = Draw();
    // The handler is called directly, without a pointer event. This member is online, so he gets
    // the distance tip and not the offline one.
    panel.OnClickTeamMiniMemberHandler(panel.m_TeamMiniItems[0]);
    EXPECT_EQ(Tips().back(), "该玩家与你距离太远");
    EXPECT_TRUE(panel.m_TeamMiniItems[0]->m_GoSelect->ActiveSelf());
    EXPECT_EQ(focus->count, 1);
    panel.OnClickTeamMiniMemberHandler(panel.m_TeamMiniItems[1]);
    EXPECT_EQ(Tips().back(), "该玩家已下线");
    // One row is selected at a time: the second tap takes the mark off the first.
    EXPECT_FALSE(panel.m_TeamMiniItems[0]->m_GoSelect->ActiveSelf());
    // A null row clears the selection.
    panel.OnClickTeamMiniMemberHandler(nullptr);
    EXPECT_FALSE(panel.m_TeamMiniItems[1]->m_GoSelect->ActiveSelf());
}

TEST_F(TeamContentMiniPanelTest, TheRaidGroupLineCountsItsMembers) {
    auto group = std::make_shared<TeamSVO>();
    // The player is not added, so the seven in the text below is simply the size of Members.
    for (int i = 0; i < 7; ++i) group->Members.push_back(Member(20 + i, "团员", 30));
    team().m_MyGroup = group;
    TeamContentMiniPanel& panel = Draw();
    EXPECT_TRUE(panel.m_GoGroupInfo->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel.m_GoGroupInfo->m_TxtInfo->text, "团队 7/10");
    team().m_MyGroup.reset();
    EXPECT_FALSE(Draw().m_GoGroupInfo->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace team_windows
