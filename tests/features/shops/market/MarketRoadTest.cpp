// The market over the realm: the client's market model, command and decoders against the realm's
// market desk on the loopback, from opening the market to a buyer's purchase at the own booth.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "features/items/model/ItemMessage.h"
#include "features/shops/ShopsFixture.h"
#include "features/shops/market/StallCommond.h"
#include "features/shops/market/StallMessage.h"
#include "features/shops/market/StallProxy.h"
#include "realm/shops/MarketDesk.h"

namespace shops_test {
namespace {

using realm::MarketDesk;

class MarketRoadTest : public ShopsTest {
protected:
    void SetUp() override {
        ShopsTest::SetUp();
        // The items of the desk's goods, records and all.
        WriteTables(
            {{"NewItem",
              Records(R"(<R id="200011" name="金创药" type="1" packTab="2" max="99"/>)"
                      R"(<R id="200031" name="血池丹" type="1" packTab="2" max="99"/>)"
                      R"(<R id="600003" name="三级红宝石" type="1" packTab="3" max="99"/>)"
                      R"(<R id="303011" name="玄铁剑" type="2" subType="1" packTab="1" max="1"/>)")}});
        capture->RegisterProxy(std::make_unique<StallProxy>());
        stalls = capture->RetrieveProxy<StallProxy>();
        for (const char* name : {N::SEND_STALL, N::SEND_STALLS_SEARCHBYCONDITION, N::SEND_STALL_ATTENT,
                                 N::SEND_STALL_BUY, N::SEND_STALL_STATUS, N::SEND_STALLS_SEARCH})
            capture->RegisterCommand<StallCommond>(name);
        ItemProxy::InstallSeams();
        Connect();
        const CommandManager::Registration decoders[] = {&Message::ItemMessage::RegisterDecoders,
                                                         &Message::StallMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        market.AttachTo(server);
    }
    void Page(std::int32_t page) {
        SendFilterBoothByConditionVO all;
        all.maxLv = 101;
        all.page = page;
        capture->SendNotification(N::SEND_STALLS_SEARCHBYCONDITION, all);
        ASSERT_TRUE(FramesUntil([&] { return stalls->stallSearch.page == page; }));
    }

    MarketDesk market;
    StallProxy* stalls = nullptr;
};

TEST_F(MarketRoadTest, PagesTheBoothsFollowsOneBuysFromItAndHearsOfTheOwnBoothsSale) {
    capture->SendNotification(N::SEND_STALL);
    ASSERT_TRUE(FramesUntil([&] { return !stalls->myStallVo.name.empty(); }));
    EXPECT_EQ(stalls->myStallVo.name, "我的小摊");
    EXPECT_TRUE(stalls->myStallVo.isSelf);
    EXPECT_EQ(stalls->myStallVo.stallPropList.size(), 3u);
    EXPECT_EQ(stalls->myStallVo.status, 0);

    // Thirteen booths, six a page: the first without goods, the third page holding one.
    Page(1);
    EXPECT_EQ(stalls->stallSearch.totalNum, 13);
    ASSERT_EQ(stalls->stallSearch.boothList.size(), 6u);
    EXPECT_TRUE(stalls->stallSearch.boothList[0].stallPropList.empty());
    const StallVO& third = stalls->stallSearch.boothList[2];
    EXPECT_EQ(third.roleId, 880003);
    ASSERT_EQ(third.stallPropList.size(), 3u);
    EXPECT_EQ(third.stallPropList[0].itemVo, nullptr);
    EXPECT_NE(third.stallPropList[1].itemVo, nullptr);  // the ruby carries its record
    Page(3);
    EXPECT_EQ(stalls->stallSearch.boothList.size(), 1u);
    Page(1);

    // Following booth 880003 brings the followed list and the followed booths.
    capture->SendNotification(N::SEND_STALL_ATTENT, SendConcernOrCancelVO{880003, 1});
    ASSERT_TRUE(FramesUntil([&] { return stalls->stallPreMap.count(880003) == 1; }));
    ASSERT_EQ(stalls->concernList.size(), 1u);
    EXPECT_EQ(stalls->concernMap.at(880003).name, "宝石阁");

    // Two of its potions (past notice): the booth comes back changed, in the page and followed.
    const StallPropVO potions = stalls->stallSearchMap.at(880003).stallPropList.at(0);
    ASSERT_EQ(potions.itemId, MarketDesk::kPotion);
    SendBuyStallPropVO buy;
    buy.roleId = 880003;
    buy.idx = potions.idx;
    buy.itemId = potions.itemId;
    buy.quantity = 2;
    capture->SendNotification(N::SEND_STALL_BUY, buy);
    ASSERT_TRUE(FramesUntil([&] {
        return stalls->stallSearchMap.at(880003).stallPropList.at(0).quantity == potions.quantity - 2;
    }));
    EXPECT_EQ(stalls->stallPreMap.at(880003).stallPropList.at(0).quantity, potions.quantity - 2);
    EXPECT_EQ(stalls->stallSearch.boothList[2].stallPropList.at(0).quantity, potions.quantity - 2);

    // Opening the own booth: a buyer takes a potion and the income waits to be collected.
    capture->SendNotification(N::SEND_STALL_STATUS, std::int32_t{1});
    ASSERT_TRUE(FramesUntil([&] {
        market.Step();  // the realm's loop
        return stalls->showRedPoint == 1;
    }));
    EXPECT_EQ(stalls->myStallVo.status, 1);
    EXPECT_EQ(stalls->totalIncome, 25);
    EXPECT_EQ(market.Own().goods.front().quantity, 9);
}

}  // namespace
}  // namespace shops_test
