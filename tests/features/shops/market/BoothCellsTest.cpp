// The market's booth and goods cells drawn on bare objects: counts, notice time, prices against
// the silver ingots, wearability, names, and what their taps report.

#include <gtest/gtest.h>

#include "MarketFixture.h"
#include "core/clock/GameApp.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewItemPo.h"
#include "core/seam/SeamOverride.h"
#include "features/shops/ShopsSeams.h"
#include "features/shops/market/BoothParts.h"
#include "features/shops/market/BoothPropParts.h"
#include "features/shops/market/OtherPropParts.h"
#include "features/shops/market/SearchResultParts.h"
#include "host/scene/GameObject.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"

namespace market_test {
namespace {

// Draws single market cells on bare game objects, with no page or browser around them, and checks
// their widgets and callbacks. Each test fills a cell through its setter, reads which widgets are
// on and what they say, then clicks and looks at the record handed to the callback or seam. The
// result also depends on shared state outside the cell: the server clock, the player's ingots and
// the player's career, which the fixture or the test sets before the cell is drawn.
bool On(const host::Component* widget) { return widget && widget->GetGameObject().ActiveSelf(); }
// Null counts as off in both overloads, so a missing widget fails an EXPECT_TRUE but satisfies an
// EXPECT_FALSE.
bool On(const host::GameObject* object) { return object && object->ActiveSelf(); }

class BoothCellsTest : public MarketTest {
protected:
    void SetUp() override {
        MarketTest::SetUp();
        capture->RegisterProxy(std::make_unique<ResourcePointProxy>());
        capture->RegisterProxy(std::make_unique<RoleInfoProxy>());
        RoleInfoProxy::Current()->roleBaseInfo().clan = 2;
        // A fixed clock makes the notice times exact: an end at 100000 + 3725 leaves 3725 seconds.
        GameApp::serverSecond = 100000;
    }
    void TearDown() override {
        // The clock is static and would carry over into later tests.
        GameApp::serverSecond = 0;
        MarketTest::TearDown();
    }
    BoothPropParts& Goods() { return host::GameObject::Create("Goods").AddComponent<BoothPropParts>(); }
    // The place is fixed at 4 so that the tap test can recognise it in the buy record. The
    // tradeSec is a point on the server clock, not a duration.
    static StallPropVO Prop(std::int32_t itemId, std::int32_t quantity, std::int32_t price,
                            std::int32_t tradeSec, std::int32_t currency = 100003) {
        StallPropVO prop;
        prop.idx = 4;
        prop.itemId = itemId;
        prop.quantity = quantity;
        prop.priceItemId = currency;
        prop.price = price;
        prop.tradeSec = tradeSec;
        return prop;
    }
};

// Seconds keep two digits even when alone, so 7 gives 07, while the leading unit is not padded:
// 3725 is 1 hour, 2 minutes and 5 seconds, or 1:02:05. In 90000 a day of 86400 is dropped and 3600
// remains, or 1:00:00. Zero gives an empty text.
TEST(BoothPropPartsText, TheNoticeTimeDropsWholeDaysAndLeadingZeroUnits) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    for (const Case& c : {Case{3725, "1:02:05"}, Case{600, "10:00"}, Case{45, "45"}, Case{7, "07"},
                          Case{3600, "1:00:00"}, Case{90000, "1:00:00"}, Case{3605, "1:00:05"}, Case{0, ""}})
        EXPECT_EQ(BoothPropParts::NoticeText(c.seconds), c.text) << c.seconds;
}

TEST_F(BoothCellsTest, CountsShowUpToThreeDigitsAndNoneForOneOrAThousand) {
    BoothPropParts& cell = Goods();
    struct Case {
        std::int32_t count;
        bool ones, tens, hundreds;
    };
    for (const Case& c :
         {Case{1, false, false, false}, Case{7, true, false, false}, Case{45, true, true, false},
          Case{305, true, true, true}, Case{1000, false, false, false}}) {
        // One cell is redrawn for all the cases, so each draw must also turn off digits left by
        // the one before: 305 lights all three and 1000 must clear them.
        cell.SetBoothPropData(9, Prop(kPotion, c.count, 10, 0), false);
        EXPECT_EQ(On(cell.Count1), c.ones) << c.count;
        EXPECT_EQ(On(cell.Count2), c.tens) << c.count;
        EXPECT_EQ(On(cell.Count3), c.hundreds) << c.count;
    }
    // The stock keeps the full number even though no digit is shown for it.
    EXPECT_EQ(cell.StockCount, 1000);
}

TEST_F(BoothCellsTest, GoodsUnderNoticeCountDownEachFrameAndGoodsPastItDoNot) {
    BoothPropParts& cell = Goods();
    cell.SetBoothPropData(9, Prop(kPotion, 2, 10, 100000 + 3725), true);
    EXPECT_TRUE(On(cell.PublicityIcon));
    EXPECT_TRUE(On(cell.TimeText));
    EXPECT_EQ(cell.TimeText->text, "1:02:05");
    EXPECT_TRUE(On(cell.Select));
    // Moves the clock to 45 seconds before the end; the text follows on the next frame without the
    // cell being set again.
    GameApp::serverSecond = 100000 + 3725 - 45;
    engine_.Step();
    EXPECT_EQ(cell.TimeText->text, "45");

    cell.SetBoothPropData(9, Prop(kPotion, 2, 10, 99999), false);
    EXPECT_FALSE(On(cell.PublicityIcon));
    EXPECT_FALSE(On(cell.TimeText));
    EXPECT_FALSE(On(cell.Select));
    // A marker text: if the frame step still ran the countdown, it would be overwritten.
    cell.TimeText->text = "unchanged";
    engine_.Step();
    EXPECT_EQ(cell.TimeText->text, "unchanged");
}

TEST_F(BoothCellsTest,
       ThePriceIsRedBelowTheSilverIngotsWhateverItsCurrencyAndTheSwordOfAnotherCareerIsMarked) {
    // One ingot short of the sword's 500, which is priced in 100004 yet compared with the amount
    // of 100003. The potion at 499 matches exactly and counts as affordable.
    ResourcePointProxy::Current()->SetNumById(100003, 499, 499);
    BoothPropParts& cell = Goods();
    cell.SetBoothPropData(9, Prop(kSword, 1, 500, 0, 100004), false);
    EXPECT_EQ(cell.Price->text, "<color=#ca0f31>500</color>");
    EXPECT_TRUE(On(cell.UnEquip));  // career 1, the player's 2
    EXPECT_NE(cell.PropName->text.find("青锋剑"), std::string::npos);
    cell.SetBoothPropData(9, Prop(kPotion, 1, 499, 0), false);
    EXPECT_EQ(cell.Price->text, "<color=#1c2832>499</color>");
    EXPECT_FALSE(On(cell.UnEquip));  // no equipment
    // The career is compared while the cell is being filled, so the sword is set again after this
    // change.
    RoleInfoProxy::Current()->roleBaseInfo().clan = 1;
    cell.SetBoothPropData(9, Prop(kSword, 1, 500, 0, 100004), false);
    EXPECT_FALSE(On(cell.UnEquip));  // the player's own career
}

TEST_F(BoothCellsTest, TapsReportTheBuyRecordTheGoodsAndTheBooth) {
    BoothPropParts& cell = Goods();
    // Optionals tell a callback that did not run from one that handed over a default record.
    std::optional<SendBuyStallPropVO> bought;
    std::optional<StallPropVO> tipped;
    cell.BoothPropPartsOnClick = [&](const SendBuyStallPropVO& buy) { bought = buy; };
    cell.PropSearchTipOnClick = [&](const StallPropVO& goods) { tipped = goods; };
    cell.SetBoothPropData(77, Prop(kPotion, 6, 30, 12345, 100004), false);
    cell.button->onClick.Invoke();
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->roleId, 77);
    EXPECT_EQ(bought->idx, 4);
    EXPECT_EQ(bought->itemId, kPotion);
    EXPECT_EQ(bought->quantity, 0);  // chosen in the buy panel
    EXPECT_EQ(bought->price, 30);
    EXPECT_EQ(bought->priceItem, 100004);
    // The quantity on sale travels as StockCount, apart from the quantity to buy, which starts at
    // 0.
    EXPECT_EQ(bought->StockCount, 6);
    EXPECT_EQ(bought->tradeSec, 12345);
    cell.Quality->onClick.Invoke();
    ASSERT_TRUE(tipped);
    EXPECT_EQ(tipped->quantity, 6);

