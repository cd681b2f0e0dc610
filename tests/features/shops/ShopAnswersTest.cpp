// The shops' answers read from literal bytes, and what the models answer of bought counts, prices
// in force and buys left before and after the server spoke.

#include <gtest/gtest.h>

#include <vector>

#include "ShopsFixture.h"
#include "core/wire/ByteArray.h"
#include "core/wire/WireErrors.h"
#include "features/shops/CommerceShopPo.h"
#include "features/shops/CommerceViewMessage.h"
#include "features/shops/ShopViewMessage.h"
#include "features/shops/storeMessage.h"
#include "role/VipProxy.h"

namespace shops_test {
namespace {

using Message::CommerceViewMessage;
using Message::ShopViewMessage;
using Message::storeMessage;

void Feed(void (*decoder)(ByteArray&), std::vector<std::uint8_t> bytes) {
    ByteArray msg = ByteArray::Create(std::move(bytes));
    decoder(msg);
}

TEST_F(ShopsTest, TheScoreShopAnswerStoresTheCountAndTellsItsRowAndCount) {
    EXPECT_EQ(shop->GetBuyNum(1), 0);  // none bought before the server says
    Feed(&ShopViewMessage::IntegralShopBuy, {0x01, 0x05});
    EXPECT_EQ(shop->GetBuyNum(1), 5);
    const host::Notification* told = Last(N::SHOPVIEW_GET_SHOP_BUY);
    ASSERT_NE(told, nullptr);
    ASSERT_NE(told->BodyAs<std::vector<std::int32_t>>(), nullptr);
    EXPECT_EQ(*told->BodyAs<std::vector<std::int32_t>>(), (std::vector<std::int32_t>{1, 5}));
    // A later answer overwrites; the first answer started every table row at none; a role change
    // forgets.
    Feed(&ShopViewMessage::IntegralShopBuy, {0x01, 0x02});
    EXPECT_EQ(shop->Dic_BuyNum, (std::map<std::int32_t, std::int32_t>{{1, 2}, {2, 0}}));
    shop->Reset();
    EXPECT_EQ(shop->GetBuyNum(1), 0);
}

TEST_F(ShopsTest, TheBoughtListAndTheCumulatedTotalsStartFromEveryRowAtNoneAndKeepTheLow32Bits) {
    // 8001: row 2 bought 4, row 9 (no table row) bought 1.
    Feed(&ShopViewMessage::IntegralShopOpen, {0x02, 0x00, 0x02, 0x04, 0x09, 0x01});
    EXPECT_EQ(shop->Dic_BuyNum, (std::map<std::int32_t, std::int32_t>{{1, 0}, {2, 4}, {9, 1}}));
    const host::Notification* data = Last(N::SHOPVIEW_GET_DATA);
    ASSERT_NE(data, nullptr);
    using Counts = std::map<std::int32_t, std::int32_t>;
    ASSERT_NE(data->BodyAs<Counts>(), nullptr);
    EXPECT_EQ(data->BodyAs<Counts>()->at(2), 4);
    EXPECT_FALSE(shop->m_BInit);
    // Later answers do not start over.
    Feed(&ShopViewMessage::IntegralShopOpen, {0x01, 0x00, 0x01, 0x03});
    EXPECT_EQ(shop->GetBuyNum(2), 4);
    EXPECT_EQ(shop->GetBuyNum(1), 3);
    Heard();
    // 8003: currency 100009, totals 2^32 + 5000, then 2^31 + 1 (negative in 32 bits).
    struct Case {
        std::vector<std::uint8_t> total;
        std::int32_t kept;
    };
    for (const Case& c : {Case{{0x88, 0x13, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}, 5000},
                          Case{{0x01, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00}, -2147483647}}) {
        std::vector<std::uint8_t> bytes{0xA9, 0x8D, 0x06};
        bytes.insert(bytes.end(), c.total.begin(), c.total.end());
        Feed(&ShopViewMessage::PointCumulate, bytes);
        EXPECT_EQ(shop->Dic_CurrencyTotalValue.at(100009), c.kept);
        const host::Notification* told = Last(N::SHOPVIEW_GET_POINT_CUMULATE);
        ASSERT_NE(told, nullptr);
        EXPECT_EQ(*told->BodyAs<std::vector<std::int32_t>>(), (std::vector<std::int32_t>{100009, c.kept}));
        EXPECT_EQ(Heard(),
                  (std::vector<std::string>{N::SHOPVIEW_GET_POINT_CUMULATE, N::SHOPVIEW_GET_POINT_HHHH}));
    }
    shop->Reset();
    EXPECT_TRUE(shop->m_BInit);
    EXPECT_TRUE(shop->Dic_CurrencyTotalValue.empty());
    EXPECT_TRUE(shop->Dic_BuyNum.empty());
}

TEST_F(ShopsTest, CommerceRowsCostTheirTablePriceAndHaveTheirWholeQuotaUntilThePriceList) {
    EXPECT_EQ(commerce->GetPriceByID(1), 50);
    EXPECT_EQ(commerce->GetLeftNumByItemID(true, kPotion), 30);  // the first row of the potion
    EXPECT_EQ(commerce->GetLeftNumByItemID(false, kPotion), 30);
    EXPECT_EQ(commerce->GetDataByID(1).m_iBuyNum, 0);
    EXPECT_TRUE(commerce->Dic_ID_Data.empty());  // asking adds no record
    EXPECT_EQ(commerce->GetPriceByID(9), 0);     // a row no table carries
    EXPECT_EQ(commerce->GetLeftNumByItemID(true, kPill), 0);
    ASSERT_NE(CommerceViewProxy::GetPOByItemID(kPotion), nullptr);
    EXPECT_EQ(CommerceViewProxy::GetPOByItemID(kPotion)->id, 1);

    // 8010: row 1 at 55 with 3 bought, row 9 (no table row) at 16 with 1 bought and 2 sold.
    Feed(&CommerceViewMessage::CommerceShopPre, {0x02, 0x00, 0x01, 0x37, 0x03, 0x00, 0x09, 0x10, 0x01, 0x02});
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::COMMERCETOTALVIEW_GET_BUY}));
    EXPECT_EQ(commerce->GetPriceByID(1), 55);
    EXPECT_EQ(commerce->GetPriceByID(2), 20);  // still the table's
    EXPECT_EQ(commerce->GetPriceByID(9), 16);
    EXPECT_EQ(commerce->GetLeftNumByItemID(true, kPotion), 27);
    EXPECT_EQ(commerce->GetLeftNumID(false, 9), 0);  // no table row, no quota
}

