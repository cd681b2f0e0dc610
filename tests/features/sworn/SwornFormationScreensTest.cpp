// The sworn screen through a formation: the verification with its votes, the seniority order the
// captain sets and the server echoes, the naming, and how every step's close reaches the others.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/items/model/ItemProxy.h"
#include "features/items/widgets/ItemCellView.h"
#include "features/sworn/SwornScreensFixture.h"
#include "host/widgets/RichText.h"

namespace sworn_screens_test {
namespace {

using N = NotificationConstant;

// A member's name is the server's text: markup in it shows as typed.
TEST_F(SwornScreensTest, AMembersNameShowsItsMarkupAsText) {
    Team({kSelf, 7002});
    // The markup is put into the team before the screen opens, so the row is filled with it from
    // the start.
    facade->RetrieveProxy<TeamProxy>()->GetMyTeam()->Members[1]->Name = "<color=red>乙</color>";
    NewSwornView& view = Open(Type::Verify1);
    EXPECT_EQ(view.SwornVerify->VerifyRoles[1]->m_TxtName->text,
              host::RichText::Escape("<color=red>乙</color>"));
    // Proves that Escape changes this string; without it the check above would also pass if Escape
    // returned its input untouched.
    EXPECT_NE(view.SwornVerify->VerifyRoles[1]->m_TxtName->text, "<color=red>乙</color>");
}

// Walks one verification to its end: the player's click sends an agreement, then the votes of all
// three members are fed in one by one, and the step changes on the third.
TEST_F(SwornScreensTest, TheVerificationListsTheTeamAndMovesOnOnceAllAgreed) {
    Team({kSelf, 7002, 7003});
    NewSwornView& view = Open(Type::Verify1);
    EXPECT_EQ(view.ImgTitle->sprite.name, "Confirm_Sworn");
    EXPECT_EQ(facade->Names(), std::vector<std::string>{N::SOCIAL_CONNECTIONS_CLOSE});
    NewSwornVerify& verify = *view.SwornVerify;
    EXPECT_TRUE(verify.BtnOk->GetGameObject().ActiveSelf());
    EXPECT_FALSE(verify.GoWaitingLabel->ActiveSelf());
    EXPECT_EQ(verify.VerifyRoles[1]->m_TxtName->text, "成员7002");
    EXPECT_EQ(verify.VerifyRoles[1]->m_TxtLv->text, "31");
    // Index 3 is the fourth row, which a team of three leaves hidden.
    EXPECT_FALSE(verify.VerifyRoles[3]->GetGameObject().ActiveSelf());
    // The update comes with no sworn record at all, yet the title still says three, the size of
    // the team.
    Model().UpdateSworn(nullptr);
    Say(N::UPDATENEWSWORNSHIP1);
    EXPECT_EQ(verify.TxtTitle->text, "三位少侠，确定共结兄弟姐妹之谊吗？");

    Click(verify.BtnOk);
    // The first two bytes are the message number, low byte first: 0x1939 is 6457. The next byte is
    // the vote, 1 here and 0 on the cancel in the next test, and four zero bytes follow.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x39, 0x19, 0x01, 0x00, 0x00, 0x00, 0x00}}));
    // The click alone swaps the button for the waiting label, before any vote has been fed in, so
    // the player cannot press twice.
    EXPECT_FALSE(verify.BtnOk->GetGameObject().ActiveSelf());
    EXPECT_TRUE(verify.GoWaitingLabel->ActiveSelf());
    Vote(kSelf, 1);
    Vote(7002, 1);
    EXPECT_TRUE(verify.VerifyRoles[1]->m_GoReady->ActiveSelf());
    EXPECT_EQ(view.CurrentType, Type::Verify1) << "one member has not agreed";
    Vote(7003, 1);
    EXPECT_EQ(view.CurrentType, Type::Sorting) << "the last agreement moves on unasked";
    EXPECT_EQ(view.ImgTitle->sprite.name, "Sort_Sworn");
    // Sent hands out only what came since it was last read, so empty here means that neither the
    // votes nor the change of step sent a request.
    EXPECT_TRUE(Sent().empty());
}

// Covers both ways a verification fails: the player's own cancel, then another member's vote of 0
// after the player has agreed.
TEST_F(SwornScreensTest, ARefusalOrACancelClosesEveryScreen) {
    Team({kSelf, 7002});
    NewSwornView& view = Open(Type::Verify2);
    // Opening at Verify2 also switches the static mode to UP, the mode the later tests use when
    // members join an existing group.
    EXPECT_EQ(NewSwornMode::VAR, NewSwornOpenVar::UP);
    Click(view.SwornVerify->BtnCancel);
    // The cancel sends two messages in this order: the vote 0 under 6457, then 6456 (0x38 0x19)
    // with 0x0A, the byte that closing the sorting step sends as well.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x39, 0x19, 0x00, 0x00, 0x00, 0x00, 0x00},
                                          {0x38, 0x19, 0x0A, 0x00, 0x00, 0x00, 0x00}}));
    // The close is not checked at once: three frames run first, and then both the view and the
    // controller's pointer to it must be gone.
    Frames(3);
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(Controller().m_View(), nullptr);

    Open(Type::Verify1);
    Vote(kSelf, 1);
    Vote(7002, 0);
    Frames(3);
    EXPECT_EQ(View(), nullptr);
    // The player's vote was 1 a moment ago and the model outlives the screen. An agreement left
    // behind would count towards the next verification.
    EXPECT_FALSE(Model().GetIsVoteByRoleID(kSelf)) << "a closed screen forgets the votes";
}

