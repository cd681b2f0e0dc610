// The older sworn screen's vote and seniority panels and the member grid: the marks they draw
// from the votes and the server's order, and the requests the captain's picks send, pinned as
// the realm receives them.

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <vector>

#include "features/sworn/SwornLegacyPanelsFixture.h"
#include "features/sworn/legacy/Bottom_Grid_Sworn.h"
#include "features/sworn/legacy/Panel_Rule_Sworn.h"
#include "features/sworn/legacy/Panel_Sort_Sworn.h"
#include "host/widgets/RichText.h"

namespace sworn_screens_test {
namespace sworn_vote_and_order_panels_test {
namespace {

// Drives the panels directly: Team fills the member list, Legacy's tables are set by hand in place
// of the realm's answers, and a panel's Show and Update calls redraw its cells from them. Results
// are read from two queues that empty when read, Sent for payloads and Raised for notifications,
// so an expected list covers only the steps since the last read. A bare Sent() throws away what
// the setup sent. Member cells follow the team's order, with kSelf at index 0 wherever he is the
// captain.
SwornProxy& Legacy() { return *SwornProxy::Current(); }

// A 6452 payload: the group, the ids in order and the flag.
Bytes Up(std::int32_t group, std::vector<std::int64_t> ids, std::uint8_t state) {
    // The message id comes first, low byte first: 6452 is 0x1934, hence 0x34, 0x19. Up(12, {7001,
    // 7002}, 0) gives these two bytes, 0C 00 00 00, the count 02 00, two ids of eight bytes and a
    // final 00: 25 bytes in all.
    Bytes out = {0x34, 0x19};
    const Bytes g = realm::Int32LE(group);
    out.insert(out.end(), g.begin(), g.end());
    // The count is two bytes wide, low byte first; the high byte is fixed at zero, so this helper
    // can describe at most 255 ids.
    out.push_back(static_cast<std::uint8_t>(ids.size()));
    out.push_back(0);
    for (std::int64_t id : ids) {
        const Bytes b = realm::Int64LE(id);
        out.insert(out.end(), b.begin(), b.end());
    }
    out.push_back(state);
    return out;
}

TEST_F(SwornLegacyPanelsTest, TheVoteWaitsForEveryMemberAndMovesOnOnceAllAgreed) {
    Team({kSelf, 7002, 7003});
    // The group id is part of the shared proxy state, so it is set here rather than taken as
    // found.
    Legacy().curGroupID = 0;
    Legacy().InitDic_RoleID_VOTE();
    Panel_Rule_Sworn& vote = Make<Panel_Rule_Sworn>("Panel_Rule_Sworn");
    vote.ShowUI();
    // The title counts the members in words, so it has to agree with the three given to Team.
    EXPECT_EQ(vote.Text_Title->text, "三位少侠，确定共结兄弟姐妹之谊吗？");
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Shown(*vote.List_Role[i], "Text_Wait")) << i;
        EXPECT_FALSE(Shown(*vote.List_Role[i], "Image_Gou")) << i;
    }
    EXPECT_EQ(TextAt(*vote.List_Role[1], "Text_Name").text, "成员7002");
    // Three members fill cells 0 to 2; the spare cell must be hidden, not left with blank text.
    EXPECT_FALSE(vote.List_Role[3]->ActiveSelf());
    EXPECT_FALSE(vote.Text_Agree->GetGameObject().ActiveSelf());

