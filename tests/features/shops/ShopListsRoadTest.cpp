// The score shops' and gift bags' requests over the realm's loopback server: their bytes, and the
// answers the shop desk gives them read back into the models.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ShopsFixture.h"
#include "core/net/ProtocolIn.h"
#include "features/items/model/ItemMessage.h"
#include "features/shops/ShopViewCommand.h"
#include "features/shops/ShopViewMessage.h"
#include "features/shops/giftbag/ShoppingMessage.h"
#include "features/shops/giftbag/ShoppingProxy.h"
#include "realm/items/ItemDesk.h"
#include "realm/shops/ShopDesk.h"

namespace shops_test {
namespace {

using B = std::vector<realm::Bytes>;

// Sends the score shop's and gift bags' requests end to end: a notification or a proxy call writes
// a request, the shop desk on the loopback server answers, and the decoders put the answer into
// the models. SetUp adds the gift bag proxy and the shop command to what the base fixture builds,
// connects, and then registers the decoders. The answers come from another thread over a socket,
// so each test steps frames until a model or a notification shows the answer before it compares
// values.
class ShopListsRoadTest : public ShopsTest {
protected:
    void SetUp() override {
        ShopsTest::SetUp();
        capture->RegisterProxy(std::make_unique<ShoppingProxy>());
        bags = capture->RetrieveProxy<ShoppingProxy>();
        capture->RegisterCommand<ShopViewCommand>(N::SHOPVIEW_CMD_INTEGRAL_SHOP_BUY);
        capture->RegisterCommand<ShopViewCommand>(N::SHOPVIEW_CMD_POINT_CUMULATE);
        capture->RegisterCommand<ShopViewCommand>(N::SHOPVIEW_CMD_INTEGRAL_SHOP_OPEN);
        // Connect resets the command manager, so the decoders must be registered after it.
        Connect();
        const CommandManager::Registration decoders[] = {&Message::ItemMessage::RegisterDecoders,
                                                         &Message::ShopViewMessage::RegisterDecoders,
                                                         &Message::ShoppingMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        shops.AttachTo(server);
    }
    realm::ItemDesk bag{{}};
    // Takes bag in its constructor, so it must be declared after it: members are initialized in
    // declaration order.
    realm::ShopDesk shops{bag, realm::ShopDesk::Demo()};
    ShoppingProxy* bags = nullptr;
};

TEST_F(ShopListsRoadTest, ATotalAskedIsAnsweredBeyond2To31AndKeptAsItsLow32Bits) {
    capture->SendNotification(N::SHOPVIEW_CMD_POINT_CUMULATE, std::int32_t{100009});
    // The length is big-endian and counts id and body but not itself: 2 + 4 = 6. The rest is
    // little-endian: 43 1F is command 8003, A9 86 01 00 is 0x186A9 = 100009.
    EXPECT_EQ(Requests(ProtocolIn::CMD_POINT_CUMULATE, 1),
              (B{{0x00, 0x00, 0x00, 0x06, 0x43, 0x1F, 0xA9, 0x86, 0x01, 0x00}}));
    ASSERT_TRUE(FramesUntil([&] { return shop->Dic_CurrencyTotalValue.count(100009) == 1; }));
    EXPECT_EQ(shop->Dic_CurrencyTotalValue.at(100009), 5000);
    // A currency the desk has no total of is answered 0.
    capture->SendNotification(N::SHOPVIEW_CMD_POINT_CUMULATE, std::int32_t{100007});
    // Waiting for the key, not the value, tells an answered 0 from no answer yet.
    ASSERT_TRUE(FramesUntil([&] { return shop->Dic_CurrencyTotalValue.count(100007) == 1; }));
    EXPECT_EQ(shop->Dic_CurrencyTotalValue.at(100007), 0);
    // The bought counts asked are every score row's, none bought yet.
    capture->SendNotification(N::SHOPVIEW_CMD_INTEGRAL_SHOP_OPEN);
    EXPECT_EQ(Requests(ProtocolIn::CMD_INTEGRAL_SHOP_OPEN, 1), (B{{0x00, 0x00, 0x00, 0x02, 0x41, 0x1F}}));
    ASSERT_TRUE(FramesUntil([&] { return Last(N::SHOPVIEW_GET_DATA) != nullptr; }));
    EXPECT_EQ(shop->Dic_BuyNum, (std::map<std::int32_t, std::int32_t>{{1, 0}, {2, 0}}));
}

TEST_F(ShopListsRoadTest, ARowBoughtTwiceIsWrittenAsItsIdAndCountAndABadCurrencyBodySendsNothing) {
    capture->SendNotification(N::SHOPVIEW_CMD_POINT_CUMULATE, std::string("100009"));
    capture->SendNotification(N::SHOPVIEW_CMD_INTEGRAL_SHOP_BUY, std::vector<std::int32_t>{12, 2});
    EXPECT_EQ(Requests(ProtocolIn::CMD_INTEGRAL_SHOP_BUY, 1),
              (B{{0x00, 0x00, 0x00, 0x0A, 0x42, 0x1F, 0x0C, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}}));
    // Can be checked without a wait: both would use one connection in order, so a total request
    // sent first would have arrived before the purchase did.
    EXPECT_TRUE(server.ReceivedWithId(ProtocolIn::CMD_POINT_CUMULATE).empty());
}

TEST_F(ShopListsRoadTest, TheOfferIsAskedAndABagBoughtComesBackCountedInANewOffer) {
    bags->RequestUIDate();
    EXPECT_EQ(Requests(ProtocolIn::CMD_MALL_SHOP_INFO, 1), (B{{0x00, 0x00, 0x00, 0x02, 0xA4, 0x1F}}));
    ASSERT_TRUE(FramesUntil([&] { return bags->GiftBagStr.has_value(); }));
    EXPECT_EQ(*bags->GiftBagStr, "5|1|0|20,7|0|0|0");
    // The first field of an entry is the key and the second the count: 5|1|0|20 gives {5, 1}.
    EXPECT_EQ(bags->buyData, (std::map<std::int32_t, std::int32_t>{{5, 1}, {7, 0}}));
    bags->RequestShopBuy(5);
    EXPECT_EQ(bags->curBuyId, 5);
    EXPECT_EQ(Requests(ProtocolIn::CMD_MALL_SHOP_BUY, 1),
              (B{{0x00, 0x00, 0x00, 0x06, 0xA5, 0x1F, 0x05, 0x00, 0x00, 0x00}}));
    // No second RequestUIDate is made; the purchase alone brings the new offer string.
    ASSERT_TRUE(FramesUntil([&] { return bags->buyData.at(5) == 2; }));
    EXPECT_EQ(*bags->GiftBagStr, "5|2|0|21,7|0|0|0");
    // A bag not on offer is refused with result 1 and changes nothing.
    bags->RequestShopBuy(8);
    ASSERT_EQ(Requests(ProtocolIn::CMD_MALL_SHOP_BUY, 2).size(), 2u);
    // The purchase of bag 5 may have left a result too, so the wait looks for the value 1 and not
    // just for a notification.
    ASSERT_TRUE(FramesUntil([&] {
        const host::Notification* result = Last(N::SHOPPING_BUY_RESULT);
        return result && *result->BodyAs<std::int32_t>() == 1;
    }));
    EXPECT_EQ(bags->buyData.at(5), 2);
}

}  // namespace
}  // namespace shops_test
