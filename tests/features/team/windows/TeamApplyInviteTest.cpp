// The applicants and invitation windows: what they send as the server reads it, what their cells
// show, and when they close.

#include <algorithm>

#include "features/team/windows/TeamApplyItem.h"
#include "features/team/windows/TeamApplyListMediator.h"
#include "features/team/windows/TeamInviteMemberItem.h"
#include "features/team/windows/TeamInviteMemberMediator.h"
#include "features/team/windows/TeamWindowsFixture.h"
#include "host/widgets/RichText.h"

namespace team_windows {
namespace {

// The window is driven as in the game: a notification opens it, the mediator holds its panel, and
// the tests read the cells and the bytes sent.
class ApplyListTest : public TeamWindowsTest {
protected:
    void SetUp() override {
        TeamWindowsTest::SetUp();
        capture->RegisterMediator(std::make_unique<TeamApplyListMediator>());
        // Registering hands over ownership, so the pointer is fetched back by name and is not
        // owned by the fixture.
        mediator = capture->RetrieveMediator<TeamApplyListMediator>(TeamApplyListMediator::NAME);
    }
    // Plat 1 opens the team's applicants, 2 the raid group's. The panel appears some frames after
    // the notification, and one more frame is run before the cells are read.
    void Open(std::int32_t plat) {
        NotifyFacade(N::OPEN_TEAMAPPLYLISTPANEL, plat);
        ASSERT_TRUE(FramesUntil([&] { return mediator->panel() != nullptr; }));
        Frame();
    }
    // Needs an open panel. Ask again after each change of the list instead of keeping the old
    // pointers.
    std::vector<TeamApplyItem*> Cells() { return Shown<TeamApplyItem>(*mediator->panel()->m_DList); }
    TeamApplyListMediator* mediator = nullptr;
};

TEST_F(ApplyListTest, TheCaptainAsksForApplicantsAcceptsThemAndTheLastAcceptClosesTheWindow) {
    MyTeam(true);
    team().OnResponseApplyList({Member(7, "<color=red>刀客</color>", 19), Member(8, "剑客", 20)});
    // Discards what was sent so far, so the next comparison covers only what opening the window
    // sends.
    Sent();
    Open(1);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x8C, 0x13, 5, 0, 0, 0}})) << "the team's applicants asked for";
    const std::vector<TeamApplyItem*> cells = Cells();
    ASSERT_EQ(cells.size(), 2u);
    // The name contains markup on purpose: it must reach the text field escaped, or a player could
    // colour the list through a name.
    EXPECT_EQ(cells[0]->m_TxtName->text, host::RichText::Escape("<color=red>刀客</color>"))
        << "another player's name shows as typed";
    EXPECT_EQ(cells[0]->m_TxtSceneName->text, "") << "no school below level 20";
    EXPECT_EQ(cells[1]->m_TxtSceneName->text, "寒锋") << "the school from level 20";

    Click(cells[0]->m_BtnAccept);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{Cat({{0x8D, 0x13, 5, 0, 0, 0}, Long(7), Int(1), Long(0)})}));
    ASSERT_NE(mediator->panel(), nullptr) << "one applicant is left";
    // The list is given a frame to redraw, and the cell is then fetched anew before the second
    // accept.
    Frame();
    ASSERT_EQ(Cells().size(), 1u);
    Click(Cells()[0]->m_BtnAccept);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{Cat({{0x8D, 0x13, 5, 0, 0, 0}, Long(8), Int(1), Long(0)})}));
    EXPECT_EQ(mediator->panel(), nullptr) << "the last accept closes the window";
}

TEST_F(ApplyListTest, ClearSendsEveryListedIdEmptiesTheModelAndCloses) {
    MyTeam(true);
    team().OnResponseApplyList({Member(7, "刀客", 30), Member(9, "枪客", 30)});
    Open(1);
    // Opening as captain has already asked for the applicants; that message is dropped here so
    // that the clear request stands alone.
    Sent();
    Click(mediator->panel()->m_BtnClear);
    // One message covers the whole list: a count byte of 2, then ids 7 and 9 in list order.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{Cat({{0xA3, 0x13, 2}, Long(7), Long(9)})}));
    EXPECT_TRUE(team().GetApplyPlayers().empty());
    EXPECT_EQ(mediator->panel(), nullptr);
}

TEST_F(ApplyListTest, AMemberWhoDoesNotLeadAsksNothingAndAnOpenWindowKeepsItsList) {
    MyTeam(false, {Member(3, "队长", 50)});
    team().OnResponseApplyList({Member(7, "刀客", 30)});
    Sent();
    Open(1);
    EXPECT_TRUE(Sent().empty()) << "only a captain asks for applicants";
    EXPECT_EQ(Cells().size(), 1u) << "the applicants the model holds";
    // Asking for the raid group's list while the team's window is open changes neither the kind of
    // window nor its cells.
    NotifyFacade(N::OPEN_TEAMAPPLYLISTPANEL, 2);
    Frame();
    EXPECT_EQ(mediator->m_Plat, TeamAppyListPanel::Plat::Team);
    EXPECT_EQ(Cells().size(), 1u);
}