    // A booth cell reports its owner and place when turned on, and shows its name escaped.
    BoothParts& booth = host::GameObject::Create("Booth").AddComponent<BoothParts>();
    std::vector<std::pair<std::int64_t, std::int32_t>> chosen;
    booth.BoothPartsOnClick = [&](std::int64_t roleId, std::int32_t index) {
        chosen.emplace_back(roleId, index);
    };
    booth.SetBoothData(2, 880003, "<color=red>宝石阁</color>", true);
    // The owner's name holds rich text tags, which must not reach the label as markup.
    EXPECT_EQ(booth.NameText->text.find('<'), std::string::npos);
    EXPECT_TRUE(On(booth.concernIcon));
    booth.toggle->SetIsOn(true);
    // Turning the toggle off must report nothing, so one entry is expected from the two changes.
    booth.toggle->SetIsOn(false);
    EXPECT_EQ(chosen, (std::vector<std::pair<std::int64_t, std::int32_t>>{{880003, 2}}));

    SearchResultParts& entry = host::GameObject::Create("Entry").AddComponent<SearchResultParts>();
    std::vector<std::int32_t> searched;
    entry.chooseSearchProp = [&](std::int32_t itemId) { searched.push_back(itemId); };
    const NewItemPo* sword = StaticDataManager::Instance().GetStaticData<NewItemPo>(kSword);
    ASSERT_NE(sword, nullptr);
    entry.SetProp(*sword, true);
    EXPECT_TRUE(On(entry.UnEquip));
    entry.toggle->SetIsOn(true);
    EXPECT_EQ(searched, (std::vector<std::int32_t>{kSword}));
}

