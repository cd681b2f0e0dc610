// From the ways to obtain a missing item to its purchase in the chamber of commerce, over the
// loopback realm: the quick-buy entry opens the commerce page at the realm's price, the buy sends
// 8011 byte for byte, and the realm's answer brings the pieces (7000) and closes the window.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "features/items/model/ItemMessage.h"
#include "features/shops/CommerceViewCommand.h"
#include "features/shops/CommerceViewMessage.h"
#include "features/shops/ShopViewMessage.h"
#include "features/shops/storeMessage.h"
#include "realm/items/ItemDesk.h"
#include "realm/net/GameServer.h"
#include "realm/shops/ShopDesk.h"
#include "tests/features/items/getway/GetWayFixture.h"

namespace {

using namespace getway_test;
using B = std::vector<realm::Bytes>;
using Shop = realm::ShopDesk::Shop;

constexpr std::int32_t kItem = 105301;
constexpr std::int32_t kSilver = 100003;

class QuickBuyRoadTest : public GetWayTest {
protected:
    void SetUp() override {
        GetWayTest::SetUp();
        WriteTables(
            {{"NewItem", ItemRow(kItem, "洗髓丹", "7|8") + ItemRow(kSilver, "银锭", "")},
             {"CommerceShop",
              R"(<R id="4" itemId="105301" resourceType="100003" price="3" oneTimeMaxNum="10")"
              R"( limitType="1" limitNum="20"/>)"},
             {"RmbShop", R"(<R id="4" itemId="105301" resourceType="100004" price="10" oneTimeMaxNum="10")"
                         R"( limitType="1" limitNum="5" ShowConditionType="0" ShowConditionNum="1"/>)"},
             {"SystemParam", R"(<R id="474" name="" param="7,8"/>)"}});
        Facade();
        facade->RegisterCommand<CommerceViewCommand>(N::COMMERCETOTALVIEW_SEND_BUY);
        // Five pieces at the realm's price of 4 cost exactly these 20, so the test runs on the
        // edge where the money just suffices.
        ResourcePointProxy::Current()->SetNumById(kSilver, 20, 0);

        CommandManager::ResetForTests();
        std::string error;
        ASSERT_TRUE(server.Start(error)) << error;
        bool reported = false;
        // Connect reports through the callback later, so frames are pumped until it has fired; the
        // flag it writes is a local of this method.
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        ASSERT_TRUE(FramesUntil([&] { return reported; }));
        // What the server sends before its thread has taken the connection goes nowhere.
        ASSERT_TRUE(server.WaitForConnections(1, std::chrono::seconds(10)));
        // Decoders for all four message classes go in before the test sends anything. Without them
        // the price list and the answers to the purchase would not reach the client's models.
        const CommandManager::Registration decoders[] = {
            &Message::ItemMessage::RegisterDecoders, &Message::ShopViewMessage::RegisterDecoders,
            &Message::CommerceViewMessage::RegisterDecoders, &Message::storeMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        bag.AttachTo(server);
        shops.AttachTo(server);
    }
    void TearDown() override {
        // Existing() can be null when SetUp stopped before connecting. The client drops its
        // connection before the server stops, and both are done before the base fixture takes the
        // rest down.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        GetWayTest::TearDown();
    }
    // Waits up to 20 seconds for that many requests of the command, then returns all that came. A
    // timeout is not reported here: the shorter list makes the caller's comparison fail.
    std::vector<realm::Bytes> Requests(std::int32_t commandId, std::size_t count) {
        server.WaitUntil(
            [&](const std::vector<realm::Bytes>& received) {
                std::size_t seen = 0;
                for (const realm::Bytes& payload : received) seen += realm::CommandIdOf(payload) == commandId;
                return seen >= count;
            },
            std::chrono::seconds(20));
        std::vector<realm::Bytes> framed;
        // Received payloads start at the command id; Frame puts the length back in front, so a
        // test can compare the whole packet.
        for (const realm::Bytes& payload : server.ReceivedWithId(commandId))
            framed.push_back(realm::Frame(payload));
        return framed;
    }

    realm::GameServer server;
    // The shop desk is built on this bag, so the bag has to stay declared before it.
    realm::ItemDesk bag{{}};
    realm::ShopDesk shops{bag, {{Shop::Commerce, 4, kItem, 4}, {Shop::Mall, 4, kItem, 0}}};
};

TEST_F(QuickBuyRoadTest, TheQuickBuyEntryBuysInTheChamberOfCommerceAndTheAnswerClosesTheWindow) {
    // The price has to arrive before the window opens: the page then reckons 5 x 4 = 20, where the
    // table's 3 would give 15.
    ASSERT_TRUE(server.Send(realm::ShopDesk::PriceList({{Shop::Commerce, 4, kItem, 4}})));
    ASSERT_TRUE(FramesUntil([] { return CommerceViewProxy::Current()->GetPriceByID(4) == 4; }));

    ASSERT_TRUE(OpenWays(kItem, 5));
    ASSERT_EQ(Labels(), (std::vector<std::string>{"快捷购买", "商会", "元宝商城"}));
    Entries()[0]->BtnOnClick();
    EXPECT_EQ(Ways().View(), nullptr);
    // The ways window is gone as soon as the entry is clicked, while the quick-buy view takes
    // frames to appear.
    ASSERT_TRUE(FramesUntil([] { return Buy().View() != nullptr; }));
    QuickBuyView& view = *Buy().View();
    EXPECT_EQ(Buy().getWays, (std::vector<std::int32_t>{7, 8}));
    EXPECT_EQ(view.txtWayName->text, "商会");
    EXPECT_EQ(view.curBuyItemCount->text, "5");
    // The realm's price of 4, not the table's 3: exactly the 20 silver ingots held.
    EXPECT_EQ(view.txtNeedCurrencyCount->text, "20");
    EXPECT_EQ(view.txtOwnCurrencyCount->text, "20");
    EXPECT_EQ(view.txtLimtBuyCount->text, "每日限购：20");
    EXPECT_TRUE(view.btnBuy->interactable);

    Buy().OnBuy();
    // The length 13 comes first, high byte first. Then the command id 8011 (0x1F4B) stands low
    // byte first, and the last eight bytes are the row id 4 and the count 5, four bytes each, low
    // byte first.
    EXPECT_EQ(Requests(ProtocolIn::CMD_COMMERCE_SHOP_TRADE, 1),
              (B{{0x00, 0x00, 0x00, 0x0D, 0x4B, 0x1F, 0x00, 0x01, 0x00, 0x04, 0x00, 0x00, 0x00, 0x05, 0x00,
                  0x00, 0x00}}));
    // From here the view is asked for afresh, since the reference taken above ends with the
    // window.
    ASSERT_TRUE(FramesUntil([] { return Buy().View() == nullptr; }));
    ASSERT_TRUE(FramesUntil([] { return ItemProxy::Current()->GetParcelItemNumByID(kItem) == 5; }));
    // The daily quota of 20 less the 5 bought.
    EXPECT_EQ(CommerceViewProxy::Current()->GetLeftNumByItemID(true, kItem), 15);
}

}  // namespace