TEST_F(SwornScreensTest, ClosingSharedStepsClosesTheOthersButManagementAlone) {
    Team({kSelf, 7002});
    // Sorting is a step the members go through together, so its close is sent to the server; the
    // management screen below closes without sending anything.
    Click(Open(Type::Sorting).BtnClose);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x38, 0x19, 0x0A, 0x00, 0x00, 0x00, 0x00}}));
    Frames(3);
    Click(Open(Type::Manage).BtnClose);
    EXPECT_TRUE(Sent().empty());
    // Type 5 shows nothing and only closes the social hub; the exit tip comes without a screen.
    facade->heard.clear();
    Say(N::OPEN_NEWSWORNUI, Type::Created);
    Frames(3);
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(facade->Names(), std::vector<std::string>{N::SOCIAL_CONNECTIONS_CLOSE});
    Say(N::EXITNEWSWORN);
    EXPECT_EQ(Tips(), std::vector<std::string>{"退出结义圈"});
}

TEST_F(SwornScreensTest, TheChatButtonOpensTheChatAndOnlyTheEldestRaisesTheTitle) {
    Team({kSelf, 7002});
    NewSwornView& view = Open(Type::Manage);
    facade->heard.clear();
    Click(view.BtnChat);
    ASSERT_EQ(facade->Names(), std::vector<std::string>{N::MAIN_UI_CHAT_SHOW});
    // any_cast needs the exact type: a body holding another integer type would throw here instead
    // of comparing equal to 0.
    EXPECT_EQ(std::any_cast<std::int32_t>(facade->heard[0].body), 0);
    Click(view.SwornManage->m_BtnUpgrade);
    EXPECT_TRUE(Sent().empty()) << "no formed group";
    auto group = std::make_shared<NewSwornSVO>(12);
    group->IsTrue = true;
    // Seniority 1 makes the player the eldest, the one whose click on the upgrade button is sent.
    group->AddMember(kSelf, 1);
    group->AddMember(7002, 2);
    Model().UpdateSworn(group);
    Click(view.SwornManage->m_BtnUpgrade);
    // 0x193B is 6459, followed by the group id 12 as four bytes, low byte first.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x3B, 0x19, 0x0C, 0x00, 0x00, 0x00}}));
    EXPECT_EQ(View(), &view) << "the title changes nothing of the screen";
}

// Without a rename item the cost cell is darkened; an item entering the bag lifts the cover on
// the open screen.
TEST_F(SwornScreensTest, TheRenameItemsCoverFollowsTheBagWhileManagementShows) {
    facade->RegisterProxy(std::make_unique<ItemProxy>());
    Team({kSelf, 7002});
    auto group = std::make_shared<NewSwornSVO>(12);
    group->IsTrue = true;
    group->Name = "桃园|双|义";
    group->AddMember(kSelf, 1);
    group->AddMember(7002, 2);
    Model().UpdateSworn(group);
    NewSwornView& view = Open(Type::Manage);
    // The reference is kept across the update below, so the test also needs the cell to switch
    // this same object and not build a new one.
    host::GameObject& cover = CellObject(view.SwornManage->m_ItemCell->GetGameObject(), "black");
    EXPECT_TRUE(cover.ActiveSelf());
    auto item = std::make_shared<ItemVO>();
    item->index = 1;
    // The id comes from the panel's own constant, so the test follows it if the rename item
    // changes.
    item->itemId = NewSwornManage::ITEMID;
    item->num = 1;
    // Pushing into the list tells nobody; the screen learns of the item through the notification
    // raised on the next line.
    facade->RetrieveProxy<ItemProxy>()->parcel_itemList.push_back(item);
    Say(N::UPDATE_PARCEL_ITEM);
    EXPECT_FALSE(cover.ActiveSelf());
}

