// The market over the realm: the client's market model, command and decoders against the realm's
// market desk on the loopback, from opening the market to a buyer's purchase at the own booth.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "features/items/model/ItemMessage.h"
#include "features/shops/ShopsFixture.h"
#include "features/shops/market/FilterMediator.h"
#include "features/shops/market/FilterView.h"
#include "features/shops/market/StallCommond.h"
#include "features/shops/market/StallMessage.h"
#include "features/shops/market/StallProxy.h"
#include "features/shops/market/income/ProfitParts.h"
#include "features/shops/market/income/StallProfitMediator.h"
#include "features/shops/market/income/StallProfitView.h"
#include "host/scene/GameObject.h"
#include "realm/shops/MarketDesk.h"

namespace shops_test {
namespace {

using realm::MarketDesk;

class MarketRoadTest : public ShopsTest {
protected:
    void SetUp() override {
        ShopsTest::SetUp();
        // The items of the desk's goods, records and all, with their market kinds.
        auto row = [](const char* id, const char* name, int type, int packTab, int auction, const char* sub) {
            return std::string("<R id=\"") + id + "\" name=\"" + name + "\" type=\"" + std::to_string(type) +
                   "\" packTab=\"" + std::to_string(packTab) +
                   "\" max=\"99\" lv=\"1\" career=\"0\" quality=\"2\"" + " auctionType=\"" +
                   std::to_string(auction) + "\" auctionSubType=\"" + sub + "\"/>";
        };
        WriteTables({{"NewItem", Records(row("200011", "金创药", 1, 2, 16, "2|药品") +
                                         row("200031", "血池丹", 1, 2, 16, "2|药品") +
                                         row("600003", "三级红宝石", 1, 3, 5, "1|宝石") +
                                         row("303011", "玄铁剑", 2, 1, 1, "1|剑"))}});
        capture->RegisterProxy(std::make_unique<StallProxy>());
        stalls = capture->RetrieveProxy<StallProxy>();
        for (const char* name :
             {N::SEND_STALL, N::SEND_STALLS_SEARCHBYCONDITION, N::SEND_STALL_ATTENT, N::SEND_STALL_BUY,
              N::SEND_STALL_STATUS, N::SEND_STALLS_SEARCH, N::SEND_STALL_SHELVES_PRE, N::SEND_STALL_SHELVES,
              N::SEND_STALL_EXPAND, N::SEND_STALL_HOT_SEARCH})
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

    // Opening the own booth: a buyer takes a potion and the income waits to be collected. The
    // notice and the booth with its income come as two messages, so the wait is for both.
    capture->SendNotification(N::SEND_STALL_STATUS, std::int32_t{1});
    ASSERT_TRUE(FramesUntil([&] {
        market.Step();  // the realm's loop
        return stalls->showRedPoint && stalls->totalIncome != 0;
    }));
    EXPECT_EQ(stalls->myStallVo.status, 1);
    EXPECT_EQ(stalls->totalIncome, 25);
    EXPECT_EQ(market.Own().goods.front().quantity, 9);
}

// The booth browser on the realm's booths: three pages of six, the last one tipping, and a kind no
// item of the table has at the asked level asks nothing.
TEST_F(MarketRoadTest, TheBrowserPagesTheThirteenBoothsAndAsksNothingForAKindNoItemHas) {
    capture->RegisterMediator(std::make_unique<FilterMediator>());
    FilterMediator* browser = capture->RetrieveMediator<FilterMediator>(FilterMediator::NAME);
    FilterView& page = host::GameObject::Create("FilterView").AddComponent<FilterView>();
    page.DeclareWidgets();
    capture->SendNotification(N::STALL_ALL_SHOW, &page);
    ASSERT_TRUE(FramesUntil([&] { return browser->pageMax == 3; }));
    EXPECT_EQ(browser->boothCells().size(), 6u);
    browser->NextPage();
    ASSERT_TRUE(FramesUntil([&] { return stalls->stallSearch.page == 2; }));
    browser->NextPage();
    ASSERT_TRUE(FramesUntil([&] { return stalls->stallSearch.page == 3; }));
    EXPECT_EQ(browser->pageCount, 3);
    browser->NextPage();
    EXPECT_EQ(browser->pageCount, 3);
    EXPECT_EQ(Tips().back(), "LastPage");

    // The gems of the table are level 1: type 5 in band 8 (level 100) matches none.
    const std::size_t asked = server.ReceivedWithId(ProtocolIn::CMD_STALLS_SEARCH2).size();
    auto conditions = std::make_shared<FilterconditionVO>();
    conditions->condition1 = 5;
    conditions->condition5 = 8;
    capture->SendNotification(N::PRE_UPDATE_FILTERCONDITION, conditions);
    browser->ChooseNotice(-1);
    EXPECT_TRUE(stalls->stallSearch.boothList.empty());
    EXPECT_EQ(browser->pageMax, 0);
    // A request still on its way would show here: the type-16 search after it arrives alone.
    conditions->condition1 = 16;
    conditions->condition5 = 0;
    browser->ChooseNotice(-1);
    ASSERT_TRUE(FramesUntil([&] { return stalls->stallSearch.totalNum == 12; }));
    EXPECT_EQ(server.ReceivedWithId(ProtocolIn::CMD_STALLS_SEARCH2).size(), asked + 1);
}

// The own booth's answers: the price help with and without a recommendation, a put-on taken and
// one refused, a cell bought, and the searched items.
TEST_F(MarketRoadTest, PriceHelpPutOnCellAndSearchedItemsAnswerTheOwnBooth) {
    capture->SendNotification(N::SEND_STALL);
    ASSERT_TRUE(FramesUntil([&] { return !stalls->myStallVo.name.empty(); }));
    const std::int32_t cells = stalls->myStallVo.capacity;

    capture->SendNotification(N::SEND_STALL_SHELVES_PRE, std::int32_t{MarketDesk::kPotion});
    ASSERT_TRUE(FramesUntil([&] { return !stalls->recommendSizeVO.empty(); }));
    EXPECT_EQ(stalls->recommendSizeVO[0].priceItemId, 100003);
    EXPECT_EQ(stalls->recommendSizeVO[0].price, 20);
    EXPECT_FALSE(stalls->shelvesPreVO.empty());  // other sellers' potions
    capture->SendNotification(N::SEND_STALL_SHELVES_PRE, std::int32_t{MarketDesk::kSword});
    ASSERT_TRUE(FramesUntil([&] { return stalls->recommendSizeVO[0].price == 0; }));

    // Three potions at 25 go on; none at all is refused.
    const std::size_t goods = stalls->myStallVo.stallPropList.size();
    capture->SendNotification(N::SEND_STALL_SHELVES, SendShelvesVO{static_cast<std::int32_t>(goods) + 1, 5,
                                                                   MarketDesk::kPotion, 3, 100003, 25});
    ASSERT_TRUE(FramesUntil([&] { return stalls->myStallVo.stallPropList.size() == goods + 1; }));
    capture->SendNotification(N::SEND_STALL_SHELVES, SendShelvesVO{7, 5, MarketDesk::kPotion, 0, 100003, 25});
    ASSERT_TRUE(FramesUntil([&] {
        const std::vector<std::string> tips = Tips();
        return std::find(tips.begin(), tips.end(), "Stall_ShelvesFail") != tips.end();
    }));
    EXPECT_EQ(market.Own().goods.size(), goods + 1);

    capture->SendNotification(N::SEND_STALL_EXPAND);
    ASSERT_TRUE(FramesUntil([&] { return stalls->myStallVo.capacity == cells + 1; }));

    capture->SendNotification(N::SEND_STALL_HOT_SEARCH);
    ASSERT_TRUE(FramesUntil([&] { return !stalls->LatelyList.empty(); }));
    EXPECT_EQ(stalls->LatelyList, (std::vector<std::int32_t>{MarketDesk::kPotion, MarketDesk::kRuby}));
    EXPECT_EQ(stalls->MySearchList, (std::vector<std::int32_t>{MarketDesk::kSword}));
}

// The income window over the realm: the sales of 8026, one credited two days ago and the new one
// due 2 h 0 min 30 s after it, read against the device's clock, and their collection (8027).
TEST_F(MarketRoadTest, TheIncomeWindowListsTheRealmsSalesAndCollectsThem) {
    for (const char* name : {N::SEND_STALL_INCOME_PRE, N::SEND_STALL_INCOME_GET})
        capture->RegisterCommand<StallCommond>(name);
    capture->RegisterMediator(std::make_unique<StallProfitMediator>());
    capture->SendNotification(N::SEND_STALL);
    ASSERT_TRUE(FramesUntil([&] { return !stalls->myStallVo.name.empty(); }));
    capture->SendNotification(N::SEND_STALL_STATUS, std::int32_t{1});
    ASSERT_TRUE(FramesUntil([&] {
        market.Step();  // the realm's loop
        return stalls->showRedPoint;
    }));
    host::GameObject& child = host::GameObject::Create("StallProfitView");
    capture->SendNotification(N::STALL_CHECKPROFIT_SHOW, &child);
    capture->SendNotification(N::SEND_STALL_INCOME_PRE);
    ASSERT_TRUE(FramesUntil([&] { return stalls->profitVO.size() == 2; }));
    const StallProfitVO& earlier = stalls->profitVO[0];
    const StallProfitVO& sale = stalls->profitVO[1];
    EXPECT_EQ(earlier.tradeRoleName, "老主顾");
    EXPECT_EQ(sale.incomeSec - sale.buySec, MarketDesk::kCreditDelay);
    EXPECT_EQ(sale.itemId, MarketDesk::kPotion);
    StallProfitView& view = *child.GetComponent<StallProfitView>();
    ASSERT_EQ(view.profitListParent->ChildCount(), 2u);
    EXPECT_EQ(view.profitListParent->GetChild(0).GetComponent<ProfitParts>()->Profit->text, "已到账");
    EXPECT_EQ(view.profitListParent->GetChild(1).GetComponent<ProfitParts>()->Profit->text,
              "2小时0分钟后到账");
    // 25 silver ingots and 10 gold ingots, after the base tax of an income of 25.
    EXPECT_EQ(view.goldNum->text, "22.5");
    EXPECT_EQ(view.goldIngotNum->text, "9");

    // The collection's answer and the booth without income come as two messages.
    view.profitBtn->onClick.Invoke();
    EXPECT_FALSE(child.ActiveSelf());
    ASSERT_TRUE(FramesUntil([&] { return !stalls->showRedPoint && stalls->totalIncome == 0; }));
}

}  // namespace
}  // namespace shops_test