TEST_F(ShopsTest, ATradeAnswerSetsTheCountsOfHeldRowsOnlyAndAFailureOnlyTips) {
    Feed(&CommerceViewMessage::CommerceShopPre, {0x01, 0x00, 0x01, 0x37, 0x00, 0x00});
    Heard();
    // The price list gave every table row a record: row 2, untold, holds zeroes at its table price.
    EXPECT_EQ(commerce->Dic_ID_Data.count(2), 1u);
    EXPECT_EQ(commerce->GetPriceByID(2), 20);
    // Result 1: row 1 bought 4, sold 1; row 9 has no record and is skipped.
    Feed(&CommerceViewMessage::CommerceShopTrade, {0x01, 0x02, 0x00, 0x01, 0x04, 0x01, 0x09, 0x07, 0x00});
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::COMMERCETOTALVIEW_GET_BUY}));
    EXPECT_EQ(commerce->GetDataByID(1).m_iBuyNum, 4);
    EXPECT_EQ(commerce->GetDataByID(1).m_iSellNum, 1);
    EXPECT_EQ(commerce->GetDataByID(1).m_iPrice, 55);
    EXPECT_EQ(commerce->Dic_ID_Data.count(9), 0u);
    EXPECT_EQ(commerce->GetLeftNumByItemID(true, kPotion), 26);
    EXPECT_EQ(commerce->GetLeftNumByItemID(false, kPotion), 29);
    // A count above the quota leaves a negative figure.
    Feed(&CommerceViewMessage::CommerceShopTrade, {0x01, 0x01, 0x00, 0x01, 0x28, 0x00});
    EXPECT_EQ(commerce->GetLeftNumByItemID(true, kPotion), -10);
    Heard();

    Feed(&CommerceViewMessage::CommerceShopTrade, {0x00});
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(Tips(), (std::vector<std::string>{"EQUIPMAKE_FAIL"}));
    EXPECT_EQ(commerce->GetDataByID(1).m_iBuyNum, 40);
    // The records outlive a role change until the next price list.
    commerce->Reset();
    EXPECT_EQ(commerce->GetPriceByID(1), 55);
}