// Follows the captain's order through its round trip: a click sends the whole order, Forming plays
// the server's echo, and the rows are checked after that echo.
TEST_F(SwornScreensTest, TheCaptainPlacesMembersAndTheRowsShowTheEcho) {
    Team({kSelf, 7002, 7003});
    NewSwornView& view = Open(Type::Sorting);
    NewSwornSort& sort = *view.SwornSort;
    EXPECT_TRUE(sort.m_BtnOk->GetGameObject().ActiveSelf());
    // The captain holds the first place before anything is sent, and the player's own place reads
    // 本人 in place of a seniority word.
    EXPECT_EQ(sort.m_SortingRoles[0]->m_TxtSort->text, "本人");
    // An empty place shows the bare place word 三; once a member fills a place, the kinship word
    // joins it, as in 二弟 below.
    EXPECT_EQ(sort.m_SortingRoles[2]->m_TxtSort->text, "三");
    EXPECT_EQ(sort.m_SortingRoles[2]->m_TxtName->text, "");

    // The captain's own cell sends nothing; a member is placed after the ordered ones, once.
    Click(sort.m_Roles[0]->BtnHead);
    Click(sort.m_Roles[1]->BtnHead);
    Click(sort.m_Roles[1]->BtnHead);
    // Three clicks give one request: the captain's own cell and the repeated click add nothing.
    // The last argument is the flag, 0 while the group is still forming and 1 when the name is
    // confirmed.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{Create({kSelf, 7002}, "", 0)}));
    Forming({kSelf, 7002});
    EXPECT_EQ(sort.m_SortingRoles[1]->m_TxtName->text, "成员7002");
    EXPECT_EQ(sort.m_SortingRoles[1]->m_TxtSort->text, "二弟");
    EXPECT_EQ(sort.m_SortingRoles[2]->m_TxtSort->text, "三");
    EXPECT_TRUE(sort.m_Roles[1]->GoGou->ActiveSelf());

    // An unfinished order stays.
    Click(sort.m_BtnOk);
    // Two of the three members are placed, so the confirm only shows a tip and the step does not
    // change.
    EXPECT_EQ(Tips(), std::vector<std::string>{"请完成长幼排序才可进行下一步"});
    EXPECT_EQ(view.CurrentType, Type::Sorting);

    // Taken back, the rest goes out eldest first.
    Click(sort.m_SortingRoles[1]->m_BtnHead);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{Create({kSelf}, "", 0)}));
    Forming({kSelf});
    // Two placed before the echo keep their placing order.
    Click(sort.m_Roles[2]->BtnHead);
    Click(sort.m_Roles[1]->BtnHead);
    // The second request already holds 7003 although no echo has come in between, so the panel
    // builds on its own pending order. Working from the last echo, {kSelf}, would lose 7003.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{Create({kSelf, 7003}, "", 0), Create({kSelf, 7003, 7002}, "", 0)}));
    Forming({kSelf, 7003, 7002});
    Click(sort.m_BtnOk);
    EXPECT_EQ(view.CurrentType, Type::Naming);
    // 6456 again, now with 0x03 where a close has 0x0A, followed by the id 12 of the group being
    // formed.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x38, 0x19, 0x03, 0x0C, 0x00, 0x00, 0x00}}));
}

TEST_F(SwornScreensTest, AMemberFollowsTheCaptainsOrderAndItsClicksSendNothing) {
    // The first id is the captain, so here the player is an ordinary member.
    Team({7002, kSelf, 7003});
    NewSwornSort& sort = *Open(Type::Sorting).SwornSort;
    EXPECT_FALSE(sort.m_BtnOk->GetGameObject().ActiveSelf());
    EXPECT_TRUE(sort.m_GoWaitingLeaderLabel->ActiveSelf());
    Click(sort.m_Roles[2]->BtnHead);
    Click(sort.m_SortingRoles[0]->m_BtnHead);
    EXPECT_TRUE(Sent().empty());
    Forming({7002, 7003});
    EXPECT_EQ(sort.m_SortingRoles[0]->m_TxtName->text, "成员7002");
    // With the player outside the order there is no elder or younger to name, so the place word
    // stands alone: 大 with no kinship word after it.
    EXPECT_EQ(sort.m_SortingRoles[0]->m_TxtSort->text, "大") << "the player is outside the record";
    EXPECT_EQ(sort.m_SortingRoles[1]->m_TxtName->text, "成员7003");
    EXPECT_EQ(sort.m_SortingRoles[2]->m_TxtSort->text, "三");
}