TEST_F(BoothCellsTest, AListingShowsItsCountAndPlainPriceAndItsFrameOpensTheRecordsTip) {
    SeamOverride seams;
    std::vector<ItemVOPtr> tipped;
    seams.Set(ShopsSeams::Instance().showItemRecordTip,
              [&](const ItemVOPtr& item) { tipped.push_back(item); });
    OtherPropParts& cell = host::GameObject::Create("Listing").AddComponent<OtherPropParts>();
    const NewItemPo* potion = StaticDataManager::Instance().GetStaticData<NewItemPo>(kPotion);
    ASSERT_NE(potion, nullptr);
    ShelvesPrePropVO listing;
    listing.num = 45;
    listing.priceItemId = 100003;
    listing.price = 25;
    cell.SetBoothPropData(*potion, listing);
    EXPECT_TRUE(On(cell.Count1));
    EXPECT_TRUE(On(cell.Count2));
    EXPECT_FALSE(On(cell.Count3));
    // No colour tag here, unlike the goods cell, whose price is weighed against the ingots.
    EXPECT_EQ(cell.Price->text, "25");
    EXPECT_NE(cell.PropName->text.find("金创药"), std::string::npos);
    cell.Quality->onClick.Invoke();  // no record: no tip
    EXPECT_TRUE(tipped.empty());
    listing.itemVo = std::make_shared<ItemVO>();
    listing.itemVo->itemId = kPotion;
    // Filled again so that the cell receives the listing with its new record.
    cell.SetBoothPropData(*potion, listing);
    cell.Quality->onClick.Invoke();
    ASSERT_EQ(tipped.size(), 1u);
    // Compares pointers, so the tip must get the very record of the listing and not an equal copy.
    EXPECT_EQ(tipped[0], listing.itemVo);
}

}  // namespace
}  // namespace market_test
