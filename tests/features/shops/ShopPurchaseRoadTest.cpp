// The three purchases through the shops' commands and the mall model, as the realm receives them
// byte for byte, and the realm's answers back: the pieces arrive in the bag (7000) and the bought
// count is told (8002, 8011, 8051). A full bag sends nothing; a refused trade only tips.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include <algorithm>
#include "ShopsFixture.h"
#include "core/net/ProtocolIn.h"
#include "features/items/model/ItemMessage.h"
#include "features/shops/CommerceViewCommand.h"
#include "features/shops/CommerceViewMessage.h"
#include "features/shops/ShopViewCommand.h"
#include "features/shops/ShopViewMessage.h"
#include "features/shops/storeMessage.h"
#include "realm/items/ItemDesk.h"
#include "realm/shops/ShopDesk.h"
#include "ui/util/Util_ZADSeams.h"

namespace shops_test {
namespace {

using B = std::vector<realm::Bytes>;

// Two potions in cell 1; nothing else.
std::vector<realm::ItemDesk::Item> Held() {
    realm::ItemDesk::Item potions;
    // SetUp sends this same list to the client, so the desk and the item model start from equal
    // bags and the counts below can be worked out from 2 potions.
    potions.index = 1;
    potions.itemId = 200011;
    potions.num = 2;
    return {potions};
}

// Runs purchases and sales through both sides: the client's command or mall model writes the
// request, the shop desk settles it against the bag desk, and the answers update the item model
// and the shop's counts. Both desks are attached here, because the tests check the pieces as well
// as the counts. Score shop and commerce trades start from notifications, while mall trades call
// the store model directly, so no command is registered for them.
class ShopPurchaseRoadTest : public ShopsTest {
protected:
    void SetUp() override {
        ShopsTest::SetUp();
        capture->RegisterCommand<ShopViewCommand>(N::SHOPVIEW_CMD_INTEGRAL_SHOP_BUY);
        capture->RegisterCommand<CommerceViewCommand>(N::COMMERCETOTALVIEW_SEND_BUY);
        capture->RegisterCommand<CommerceViewCommand>(N::COMMERCETOTALVIEW_SEND_SELL);
        Connect();
        const CommandManager::Registration decoders[] = {
            &Message::ItemMessage::RegisterDecoders, &Message::ShopViewMessage::RegisterDecoders,
            &Message::CommerceViewMessage::RegisterDecoders, &Message::storeMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        bag.AttachTo(server);
        shops.AttachTo(server);
        ASSERT_TRUE(server.Send(realm::ItemDesk::ItemList(Held())));
        ASSERT_TRUE(FramesUntil([&] { return items->GetParcelItemNumByID(kPotion) == 2; }));
        // Forgets what the item list raised, so that a test hears just what its own steps cause.
        Heard();
    }
    realm::ItemDesk bag{Held()};
    realm::ShopDesk shops{bag, realm::ShopDesk::Demo()};
};

TEST_F(ShopPurchaseRoadTest, AScoreShopPurchaseRecordsRowAndCountAndItsAnswerBringsTheItemsAndTheCount) {
    capture->SendNotification(N::SHOPVIEW_CMD_INTEGRAL_SHOP_BUY, std::vector<std::int32_t>{1, 3});
    EXPECT_EQ(Requests(ProtocolIn::CMD_INTEGRAL_SHOP_BUY, 1),
              (B{{0x00, 0x00, 0x00, 0x0A, 0x42, 0x1F, 0x01, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00}}));
    // The potions are compared right after this wait with no wait of their own, so the pieces must
    // reach the bag no later than the count: 2 held + 3 bought = 5.
    ASSERT_TRUE(FramesUntil([&] { return shop->GetBuyNum(1) == 3; }));
    EXPECT_EQ(items->GetParcelItemNumByID(kPotion), 5);
    const host::Notification* told = Last(N::SHOPVIEW_GET_SHOP_BUY);
    ASSERT_NE(told, nullptr);
    EXPECT_EQ(*told->BodyAs<std::vector<std::int32_t>>(), (std::vector<std::int32_t>{1, 3}));

    // The second purchase, given as a pair, counts on: a new item takes a free cell.
    capture->SendNotification(N::SHOPVIEW_CMD_INTEGRAL_SHOP_BUY, std::array<std::int32_t, 2>{2, 1});
    ASSERT_TRUE(FramesUntil([&] { return shop->GetBuyNum(2) == 1; }));
    EXPECT_EQ(items->GetParcelItemNumByID(kPill), 1);
}

TEST_F(ShopPurchaseRoadTest, ACommerceBuyRecordsItsBytesAndItsAnswerSetsTheCountsAndClosesListeners) {
    ASSERT_TRUE(server.Send(realm::ShopDesk::PriceList(realm::ShopDesk::Demo())));
    // The table prices row 1 at 50, so 55 shows that the server's list has arrived and replaced
    // it.
    ASSERT_TRUE(FramesUntil([&] { return commerce->GetPriceByID(1) == 55; }));
    Heard();
    capture->SendNotification(N::COMMERCETOTALVIEW_SEND_BUY, std::vector<std::int32_t>{1, 4});
    // The body is one byte for the operation, 0 for a buy, then a 16-bit number of rows, then a
    // 32-bit row id and a 32-bit count for the row. With the 2-byte id that makes 2 + 1 + 2 + 4 +
    // 4 = 13, the 0x0D of the length.
    EXPECT_EQ(Requests(ProtocolIn::CMD_COMMERCE_SHOP_TRADE, 1),
              (B{{0x00, 0x00, 0x00, 0x0D, 0x4B, 0x1F, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x04, 0x00,
                  0x00, 0x00}}));
    ASSERT_TRUE(FramesUntil([&] { return commerce->GetDataByID(1).m_iBuyNum == 4; }));
    EXPECT_EQ(items->GetParcelItemNumByID(kPotion), 6);
    // The potion is on rows 1 and 3, and the first row decides: its limit 30 less 4 bought is 26,
    // where row 3 would give 10.
    EXPECT_EQ(commerce->GetLeftNumByItemID(true, kPotion), 26);
    EXPECT_NE(Last(N::COMMERCETOTALVIEW_GET_BUY), nullptr);
}

TEST_F(ShopPurchaseRoadTest, AMallPurchaseRecordsItsBytesAndItsAnswerLowersTheBuysLeft) {
    // Row 2's own limit of 5; the two extra buys of VIP level 1 are not counted for this role.
    EXPECT_EQ(store->GetResidueNum(0, 2), 5);
    store->RequestStoreDeal(0, 2, 3);
    // The mall body differs from the commerce one: a byte 0, the row id in 32 bits and the count
    // in only 16, so 2 + 1 + 4 + 2 = 9.
    EXPECT_EQ(Requests(ProtocolIn::CMD_MALL_TRADE, 1),
              (B{{0x00, 0x00, 0x00, 0x09, 0x73, 0x1F, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, 0x00}}));
    ASSERT_TRUE(FramesUntil([&] { return store->GetResidueNum(0, 2) == 2; }));
    EXPECT_EQ(items->GetParcelItemNumByID(kPill), 3);
    // Heard empties the capture, so the names are kept here for both searches.
    const std::vector<std::string> heard = Heard();
    EXPECT_NE(std::find(heard.begin(), heard.end(), N::STORE_DEAL), heard.end());
    // The mall window, not the model, passes a purchase on to the other shops.
    EXPECT_EQ(std::find(heard.begin(), heard.end(), N::COMMERCETOTALVIEW_GET_BUY), heard.end());
}

TEST_F(ShopPurchaseRoadTest, AMallBuyAndAChamberBuyOfRowTwelveAndThe8010AskTravelAsTheServerReadsThem) {
    // None of the fixture's tables has a row 12, yet both requests go out: the row id is written
    // without being looked up first.
    store->RequestStoreDeal(0, 12, 2);
    EXPECT_EQ(Requests(ProtocolIn::CMD_MALL_TRADE, 1),
              (B{{0x00, 0x00, 0x00, 0x09, 0x73, 0x1F, 0x00, 0x0C, 0x00, 0x00, 0x00, 0x02, 0x00}}));
    capture->SendNotification(N::COMMERCETOTALVIEW_SEND_BUY, std::vector<std::int32_t>{12, 5});
    EXPECT_EQ(Requests(ProtocolIn::CMD_COMMERCE_SHOP_TRADE, 1),
              (B{{0x00, 0x00, 0x00, 0x0D, 0x4B, 0x1F, 0x00, 0x01, 0x00, 0x0C, 0x00, 0x00, 0x00, 0x05, 0x00,
                  0x00, 0x00}}));
    CommerceViewCommand::CMD_COMMERCE_SHOP_PRE();
    // The store model asks for a total with the same command, 8003, as the score shop; A4 86 01 00
    // is 100004.
    StoreProxy::SendResoureType(100004);
    EXPECT_EQ(Requests(ProtocolIn::CMD_COMMERCE_SHOP_PRE, 1), (B{{0x00, 0x00, 0x00, 0x02, 0x4A, 0x1F}}));
    EXPECT_EQ(Requests(ProtocolIn::CMD_POINT_CUMULATE, 1),
              (B{{0x00, 0x00, 0x00, 0x06, 0x43, 0x1F, 0xA4, 0x86, 0x01, 0x00}}));
}

TEST_F(ShopPurchaseRoadTest, AFullBagAndAWrongBodySendNothingAndARefusedTradeOnlyTips) {
    {
        // The override has to end with this block, because the buy of row 9 further down must pass
        // the bag check to reach the server.
        SeamOverride full(Util_ZADSeams::Instance().canPutinBackpack, [] { return false; });
        capture->SendNotification(N::SHOPVIEW_CMD_INTEGRAL_SHOP_BUY, std::vector<std::int32_t>{1, 1});
        capture->SendNotification(N::COMMERCETOTALVIEW_SEND_BUY, std::vector<std::int32_t>{1, 1});
    }
    // Score shop and commerce purchases need two numbers; one number, in a vector or bare, is
    // dropped by the command.
    capture->SendNotification(N::SHOPVIEW_CMD_INTEGRAL_SHOP_BUY, std::vector<std::int32_t>{1});
    capture->SendNotification(N::COMMERCETOTALVIEW_SEND_BUY, std::int32_t{1});
    capture->SendNotification(N::COMMERCETOTALVIEW_SEND_SELL, std::int32_t{1});
    // Row 9 is sold nowhere: the realm refuses, the client tips and keeps its counts. The requests
    // travel in order, so once it arrived nothing sent before it is still under way.
    capture->SendNotification(N::COMMERCETOTALVIEW_SEND_BUY, std::vector<std::int32_t>{9, 1});
    // A size of exactly 1 also shows that none of the earlier commerce notifications sent a trade.
    ASSERT_EQ(Requests(ProtocolIn::CMD_COMMERCE_SHOP_TRADE, 1).size(), 1u);
    EXPECT_TRUE(server.ReceivedWithId(ProtocolIn::CMD_INTEGRAL_SHOP_BUY).empty());
    ASSERT_TRUE(FramesUntil([&] { return !Tips().empty(); }));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"EQUIPMAKE_FAIL"}));
    EXPECT_TRUE(Heard().empty());
    // The refusal does not even create an empty entry for row 9.
    EXPECT_TRUE(commerce->Dic_ID_Data.empty());
    EXPECT_EQ(items->GetParcelItemNumByID(kPotion), 2);
}