TEST_F(ApplyListTest, ARaidGroupListClosesWhenTheTeamApplicantsRunOut) {
    auto group = std::make_shared<TeamSVO>();
    group->ID = 6;
    group->dataType = 1;
    auto self = Member(kSelf, "我", 40);
    self->IsSelf = self->IsCaptain = true;
    group->Members = {self};
    team().m_MyGroup = group;
    team().OnResponseGroupApplyList({Member(8, "剑客", 30)});
    Sent();
    Open(2);
    // Command 5504 with the raid group's id 6, where the team window sends 5004 with the team's
    // id.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x80, 0x15, 6, 0, 0, 0}}));
    EXPECT_EQ(Cells().size(), 1u);
    team().ClearDictApplyMember();
    EXPECT_EQ(mediator->panel(), nullptr);
}

class InviteTest : public TeamWindowsTest {
protected:
    void SetUp() override {
        TeamWindowsTest::SetUp();
        capture->RegisterMediator(std::make_unique<TeamInviteMemberMediator>());
        mediator = capture->RetrieveMediator<TeamInviteMemberMediator>(TeamInviteMemberMediator::NAME);
    }
    // Here 0 means the team and 1 the raid group, unlike the applicants window, which uses 1 and
    // 2.
    void Open(std::int32_t plat) {
        NotifyFacade(N::OPEN_TEAMINVITEMEMBERPANEL, plat);
        ASSERT_TRUE(FramesUntil([&] { return mediator->panel() != nullptr; }));
        Frame();
    }
    std::vector<TeamInviteMemberItem*> Cells() {
        return Shown<TeamInviteMemberItem>(*mediator->panel()->m_DList);
    }
    TeamInviteMemberMediator* mediator = nullptr;
};

TEST_F(InviteTest, TheTabsAskForFriendsAndGuildAndTheAnswerDecidesTheList) {
    MyTeam(true);
    Sent();
    Open(0);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x9B, 0x13, 1, 0, 0, 0}})) << "friends at once";
    // Switching the toggle stands in for a tap on the tab and sends the guild request, kind 2,
    // straight away.
    mediator->panel()->m_TogBanghui->SetIsOn(true);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x9B, 0x13, 2, 0, 0, 0}})) << "the guild tab";
    EXPECT_TRUE(Cells().empty()) << "the list changes only with the answer";
    // The tabs exclude each other: turning the guild on has turned friends off.
    EXPECT_FALSE(mediator->panel()->m_TogMyFriend->IsOn());

    // The answer carries its own kind, 1 for friends. The list follows that kind and not the tab
    // selected now.
    team().OnResponseGetRoleListFriendOrGuild(1, {Member(7, "友人", 30)});
    Frame();
    ASSERT_EQ(Cells().size(), 1u) << "an answer of friends shows friends on the guild tab";
    EXPECT_EQ(Cells()[0]->m_MemberName->text, "友人");
}

TEST_F(InviteTest, InvitingSendsTheMemberAndHidesTheButtonUntilTheCellIsDrawnAgain) {
    MyTeam(true);
    Open(0);
    team().OnResponseGetRoleListFriendOrGuild(1, {Member(7, "友人", 30)});
    Frame();
    ASSERT_EQ(Cells().size(), 1u);
    TeamInviteMemberItem* cell = Cells()[0];
    ASSERT_TRUE(cell->m_BtnInvite->GetGameObject().ActiveSelf());
    Sent();
    Click(cell->m_BtnInvite);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{Cat({{0x8E, 0x13, 5, 0, 0, 0}, Long(7)})}));
    // The button disappears with the click itself, with no frame or answer in between, so the same
    // cell cannot be used to invite twice in a row.
    EXPECT_FALSE(cell->m_BtnInvite->GetGameObject().ActiveSelf());
    // The same member arrives again, so the button's return is owed to the redraw and not to
    // different data.
    team().OnResponseGetRoleListFriendOrGuild(1, {Member(7, "友人", 30)});
    Frame();
    ASSERT_EQ(Cells().size(), 1u);
    EXPECT_TRUE(Cells()[0]->m_BtnInvite->GetGameObject().ActiveSelf()) << "a new list shows the button again";
}

TEST_F(InviteTest, TheRaidGroupWindowAsksItsOwnList) {
    auto group = std::make_shared<TeamSVO>();
    group->ID = 6;
    team().m_MyGroup = group;
    Sent();
    Open(1);
    // Command 5519 is the raid group's counterpart of 5019, with the same kind 1 for friends at
    // opening.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x8F, 0x15, 1, 0, 0, 0}}));
}

}  // namespace
}  // namespace team_windows