    // An update while all three votes are still at their initial value must neither drop an entry
    // from the table nor open the next screen.
    vote.UpdateRuleUI();
    EXPECT_EQ(Legacy().Dic_RoleID_Vote.size(), 3u);
    EXPECT_EQ(Raised(), std::vector<std::string>{}) << "nobody has agreed";
    // Two of three have agreed: cells 0 and 1 turn to the tick, cell 2 keeps its wait mark, and
    // one missing vote is enough to hold back the sort screen.
    Legacy().Dic_RoleID_Vote = {{kSelf, 1}, {7002, 1}, {7003, 0}};
    vote.UpdateRuleUI();
    EXPECT_TRUE(Shown(*vote.List_Role[0], "Image_Gou"));
    EXPECT_TRUE(Shown(*vote.List_Role[2], "Text_Wait"));
    EXPECT_TRUE(Raised().empty());
    Legacy().Dic_RoleID_Vote[7003] = 1;
    vote.UpdateRuleUI();
    // The second update is deliberate. The panel keeps no note of having moved on, so each update
    // with a full vote raises the open notification again, and two are expected below.
    vote.UpdateRuleUI();
    EXPECT_TRUE(Shown(*vote.List_Role[2], "Image_Gou"));
    EXPECT_EQ(Raised(), (std::vector<std::string>{N::SWORNVIEW_SORT_OPEN, N::SWORNVIEW_SORT_OPEN}));
}

TEST_F(SwornLegacyPanelsTest, AgreeingHidesTheButtonsAndARefusalKeepsThem) {
    Team({kSelf, 7002});
    Panel_Rule_Sworn& vote = Make<Panel_Rule_Sworn>("Panel_Rule_Sworn");
    vote.ShowUI();
    Click(vote.Btn_Disagree);
    EXPECT_TRUE(vote.Btn_Agree->GetGameObject().ActiveSelf());
    Click(vote.Btn_Agree);
    EXPECT_FALSE(vote.Btn_Agree->GetGameObject().ActiveSelf());
    EXPECT_FALSE(vote.Btn_Disagree->GetGameObject().ActiveSelf());
    EXPECT_TRUE(vote.Text_Agree->GetGameObject().ActiveSelf());
    // Both answers are 6457 (0x1939) and differ in the third byte: 0 for the refusal, 1 for the
    // agreement. They stand in click order, which also shows that the refusal left the agree
    // button usable.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x39, 0x19, 0x00, 0x00, 0x00, 0x00, 0x00},
                                          {0x39, 0x19, 0x01, 0x00, 0x00, 0x00, 0x00}}));
}

TEST_F(SwornLegacyPanelsTest, TheCaptainPicksHimselfFirstAndEachPickIsAPreview) {
    Team({kSelf, 7002, 7003});
    Legacy().ifCreate = true;
    Legacy().InitDic_RoleID_SwornRoleData();  // as the vote before it left it
    Panel_Sort_Sworn& sort = Make<Panel_Sort_Sworn>("Panel_Sort_Sworn");
    sort.ShowUI(true);
    EXPECT_TRUE(sort.Btn_Confirm->GetGameObject().ActiveSelf());
    EXPECT_TRUE(sort.Text_Des_3->GetGameObject().ActiveSelf());
    EXPECT_FALSE(sort.Text_Des_1->GetGameObject().ActiveSelf());
    EXPECT_TRUE(sort.List_Role[2]->ActiveSelf());
    EXPECT_FALSE(sort.List_Role[3]->ActiveSelf());
    // Opening as captain already sends a preview holding just himself, so the server's order
    // starts with him before any cell is clicked.
    EXPECT_EQ(Sent(), std::vector<Bytes>{Create({kSelf}, "测试", 0)});

    // Bottom cells follow the team, so cell 1 is 7002 and cell 2 is 7003. The picks grow the list
    // to {7001, 7002} and {7001, 7002, 7003}; picking 7002 again leaves {7001, 7003}, with 7003
    // moving up to second place.
    Click(&ButtonOf(*sort.List_Role_Bottom[1]));
    Click(&ButtonOf(*sort.List_Role_Bottom[2]));
    Click(&ButtonOf(*sort.List_Role_Bottom[1]));  // picked again: dropped
    Click(&ButtonOf(*sort.List_Role_Bottom[0]));  // the captain himself stays
    sort.OnClickBtn_Role(0);                      // the eldest's slot cannot be cleared
    // Five actions give four payloads: the last two, on the captain's own cell and slot, add a
    // single repeat of the unchanged list between them.
    EXPECT_EQ(Sent(),
              (std::vector<Bytes>{Create({kSelf, 7002}, "测试", 0), Create({kSelf, 7002, 7003}, "测试", 0),
                                  Create({kSelf, 7003}, "测试", 0), Create({kSelf, 7003}, "测试", 0)}));
    // Slot 1 now holds 7003, since 7002 was dropped, so clearing it leaves the captain alone both
    // in the payload and in List_RoleID_Temp.
    sort.OnClickBtn_Role(1);
    EXPECT_EQ(Sent(), std::vector<Bytes>{Create({kSelf}, "测试", 0)});
    EXPECT_EQ(Legacy().List_RoleID_Temp, std::vector<std::int64_t>{kSelf});
}