TEST_F(SwornScreensTest, AddingAMemberBringsTheGroupsFriendsIntoTheCandidates) {
    NewSwornMode::VAR = NewSwornOpenVar::UP;
    Team({kSelf, 7009});
    Friend(7002, "二弟");
    Friend(7003, "三弟");
    Friend(7004, "四弟");
    Model().UpdateSworn([] {
        auto group = std::make_shared<NewSwornSVO>(12);
        group->IsTrue = true;
        // The seniority comes from the id: 7001 gives 1, 7002 gives 2, up to 7004 with 4.
        for (std::int64_t id : {kSelf, std::int64_t{7002}, std::int64_t{7003}, std::int64_t{7004}})
            group->AddMember(id, static_cast<std::int32_t>(id - kSelf + 1));
        return group;
    }());
    NewSwornSort& sort = *Open(Type::Sorting).SwornSort;
    ASSERT_EQ(sort.members.size(), 5u);
    std::vector<std::int64_t> ids;
    for (const SwornMemberSVO& m : sort.members) ids.push_back(m.RoleID);
    // The team comes first, then those of the group who are not in it. The player is in both and
    // is listed once, so two team members and four in the group make five candidates.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{kSelf, 7009, 7002, 7003, 7004}));
    // Only the player starts out selected, although the group already has four members.
    EXPECT_EQ(sort.GetSelectRids(), std::vector<std::int64_t>{kSelf});
    Click(sort.m_Roles[1]->BtnHead);
    const std::vector<Bytes> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // Only the start is compared: 0x1934 is 6452, then group 12 in four bytes and the number 2 in
    // two. The bytes after that are left unchecked.
    EXPECT_EQ(Bytes(sent[0].begin(), sent[0].begin() + 8), (Bytes{0x34, 0x19, 0x0C, 0, 0, 0, 0x02, 0x00}));
}

TEST_F(SwornScreensTest, TheCaptainNamesTheGroupAndTheOthersFollow) {
    Team({kSelf, 7002});
    // The order is echoed before the naming step opens, so the panel finds a record with two
    // members and can show 双.
    Forming({kSelf, 7002});
    NewSwornView& view = Open(Type::Naming);
    NewSwornName& name = *view.SwornName;
    EXPECT_EQ(view.ImgTitle->sprite.name, "Name_Sworn");
    EXPECT_EQ(name.m_TxtNum->text, "双");
    EXPECT_TRUE(name.m_InputPrefix->interactable);
    EXPECT_EQ(name.m_List[0]->m_TxtSort->text, "本人");

    Click(name.m_BtnOk);
    EXPECT_EQ(Tips(), std::vector<std::string>{"请输入完整的名称"});
    name.m_InputPrefix->Type("桃");
    EXPECT_TRUE(Sent().empty()) << "the suffix is empty";
    name.m_InputSuffix->Type("义");
    EXPECT_TRUE(Sent().empty()) << "a one-character prefix is refused";
    name.m_InputPrefix->Type("桃园");
    Click(name.m_BtnOk);
    // Typing the second prefix character completes a valid name and sends it as a proposal with
    // flag 0; the click then sends the same name with flag 1.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{Create({kSelf, 7002}, "桃园|双|义", 0),
                                          Create({kSelf, 7002}, "桃园|双|义", 1)}));
}

TEST_F(SwornScreensTest, AMembersNamingPanelFollowsAndAnAdditionKeepsTheName) {
    Team({7002, kSelf});
    Forming({7002, kSelf});
    NewSwornName& name = *Open(Type::Naming).SwornName;
    EXPECT_FALSE(name.m_InputPrefix->interactable);
    EXPECT_FALSE(name.m_BtnOk->GetGameObject().ActiveSelf());
    EXPECT_TRUE(name.m_GoWaitingSetting->ActiveSelf());
    EXPECT_EQ(name.m_List[0]->m_TxtName->text, "") << "neither the player nor a friend";
    // The echoed name is split at the bars: the first part goes to the prefix field and the last
    // to the suffix field, while 双 is the count word between them.
    Forming({7002, kSelf}, "桃园|双|义");
    EXPECT_EQ(name.m_InputPrefix->GetText(), "桃园");
    EXPECT_EQ(name.m_InputSuffix->GetText(), "义");
    EXPECT_TRUE(Sent().empty()) << "what the screen writes is no proposal";

    Frames(1);
    Click(View()->BtnClose);
    Frames(3);
    // The old team had 7002 as captain. It is reset so that the next one can put the player first.
    facade->RetrieveProxy<TeamProxy>()->Reset();
    Team({kSelf, 7002});
    NewSwornMode::VAR = NewSwornOpenVar::UP;
    NewSwornName& added = *Open(Type::Naming).SwornName;
    // The player is now the captain, who could type in the test above, so the locked field comes
    // from the UP mode and not from the player's place in the team.
    EXPECT_FALSE(added.m_InputPrefix->interactable) << "an addition keeps the group's name";
}

}  // namespace
}  // namespace sworn_screens_test