TEST_F(ShopPurchaseRoadTest, ACommerceSaleTakesThePiecesAndCountsThemAndTheScriptedFailureRefusesEveryTrade) {
    ASSERT_TRUE(server.Send(realm::ShopDesk::PriceList(realm::ShopDesk::Demo())));
    ASSERT_TRUE(FramesUntil([&] { return commerce->GetPriceByID(1) == 55; }));
    Heard();
    // The same trade the command writes for the sale below, kept so that it can be sent a second
    // time without the command.
    Message::CommerceTradeRecord sale;
    sale.operation = 1;
    sale.rows.push_back({1, 2});
    capture->SendNotification(N::COMMERCETOTALVIEW_SEND_SELL, std::vector<std::int32_t>{1, 2});
    // Same layout as a buy, with the operation byte 1 in place of 0.
    EXPECT_EQ(Requests(ProtocolIn::CMD_COMMERCE_SHOP_TRADE, 1),
              (B{{0x00, 0x00, 0x00, 0x0D, 0x4B, 0x1F, 0x01, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00,
                  0x00, 0x00}}));
    ASSERT_TRUE(FramesUntil([&] { return commerce->GetDataByID(1).m_iSellNum == 2; }));
    EXPECT_EQ(items->GetParcelItemNumByID(kPotion), 0);
    EXPECT_EQ(commerce->GetDataByID(1).m_iBuyNum, 0);
    // The desk lists sales among its purchases and marks them with the sale flag.
    ASSERT_EQ(shops.Purchases().size(), 1u);
    EXPECT_TRUE(shops.Purchases()[0].sale);

    // Nothing left to sell: refused. With the failure scripted, a buy the bag takes is refused too.
    NetMgr::Instance().SendRequest(wire::Outgoing(ProtocolIn::CMD_COMMERCE_SHOP_TRADE, sale));
    ASSERT_TRUE(FramesUntil([&] { return Tips().size() == 1; }));
    // Set only after the first refusal has arrived, so the first tip comes from the empty bag and
    // the second from the scripted failure. Row 1 has 30 buys a period and none used, so its quota
    // cannot be the cause.
    shops.SetCommerceFails(true);
    capture->SendNotification(N::COMMERCETOTALVIEW_SEND_BUY, std::vector<std::int32_t>{1, 1});
    ASSERT_TRUE(FramesUntil([&] { return Tips().size() == 2; }));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"EQUIPMAKE_FAIL", "EQUIPMAKE_FAIL"}));
    EXPECT_EQ(items->GetParcelItemNumByID(kPotion), 0);
    EXPECT_EQ(commerce->GetDataByID(1).m_iSellNum, 2);
}

}  // namespace
}  // namespace shops_test
