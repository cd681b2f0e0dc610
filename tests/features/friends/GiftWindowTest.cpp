// The gift window on the manual clock: its recipients from the online friends, the count by the
// plus and minus buttons and the keypad within the bag, the gender rule, the limits of the counts
// answer and the sending of both kinds of gift.

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "features/friends/FriendsFixture.h"
#include "features/friends/FriendsSeams.h"
#include "features/friends/gift/GiftCellView.h"
#include "features/friends/gift/GiftRecipientCellView.h"
#include "features/friends/gift/GiftTexts.h"
#include "features/friends/gift/SendGiftsMediator.h"
#include "features/friends/gift/SendGiftsView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/screen/UIRoot.h"

namespace {

// The window is opened by a notification, with or without a target friend, and then worked through
// its view: toggles choose the friend and the gift, SetNum enters the count and OnClickBtnSend
// sends. Refusals show as tips, which tests clear just before the step they check. The tables, the
// bag count and the friends are all set before the window opens, because it fills its lists and
// first choices from them.
class GiftWindowTest : public FriendsTest {
protected:
    void SetUp() override {
        FriendsTest::SetUp();
        // Parameter 176 gives the two limits: from "0|5|10" the mediator takes 5 as useItemMax and
        // 10 as receiveItemMax. Parameters 185 and 229 list the gifts of tabs 0 and 1, and the
        // last entry of 229 has no second field on purpose.
        WriteTables(
            {{"SystemParam", Records(R"(<R id="176" param="0|5|10"/><R id="185" param="30101"/>)"
                                     R"(<R id="229" param="104011|1,104012|1,104013"/>)")},
             {"NewItem",
              Records(
                  R"(<R id="30101" name="玫瑰" quality="3" type="3" subType="34" useValue="5" useValue2="0"/>)"
                  R"(<R id="104011" name="结" quality="3" type="3" subType="20" useValue="0" useValue2="7"/>)"
                  R"(<R id="104012" name="花" quality="3" type="3" subType="20" useValue="0" useValue2="9"/>)"
                  R"(<R id="104013" name="心" quality="4" type="3" subType="20" useValue="0" useValue2="11"/>)")}});
        host::Resources::Instance().SetRoot(std::string(CLIENT_SOURCE_DIR) + "/fixtures/ui");
        UIRoot::Build();
        capture->RegisterMediator(std::make_unique<SendGiftsMediator>());
        // The bag holds 15 of every item, which is the ceiling the keypad test runs into.
        seams.Set(FriendsSeams::Instance().parcelItemNum, [](std::int32_t) { return 15; });
        PopTips::ResetForTests();
    }
    SendGiftsMediator& mediator() {
        return *dynamic_cast<SendGiftsMediator*>(capture->RetrieveMediator(SendGiftsMediator::NAME));
    }
    void Frames(int count = 3) {
        for (int i = 0; i < count; ++i) {
            clock_.Advance(1.0 / 30);
            engine_.Step();
        }
    }
    // An empty body opens the window without a target. The frames come before the check because
    // the view has to exist by then.
    void Open(std::any body = {}) {
        capture->SendNotification(N::ROLE_OPERATION_VIEW_OPEN_SEND_GIFTS_VIEW, std::move(body));
        Frames();
        ASSERT_NE(mediator().view(), nullptr);
    }
    // Two online friends (7002 a man, 7003 a woman) and an offline one.
    void Friends() {
        Feed(FriendInfo({{.id = 7002, .name = "甲"},
                         {.id = 7003, .name = "乙"},
                         {.id = 7004, .name = "丙", .online = 0}}));
        // The sex is written straight into the stored records, so the friends must have been fed
        // first for the search to find them.
        friends().SearchOneFriendInfo(7002)->sex = 0;
        friends().SearchOneFriendInfo(7003)->sex = 1;
    }
};

TEST_F(GiftWindowTest, NoOnlineFriendTellsSoAndShowsTheFriendTab) {
    Open();
    EXPECT_EQ(Tips(), std::vector<std::string>{"当前没有在线好友，无法赠送礼物！"});
    EXPECT_TRUE(mediator().view()->RecipientCells().empty());
    // With nobody to send to, the window still opens and stands on tab 1, the friends' gifts.
    EXPECT_EQ(mediator().view()->m_tabIndex, 1);
    EXPECT_EQ(mediator().useItemMax, 5);
    EXPECT_EQ(mediator().receiveItemMax, 10);
}

TEST_F(GiftWindowTest, TheTargetComesFirstAndSelected) {
    Friends();
    // 7003 is fed after 7002, so finding it in the first cell shows that the target was moved to
    // the front.
    Open(friends().SearchOneFriendInfo(7003));
    SendGiftsView& view = *mediator().view();
    ASSERT_EQ(view.RecipientCells().size(), 2u);
    EXPECT_EQ(view.RecipientCells()[0]->M_FV()->id, 7003);
    EXPECT_EQ(view.m_selectFv->id, 7003);
    EXPECT_EQ(view.RecipientCells()[0]->m_friendly->text, "点头之交(100)");
    ASSERT_EQ(view.GiftCells(1).size(), 3u);
    // The first gift of parameter 229 is chosen without a tap; later tests count on 104011 being
    // selected.
    EXPECT_EQ(view.m_selectNip->id, 104011);
    // The reopening of a living window with fewer friends keeps one cell, switched on.
    FriendFunctionProxy::Current()->UpdateFriendOnlineState(7002, 0);
    Open();
    ASSERT_EQ(view.RecipientCells().size(), 1u);
    EXPECT_TRUE(view.RecipientCells()[0]->m_toggle->IsOn());
}

// The recipients are a recycling list: its cells show whoever is in view, and the chosen friend
// stays chosen, not the cell that showed him, through scrolling away and back.
TEST_F(GiftWindowTest, TheChosenFriendStaysChosenWhileTheCellsShowOthers) {
    std::vector<Friend> many;
    for (std::int64_t id = 7001; id <= 7040; ++id) many.push_back({.id = id, .name = "友" + std::to_string(id)});
    Feed(FriendInfo(many));
    Open();
    SendGiftsView& view = *mediator().view();
    auto* list = view.m_friendList->GetGameObject().GetComponent<DynamicInfinityListRenderer>();
    ASSERT_NE(list, nullptr);
    // Far fewer cells than the 40 friends, otherwise the scrolling below would reuse none.
    EXPECT_LT(list->Items().size(), 40u);
    ASSERT_GE(view.RecipientCells().size(), 2u);
    EXPECT_TRUE(view.RecipientCells()[0]->m_toggle->IsOn());
    view.RecipientCells()[1]->m_toggle->SetIsOn(true);
    // The friend's id is kept rather than the cell, since the cell will show someone else after
    // scrolling.
    const std::int64_t chosen = view.RecipientCells()[1]->M_FV()->id;
    ASSERT_EQ(view.m_selectFv->id, chosen);
    EXPECT_FALSE(view.RecipientCells()[0]->m_toggle->IsOn());
    auto* content = list->GetGameObject().GetComponent<host::RectTransform>();
    // Thirty rows down, the second friend is well out of view, so no visible cell may be on.
    content->SetAnchoredPosition({0, 30 * list->GetBlockSizeY()});
    Frames();
    ASSERT_FALSE(view.RecipientCells().empty());
    for (GiftRecipientCellView* cell : view.RecipientCells()) {
        EXPECT_NE(cell->M_FV()->id, chosen);
        EXPECT_FALSE(cell->m_toggle->IsOn()) << cell->M_FV()->id;
    }
    EXPECT_EQ(view.m_selectFv->id, chosen);
    content->SetAnchoredPosition({0, 0});
    Frames();
    int on = 0;
    for (GiftRecipientCellView* cell : view.RecipientCells()) {
        EXPECT_EQ(cell->m_toggle->IsOn(), cell->M_FV()->id == chosen) << cell->M_FV()->id;
        // The comparison above would also pass if the chosen friend were not in view at all.
        // Counting exactly one cell switched on proves that he is shown again.
        on += cell->m_toggle->IsOn() ? 1 : 0;
    }
    EXPECT_EQ(on, 1);
    // Tapped again, the chosen friend stays chosen.
    view.RecipientCells()[1]->m_toggle->SetIsOn(false);
    EXPECT_TRUE(view.RecipientCells()[1]->m_toggle->IsOn());
    EXPECT_EQ(view.m_selectFv->id, chosen);
}

TEST_F(GiftWindowTest, KeypadAndButtonsKeepTheCountWithinTheBag) {
    Friends();
    Open(friends().SearchOneFriendInfo(7002));
    SendGiftsView& view = *mediator().view();
    PopTips::ResetForTests();
    // Each digit is appended: 1 and then 2 make 12. A further 3 would make 123, more than the 15
    // in the bag, so the count stays 12 and a tip appears.
    for (std::int32_t key : {1, 2}) view.SetNum(key);
    EXPECT_EQ(view.m_countText->text, "12");
    view.SetNum(3);
    EXPECT_EQ(view.m_countText->text, "12");
    EXPECT_EQ(Tips(), std::vector<std::string>{GiftTexts::Text("Tovan_djslbz")});
    // Key 10 takes off the last digit, 12 to 1, and key 12 clears the count to 0.
    view.SetNum(10);
    EXPECT_EQ(view.m_countText->text, "1");
    view.SetNum(12);
    EXPECT_EQ(view.m_countText->text, "0");
    PopTips::ResetForTests();
    // At 0 the minus button changes nothing and only gives a tip, so the plus button then leads to
    // 1.
    view.OnClickMin();
    EXPECT_EQ(Tips(), std::vector<std::string>{"单次输入已达最小数量！"});
    view.OnClickAdd();
    EXPECT_EQ(view.m_itemCount, 1);
}

TEST_F(GiftWindowTest, TheGenderRuleRefusesInItsOrder) {
    Friends();
    Open(friends().SearchOneFriendInfo(7002));
    SendGiftsView& view = *mediator().view();
    // The hero is a man (gender 0) like 7002: only 104011 may go to him.
    view.GiftCells(1)[1]->m_toggle->SetIsOn(true);
    view.SetNum(2);
    PopTips::ResetForTests();
    view.OnClickBtnSend();
    EXPECT_EQ(Tips(), std::vector<std::string>{"该礼物只能赠送给异性玩家！"});
    // The same gift to 7003, a woman: checked with the server first, then queued.
    view.RecipientCells()[1]->m_toggle->SetIsOn(true);
    view.SetNum(2);
    PopTips::ResetForTests();
    view.OnClickBtnSend();
    EXPECT_TRUE(Tips().empty());
    // The passed check leaves one entry in giftList with the item and count of this send; no tip
    // is given.
    ASSERT_EQ(gifts().giftList.size(), 1u);
    EXPECT_EQ(gifts().giftList[0].itemId, 104012);
    EXPECT_EQ(gifts().giftList[0].itemCount, 2);
    // 104011 to a woman: refused the other way round.
    view.GiftCells(1)[0]->m_toggle->SetIsOn(true);
    view.SetNum(1);
    PopTips::ResetForTests();
    view.OnClickBtnSend();
    EXPECT_EQ(Tips(), std::vector<std::string>{"该礼物只能赠送给同性玩家！"});
    // Nothing chosen to give.
    view.SetNum(12);
    PopTips::ResetForTests();
    view.OnClickBtnSend();
    EXPECT_EQ(Tips(), std::vector<std::string>{"请选择要赠送礼物的数量！"});
}

TEST_F(GiftWindowTest, TheCountsAnswerChecksTheReceivingLimitFirst) {
    Friends();
    Open(friends().SearchOneFriendInfo(7003));
    SendGiftsView& view = *mediator().view();
    view.SetNum(3);
    PopTips::ResetForTests();
    // 9 is past the sending limit of 5 and 10 has reached the receiving limit of 10. Both would
    // refuse, and only the receiving tip appears.
    gifts().ReceiveFriendItemPlus(7003, 104011, 9, 10);
    Frames();
    // A refusal sets the count back to 0, so the test enters 3 again before the next answer.
    EXPECT_EQ(view.m_itemCount, 0);
    EXPECT_EQ(Tips(), std::vector<std::string>{GiftTexts::Text("Friend_dfjtjsdlwydsx")});
    view.SetNum(3);
    PopTips::ResetForTests();
    // Now only the sending limit is hit: 5 has reached 5, while 2 plus 3 stays under 10.
    gifts().ReceiveFriendItemPlus(7003, 104011, 5, 2);
    Frames();
    EXPECT_EQ(Tips(), std::vector<std::string>{GiftTexts::Text("Friend_njtzslidcsydsx")});
    view.SetNum(3);
    // 1 plus 3 is within 5 and 2 plus 3 within 10, so the count of 3 is kept.
    gifts().ReceiveFriendItemPlus(7003, 104011, 1, 2);
    Frames();
    EXPECT_EQ(view.m_countText->text, "3");
}

TEST_F(GiftWindowTest, BagCountsAndMessageLengths) {
    Friends();
    Open(friends().SearchOneFriendInfo(7003));
    GiftCellView& cell = *mediator().view()->GiftCells(1)[0];
    // Up to 999 the count is drawn by separate digit nodes; from 1000 on, the plain text m_num
    // takes over.
    cell.setCount(1000);
    EXPECT_TRUE(cell.m_num->GetGameObject().ActiveSelf());
    EXPECT_EQ(cell.m_num->text, "1000");
    cell.setCount(999);
    EXPECT_FALSE(cell.m_num->GetGameObject().ActiveSelf());
    EXPECT_TRUE(cell.m_count3->GetGameObject().ActiveSelf());
    EXPECT_FALSE(cell.m_mask->GetGameObject().ActiveSelf());
    // At zero the mask covers the gift and even the node of the first digit is hidden.
    cell.setCount(0);
    EXPECT_TRUE(cell.m_mask->GetGameObject().ActiveSelf());
    EXPECT_FALSE(cell.m_count1->GetGameObject().ActiveSelf());
    // The 7 is useValue2 of item 104011 in the table above.
    EXPECT_EQ(cell.m_add->text, "友好度+7");
    PopTips::ResetForTests();
    // A Latin letter counts half and a Chinese character whole: 120 letters make exactly 60 and
    // pass, the 121st goes over.
    EXPECT_TRUE(GiftTexts::WithinLength(std::string(120, 'a'), 60));
    EXPECT_FALSE(GiftTexts::WithinLength(std::string(121, 'a'), 60));
    std::string sixty;
    for (int i = 0; i < 60; ++i) sixty += "字";
    EXPECT_TRUE(GiftTexts::WithinLength(sixty, 60));
    EXPECT_FALSE(GiftTexts::WithinLength(sixty + "字", 60));
    // Two tips for four calls: only the refused texts give one.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"最多输入60个字", "最多输入60个字"}));
}

TEST_F(GiftWindowTest, ThePicksOfTheChatInputExtensionReachTheMessage) {
    Friends();
    Open(friends().SearchOneFriendInfo(7003));
    SendGiftsView& v = *mediator().view();
    // As the extension sends them: an emotion (kind 1) and a text (kind 2), as a pair.
    capture->SendNotification(N::EXTENDED_CHAT_SEND_GIFT_INPUT_TEXT,
                              std::pair<std::int32_t, std::string>(1, "01"));
    capture->SendNotification(N::EXTENDED_CHAT_SEND_GIFT_INPUT_TEXT,
                              std::pair<std::int32_t, std::string>(2, "你好"));
    // An emotion is written as # and its code, a text as it is, each added to the end of the
    // message.
    EXPECT_EQ(v.m_message->GetText(), "#01你好");
    // A list of the two is read the same way; another kind is ignored.
    capture->SendNotification(N::EXTENDED_CHAT_SEND_GIFT_INPUT_TEXT,
                              std::vector<std::any>{std::int32_t{1}, std::string("02")});
    capture->SendNotification(N::EXTENDED_CHAT_SEND_GIFT_INPUT_TEXT,
                              std::pair<std::int32_t, std::string>(3, "x"));
    // The third pick arrives as a list and adds "#02"; the x of kind 3 leaves no trace.
    EXPECT_EQ(v.m_message->GetText(), "#01你好#02");
}

TEST_F(GiftWindowTest, TheFriendGiftsOfParameter229AreReadWithAndWithoutFields) {
    // Tab 1 reads parameter 229, where "104011|1" and the bare "104013" both yield just the item
    // id.
    EXPECT_EQ(SendGiftsView::GetGiftStaticData(1), (std::vector<std::int32_t>{104011, 104012, 104013}));
    EXPECT_EQ(SendGiftsView::GetGiftStaticData(0), std::vector<std::int32_t>{30101});
}

}  // namespace