// Here kSelf is second in the team, so 7002 is the captain. Both ways of changing the order, a
// bottom cell and a slot, are tried and must stay silent.
TEST_F(SwornLegacyPanelsTest, AMemberWhoIsNotCaptainSendsNothing) {
    Team({7002, kSelf});
    Panel_Sort_Sworn& sort = Make<Panel_Sort_Sworn>("Panel_Sort_Sworn");
    sort.ShowUI(false);
    EXPECT_FALSE(sort.Btn_Confirm->GetGameObject().ActiveSelf());
    EXPECT_TRUE(sort.Text_Des_1->GetGameObject().ActiveSelf());
    EXPECT_TRUE(sort.Text_Des_2->GetGameObject().ActiveSelf());
    Click(&ButtonOf(*sort.List_Role_Bottom[1]));
    sort.OnClickBtn_Role(1);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(SwornLegacyPanelsTest, TheSlotsShowTheServersOrderAndConfirmNeedsEverySlot) {
    Friend(7002, "友7002");
    Team({kSelf, 7002, 7003});
    Legacy().ifCreate = true;
    Legacy().InitDic_RoleID_SwornRoleData();  // as the vote before it left it
    Panel_Sort_Sworn& sort = Make<Panel_Sort_Sworn>("Panel_Sort_Sworn");
    sort.ShowUI(true);
    // Discards the preview that ShowUI(true) sends; otherwise the later check that nothing was
    // sent would fail.
    Sent();
    Legacy().mData = SwornProxy::SwornData{};
    Legacy().mData->id = 0;
    // The table maps an id to its place, counted from 1, while the slots are counted from 0: 7003
    // at place 2 belongs in List_Role[1]. The bottom row keeps the team's order, so the same
    // player is ticked in cell 2 there.
    Legacy().mData->List_RoleID_Index = {{kSelf, 1}, {7003, 2}};
    sort.UpdateUI();
    EXPECT_EQ(TextAt(*sort.List_Role[1], "Text_Name").text, "成员7003");
    EXPECT_TRUE(Shown(*sort.List_Role[1], "Image_Head (3)"));
    EXPECT_FALSE(Shown(*sort.List_Role[2], "Image_Head (3)"));
    EXPECT_TRUE(Shown(*sort.List_Role_Bottom[2], "Image_Gou"));
    EXPECT_FALSE(Shown(*sort.List_Role_Bottom[1], "Image_Gou"));
    // SetRoleUI takes a role id, not a cell index, and removes the tick of the cell showing that
    // id.
    sort.SetRoleUI(7003);
    EXPECT_FALSE(Shown(*sort.List_Role_Bottom[2], "Image_Gou"));
    sort.SetRoleUI(9999);  // shown by no cell: nothing changes

    // Two of three places are filled, so the click ends in a tip: no payload goes out and
    // bComplete stays false.
    Click(sort.Btn_Confirm);
    EXPECT_EQ(Tips(), std::vector<std::string>{"请完成排序"});
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(sort.bComplete);

    Legacy().mData->id = 12;
    Legacy().mData->List_RoleID_Index = {{kSelf, 1}, {7003, 2}, {7002, 3}};
    sort.UpdateUI();
    Click(sort.Btn_Confirm);
    EXPECT_TRUE(sort.bComplete);
    // Confirming a new group sends 6456 (0x1938) with the group's id in the last four bytes: 0x0C
    // is the 12 set above.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x38, 0x19, 0x03, 0x0C, 0x00, 0x00, 0x00}}));
    ASSERT_EQ(Raised(), std::vector<std::string>{N::CMD_SWORN_SORTROLECOMPLETE});
}

TEST_F(SwornLegacyPanelsTest, AGrowingGroupReplaysItsOrderAndConfirmsWithFlagOne) {
    Team({kSelf, 7002});
    // With ifCreate false the group already exists, so the order travels as 6452 with group 12
    // instead of as a create payload.
    Legacy().ifCreate = false;
    Legacy().mData = SwornProxy::SwornData{};
    Legacy().mData->id = 12;
    Legacy().mData->List_RoleID_Index = {{kSelf, 1}, {7002, 2}};
    Panel_Sort_Sworn& sort = Make<Panel_Sort_Sworn>("Panel_Sort_Sworn");
    sort.ShowUI(true);
    // The order known from the server is sent back as a preview with flag 0. The confirm below
    // sends the same ids with flag 1 and, unlike the confirm of a new group, raises no
    // notification.
    EXPECT_EQ(Sent(), std::vector<Bytes>{Up(12, {kSelf, 7002}, 0)});
    sort.UpdateUI();
    Click(sort.Btn_Confirm);
    EXPECT_EQ(Sent(), std::vector<Bytes>{Up(12, {kSelf, 7002}, 1)});
    EXPECT_TRUE(Raised().empty());
}

TEST_F(SwornLegacyPanelsTest, TheGridMarksVotesAndItsCellsAnswerNoClick) {
    Team({kSelf, 7002});
    facade->RetrieveProxy<TeamProxy>()->GetMyTeam()->Members[1]->Name = "<color=red>王</color>";
    Legacy().InitDic_RoleID_VOTE();
    Bottom_Grid_Sworn& grid = Make<Bottom_Grid_Sworn>("Bottom_Grid_Sworn");
    EXPECT_FALSE(Shown(*grid.List_Role[0], "Image_Gou"));
    grid.ShowRuleUI();
    EXPECT_TRUE(Shown(*grid.List_Role[1], "Text_Wait"));
    EXPECT_EQ(TextAt(*grid.List_Role[1], "Text_Name").text, host::RichText::Escape("<color=red>王</color>"))
        << "a player's name opens no tag";
    EXPECT_NE(TextAt(*grid.List_Role[1], "Text_Name").text, "<color=red>王</color>");
    EXPECT_FALSE(grid.List_Role[2]->ActiveSelf());
    Legacy().Dic_RoleID_Vote = {{kSelf, 1}, {7002, 1}};
    grid.UpdateRuleUI();
    EXPECT_FALSE(Shown(*grid.List_Role[1], "Text_Wait"));
    EXPECT_FALSE(Shown(*grid.List_Role[1], "Image_Gou")) << "the grid's vote mark is the wait mark alone";
    EXPECT_EQ(Raised(), std::vector<std::string>{N::SWORNVIEW_SORT_OPEN});

    grid.ShowSortUI(true);
    // A click on the cell's button changes nothing in the grid; the tick and the notification come
    // from OnClickCell, which is called directly below.
    Click(&ButtonOf(*grid.List_Role[1]));
    EXPECT_FALSE(Shown(*grid.List_Role[1], "Image_Gou"));
    EXPECT_TRUE(Raised().empty());
    grid.OnClickCell(1);
    EXPECT_TRUE(Shown(*grid.List_Role[1], "Image_Gou"));
    ASSERT_EQ(Raised(), std::vector<std::string>{N::CMD_SWORN_SORTROLECLICK});
    grid.SetRoleUI(7002);
    EXPECT_FALSE(Shown(*grid.List_Role[1], "Image_Gou"));
}

TEST_F(SwornLegacyPanelsTest, ACaptainWithTheLargerIdStaysFirstInEveryPanel) {
    // The member table keeps the team's order, not the ids' order: the names stand beside the
    // marks of their own votes and picks.
    Team({kSelf, 6002, 6003});
    Friend(5004, "友5004");
    Legacy().List_RoleID_Temp_Up = {5004};
    Legacy().InitDic_RoleID_SwornRoleData();
    std::vector<std::int64_t> order;
    for (const auto& [id, data] : Legacy().Dic_RoleID_SwornRoleData) order.push_back(id);
    EXPECT_EQ(order, (std::vector<std::int64_t>{kSelf, 6002, 6003, 5004})) << "the team, then the friends";

    Legacy().InitDic_RoleID_VOTE();
    Legacy().Dic_RoleID_Vote[6003] = 1;
    Panel_Rule_Sworn& vote = Make<Panel_Rule_Sworn>("Panel_Rule_Sworn");
    vote.ShowUI();
    vote.UpdateRuleUI();
    Bottom_Grid_Sworn& grid = Make<Bottom_Grid_Sworn>("Bottom_Grid_Sworn");
    grid.ShowRuleUI();
    grid.UpdateRuleUI();
    const char* names[] = {"成员7001", "成员6002", "成员6003"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TextAt(*vote.List_Role[i], "Text_Name").text, names[i]);
        EXPECT_EQ(TextAt(*grid.List_Role[i], "Text_Name").text, names[i]);
        EXPECT_EQ(Shown(*vote.List_Role[i], "Text_Wait"), i != 2) << "only 6003 agreed";
        EXPECT_EQ(Shown(*grid.List_Role[i], "Text_Wait"), i != 2);
    }

    Legacy().ifCreate = true;
    // Clears whatever the earlier panels sent, so that the list at the end starts with the sort
    // panel's opening preview.
    Sent();
    Panel_Sort_Sworn& sort = Make<Panel_Sort_Sworn>("Panel_Sort_Sworn");
    sort.ShowUI(true);
    EXPECT_EQ(TextAt(*sort.List_Role_Bottom[0], "Text_Name").text, "成员7001");
    // Cell 2 is 6003 by team order, and the payload must name that id straight after the
    // captain's.
    Click(&ButtonOf(*sort.List_Role_Bottom[2]));
    EXPECT_EQ(Sent(), (std::vector<Bytes>{Create({kSelf}, "测试", 0), Create({kSelf, 6003}, "测试", 0)}));
}

}  // namespace
}  // namespace sworn_vote_and_order_panels_test
}  // namespace sworn_screens_test