TEST_F(ShopsTest, MallBuysLeftFollowTheRowsLimitAndTheServersCount) {
    // Row 1 has no period limit: its most in one purchase, whatever was bought.
    EXPECT_EQ(store->GetResidueNum(0, 1), 50);
    EXPECT_EQ(store->GetResidueNum(0, 2), 5);
    Feed(&storeMessage::StoreDeal, {0x00, 0x01, 0x09});
    Feed(&storeMessage::StoreDeal, {0x00, 0x02, 0x03});
    // The mall window, not the model, passes a purchase on to the other shops.
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::STORE_DEAL, N::STORE_DEAL}));
    EXPECT_EQ(store->GetResidueNum(0, 1), 50);
    EXPECT_EQ(store->GetResidueNum(0, 2), 2);
    // A second answer overwrites the row; six bought of five leaves -1.
    Feed(&storeMessage::StoreDeal, {0x00, 0x02, 0x06});
    EXPECT_EQ(store->rmbShopPoList.size(), 2u);
    EXPECT_EQ(store->GetResidueNum(0, 2), -1);
    // A row the table lacks has a limit of 0 and counts what was bought.
    Feed(&storeMessage::StoreDeal, {0x00, 0x07, 0x02});
    EXPECT_EQ(store->GetResidueNum(0, 7), -2);
    // The month-card shop keeps its own list.
    Feed(&storeMessage::StoreDeal, {0x01, 0x02, 0x01});
    EXPECT_EQ(store->moonShopPoList.size(), 1u);
    EXPECT_EQ(store->GetResidueNum(0, 2), -1);
    // The count reaches the model cut to 16 bits: 70000 is 4464.
    Feed(&storeMessage::StoreDeal, {0x00, 0x03, 0xF0, 0xA2, 0x04});
    EXPECT_EQ(store->rmbShopPoList.back().buyNum, 4464);
    store->Reset();
    EXPECT_EQ(store->GetResidueNum(0, 2), 5);
}

TEST_F(ShopsTest, TheVipExtraOfTheRowsItemAddsToTheMallBuysLeft) {
    capture->RegisterProxy(std::make_unique<VipProxy>());
    VipProxy* vip = capture->RetrieveProxy<VipProxy>();
    vip->CreateConfigs();
    vip->OnResponseVipInfo(10);  // level 1
    ASSERT_EQ(vip->CurrentLevel(), 1);
    EXPECT_EQ(store->GetResidueNum(0, 2), 7);
    Feed(&storeMessage::StoreDeal, {0x00, 0x02, 0x06});
    EXPECT_EQ(store->GetResidueNum(0, 2), 1);
    Feed(&storeMessage::StoreDeal, {0x00, 0x02, 0x07});
    EXPECT_EQ(store->GetResidueNum(0, 2), 0);
    EXPECT_EQ(store->GetResidueNum(0, 1), 50);  // the potion has no extra
}

// Counts and limits at the ends of the int32 range give figures inside it.
TEST_F(ShopsTest, QuotaFiguresStayInsideTheInt32Range) {
    Feed(&CommerceViewMessage::CommerceShopPre, {0x01, 0x00, 0x01, 0x37, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0x00});
    EXPECT_EQ(commerce->GetLeftNumID(true, 1), 30 - 2147483647);
    Feed(&CommerceViewMessage::CommerceShopTrade,
         {0x01, 0x01, 0x00, 0x01, 0x80, 0x80, 0x80, 0x80, 0x08, 0x00});
    EXPECT_EQ(commerce->GetLeftNumID(true, 1), 2147483647);  // 30 + 2^31, held at the top
    Feed(&storeMessage::StoreDeal, {0x00, 0x07, 0xFF, 0xFF, 0x03});
    EXPECT_EQ(store->GetResidueNum(0, 7), 1);  // 0 − (−1 as 16 bits)
}

TEST_F(ShopsTest, AnswersCutShortHandNothingOn) {
    struct Case {
        void (*decoder)(ByteArray&);
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {&ShopViewMessage::IntegralShopBuy, {0x01}},
        {&ShopViewMessage::IntegralShopOpen, {0x02, 0x00, 0x01, 0x01}},
        {&ShopViewMessage::PointCumulate, {0x01, 0x00, 0x00, 0x00}},
        {&storeMessage::StoreShow, {0x01, 0x00, 0x02, 0x03, 0x00, 0x00, 0x01}},
        {&CommerceViewMessage::CommerceShopPre, {0x02, 0x00, 0x01, 0x37, 0x00, 0x00}},
        {&CommerceViewMessage::CommerceShopTrade, {0x01, 0x01, 0x00, 0x01}},
        {&CommerceViewMessage::CommerceShopTrade, {}},
        {&storeMessage::StoreDeal, {0x00, 0x02}},
    };
    for (const Case& c : cases) {
        ByteArray msg = ByteArray::Create(c.bytes);
        EXPECT_THROW(c.decoder(msg), WireFormatError);
    }
    EXPECT_TRUE(Heard().empty());
    EXPECT_TRUE(shop->Dic_BuyNum.empty());
    EXPECT_TRUE(commerce->Dic_ID_Data.empty());
    EXPECT_TRUE(store->rmbShopPoList.empty());
}

}  // namespace
}  // namespace shops_test
