// The income child of the market window: the rows of the sales, the totals after the tax of the
// income bracket (summed in 64 bits), the sale and credit times by the device's clock, and the
// collection.

#include <gtest/gtest.h>

#include <any>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "features/shops/market/StallProxy.h"
#include "features/shops/market/income/ProfitParts.h"
#include "features/shops/market/income/StallProfitMediator.h"
#include "features/shops/market/income/StallProfitView.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/system/LocalTime.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "role/screens/RoleScreensFixture.h"

namespace {

using N = NotificationConstant;
using M = StallProfitMediator;

// The device's clock: Wednesday 2026-12-23, 15:00:00 local time, in a zone at UTC.
constexpr host::LocalTimeReading kNow{2026, 12, 23, 15, 0, 0, 0, 0};

// Seconds since 1970 UTC of a local date and time of the device (its zone at UTC).
std::int64_t Utc(int year, int month, int day, int hour, int minute, int second) {
    // The braces zero every field first, so tm_isdst is 0. tm counts years from 1900 and months
    // from 0, so 2026 and 12 go in as 126 and 11. timegm reads the fields as UTC, whereas mktime
    // would make the result depend on the zone of the machine running the tests.
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    return static_cast<std::int64_t>(timegm(&local));
}

// This is the same instant as kNow. The two have to change together, because sales are dated from
// this value while the code under test reads the clock set from kNow.
std::int64_t NowUtc() { return Utc(2026, 12, 23, 15, 0, 0); }

class StallProfitWindowTest : public role_screens_test::RoleScreensTest {
protected:
    // The clock, tables and atlas are in place before the facade is made and before a window is
    // opened. Row 37 of SystemParam pairs a lowest income with a surcharge on the base tax of 10
    // %: from 5000 the tax is 10 + 5 = 15 %, from 20000 it is 10 + 10 = 20 %.
    void SetUp() override {
        RoleScreensTest::SetUp();
        host::LocalTime::SetForTests(kNow);
        WriteTables({{"NewItem", R"(<R id="100003" name="银锭" type="0" quality="1" icon="icon_silver"/>)"
                                 R"(<R id="100004" name="元宝" type="0" quality="1" icon="icon_gold"/>)"
                                 R"(<R id="200011" name="金创药" type="1" quality="2" icon="icon_potion"/>)"
                                 R"(<R id="300101" name="青锋剑" type="2" quality="3" icon="icon_sword"/>)"},
                     {"Affinage", R"(<R id="1" affinageLevel="2" name="精炼"/>)"},
                     {"SystemParam", R"(<R id="37" param="0|0,5000|5,20000|10"/>)"}});
        // The digit sprites are needed as well as the item icons, because a row draws its quantity
        // as one image per digit.
        host::Resources::Instance().AddAtlas(
            "SpriteSheet/icon", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "icon_silver", "icon_gold",
                                 "icon_potion", "icon_sword"});
        MakeFacade(
            [](login_test::ScreensFacade& f) { f.RegisterProxy(std::make_unique<StallProxy>()); },
            [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<StallProfitMediator>()); },
            {N::SEND_STALL_INCOME_GET});
        child = &host::GameObject::Create("StallProfitView");
    }
    void TearDown() override {
        // The set time is static state that would outlive this fixture, so it is cleared here.
        host::LocalTime::SetForTests(std::nullopt);
        RoleScreensTest::TearDown();
    }
    // Both accessors dereference without a check. Window() needs the facade from SetUp, and View()
    // needs a window that has been opened; a test of the unopened state compares Window().View()
    // with nullptr instead.
    static M& Window() { return *host::Facade::Current()->RetrieveMediator<M>(M::NAME); }
    static StallProfitView& View() { return *Window().View(); }
    static StallProxy& Model() { return *StallProxy::Current(); }
    // Times come in as 64-bit seconds so that tests can do sums on them, and are narrowed to the
    // 32-bit fields of the record. That holds for dates up to January 2038.
    static StallProfitVO Sale(std::int32_t itemId, std::int32_t quantity, std::int32_t currency,
                              std::int32_t price, std::int64_t buySec, std::int64_t incomeSec,
                              const std::string& buyer = "买家") {
        StallProfitVO sale;
        sale.itemId = itemId;
        sale.quantity = quantity;
        sale.priceItemId = currency;
        sale.price = price;
        sale.tradeRoleId = 42;
        sale.tradeRoleName = buyer;
        sale.buySec = static_cast<std::int32_t>(buySec);
        sale.incomeSec = static_cast<std::int32_t>(incomeSec);
        return sale;
    }
    // The window object travels as the body of the notification. This does not switch the object
    // back on, so a test that reopens after a collection calls SetActive(true) first.
    void Open() { Say(N::STALL_CHECKPROFIT_SHOW, child); }
    // Reads the rows from the scene instead of from the model, so it counts what was really drawn.
    // The hidden template is not among these children: one sale gives one row.
    std::vector<ProfitParts*> Rows() const {
        std::vector<ProfitParts*> rows;
        for (std::size_t i = 0; i < View().profitListParent->ChildCount(); ++i)
            rows.push_back(View().profitListParent->GetChild(i).GetComponent<ProfitParts>());
        return rows;
    }
    // Counts from the start of the test, since nothing here clears the heard list. Expected values
    // therefore add up over several clicks.
    int Collected() const {
        int count = 0;
        for (const auto& h : facade->heard) count += h.name == N::SEND_STALL_INCOME_GET;
        return count;
    }

    host::GameObject* child = nullptr;
};

TEST_F(StallProfitWindowTest, TheTotalsAreTakenAfterTheTaxOfTheIncomeBracket) {
    // The income is set before the list because setting the list is what redraws an open window.
    // Silver comes to 4 x 250 = 1000 and gold to 2 x 100 = 200; an income of 6000 is taxed at 15
    // %, which leaves 850 and 170.
    Model().totalIncome = 6000;
    Model().setProfitData({Sale(200011, 4, 100003, 250, NowUtc(), NowUtc() - 10),
                           Sale(300101, 2, 100004, 100, NowUtc(), NowUtc() - 10)});
    Open();
    EXPECT_EQ(View().goldNum->text, "850");
    EXPECT_EQ(View().goldIngotNum->text, "170");
    EXPECT_EQ(View().PriceIcon1->sprite.name, "icon_silver");
    EXPECT_EQ(View().PriceIcon2->sprite.name, "icon_gold");
    EXPECT_EQ(View().localizationTitle->text, "StallProfit");
    EXPECT_EQ(View().localizationProfitBtn->text, "GetProfit");

    struct Case {
        std::int32_t income, tax;
    };
    // The lower edge of a bracket belongs to it: 4999 still pays 10 % and 5000 already pays 15 %.
    // An income below the first bracket gets the base rate.
    for (const Case& c : {Case{-1, 10}, Case{0, 10}, Case{4999, 10}, Case{5000, 15}, Case{20000, 20}})
        EXPECT_EQ(Window().getTax(c.income), c.tax) << c.income;
    // The fraction is kept and not rounded to whole coins: 333 x 0.85 = 283.05. Whole results
    // carry no decimals.
    EXPECT_EQ(M::AfterTax(1000, 10), "900");
    EXPECT_EQ(M::AfterTax(333, 15), "283.05");
    EXPECT_EQ(M::AfterTax(0, 15), "0");

    // A new list redraws the open window with the total the same answer brought.
    Model().totalIncome = 100;
    // An income of 100 is back at 10 %, so 1000 becomes 900; a redraw with the former income of
    // 6000 would read 850. The gold total has to fall to 0 too, as the new list has no gold sale.
    Model().setProfitData({Sale(200011, 1, 100003, 1000, NowUtc(), NowUtc() - 10)});
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_EQ(View().goldNum->text, "900");
    EXPECT_EQ(View().goldIngotNum->text, "0");
}

TEST_F(StallProfitWindowTest, LongIncomeListsAreSummedBeyondTheInt32Range) {
    std::vector<StallProfitVO> sales;
    // One sale is already worth 30 x 100000000 = 3000000000, above the int32 limit of 2147483647.
    // The product itself has to be made in 64 bits; widening just the sum would come too late.
    for (int i = 0; i < 3; ++i) sales.push_back(Sale(200011, 30, 100003, 100000000, NowUtc(), NowUtc() - 10));
    Model().setProfitData(sales);
    Open();
    EXPECT_EQ(Window().goldNum, 9000000000);
    // Nine thousand million less 10 % is 8.1E+09, and the text shows seven significant digits with
    // an exponent. The expected string fixes this rounding and format, so a change to the
    // arithmetic or number formatting of AfterTax shows up here.
    EXPECT_EQ(View().goldNum->text, "8.099999E+09");
}

TEST_F(StallProfitWindowTest, ARowShowsTheItemTheBuyerThePriceAndTheTimes) {
    Model().setProfitData({Sale(300101, 12, 100004, 75, Utc(2026, 12, 23, 14, 5, 0), NowUtc() + 2 * 3600 + 30,
                                "<color=red>坏人</color>")});
    // The refinement is written straight into the stored sale before Open(), because the rows are
    // built from the model at that point. Level 2 finds the Affinage row whose name stands before
    // the item name below.
    Model().profitVO[0].refineLv = 2;
    Open();
    const std::vector<ProfitParts*> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    ProfitParts& row = *rows[0];
    EXPECT_EQ(row.Icon->sprite.name, "icon_sword");
    // The digit images run from the units upwards: for 12, Count1 holds the 2 and Count2 the 1.
    // Count3 is hidden because there are no hundreds.
    EXPECT_EQ(row.Count1->sprite.name, "2");
    EXPECT_EQ(row.Count2->sprite.name, "1");
    EXPECT_FALSE(row.Count3->GetGameObject().ActiveSelf());
    // A player's name goes into a text that understands colour tags, so the tag has to be gone
    // while the name itself remains.
    EXPECT_EQ(row.RoleName->text.find("<color=red>"), std::string::npos) << row.RoleName->text;
    EXPECT_NE(row.RoleName->text.find("坏人"), std::string::npos);
    EXPECT_EQ(row.Price->text, "75");
    EXPECT_EQ(row.PriceIcon->sprite.name, "icon_gold");
    // rfind with position 0 tests that the text starts with this string. The rest of the sentence
    // is left open, apart from the refined item name checked next.
    EXPECT_EQ(row.BuyInfo->text.rfind("14:05Stall_Buys", 0), 0u) << row.BuyInfo->text;
    EXPECT_NE(row.BuyInfo->text.find("精炼·青锋剑"), std::string::npos) << row.BuyInfo->text;
    // 7230 seconds are left: two full hours and 30 seconds, which make no full minute. Once there
    // are hours, the zero minutes are still written.
    EXPECT_EQ(row.Profit->text, "2小时0分钟后到账");
    // The template stays hidden; the rows are its copies.
    EXPECT_FALSE(View().ProfitParts->ActiveSelf());
}

TEST_F(StallProfitWindowTest, SaleTimesReadByTheDevicesCalendar) {
    struct Case {
        std::int64_t buySec;
        const char* text;
    };
    // A sale of the same day reads as a time, one a few days back as a weekday, and an older one
    // as a date. The edge lies between Sunday the 20th and Saturday the 19th. The last case has
    // the same month and day but another year, so comparing the day alone would wrongly give a
    // time.
    for (const Case& c :
         {Case{Utc(2026, 12, 23, 14, 5, 0), "14:05"}, Case{Utc(2026, 12, 23, 0, 0, 0), "00:00"},
          Case{Utc(2026, 12, 20, 9, 0, 0), "Sunday"}, Case{Utc(2026, 12, 22, 23, 59, 0), "Tuesday"},
          Case{Utc(2026, 12, 19, 9, 0, 0), "2026-12-19"}, Case{Utc(2025, 12, 23, 15, 0, 0), "2025-12-23"}})
        EXPECT_EQ(ProfitParts::getBuyTime(c.buySec), c.text) << c.text;
    // The same clock face eight hours ahead of UTC: a sale at 06:05 UTC was made at 14:05 there,
    // and one at 23:00 UTC the day before already on the day.
    host::LocalTime::SetForTests(host::LocalTimeReading{2026, 12, 23, 15, 0, 0, 0, 8 * 3600});
    EXPECT_EQ(ProfitParts::getBuyTime(Utc(2026, 12, 23, 6, 5, 0)), "14:05");
    // 23:00 UTC plus eight hours is 07:00 on the 23rd. Comparing UTC days would take it for
    // yesterday and print a weekday.
    EXPECT_EQ(ProfitParts::getBuyTime(Utc(2026, 12, 22, 23, 0, 0)), "07:00");
    // 15:00 on this clock is 07:00 UTC, so 45 minutes remain. The zone has to be taken off the
    // clock before it is compared with a stored time.
    EXPECT_EQ(ProfitParts::getProfit(Utc(2026, 12, 23, 7, 0, 0) + 45 * 60), "45分钟后到账");
}

TEST_F(StallProfitWindowTest, CreditTimesCountHoursAndMinutesLeft) {
    struct Case {
        std::int64_t left;
        const char* text;
    };
    // Seconds are cut, not rounded: 10 minutes 59 seconds read as 10 minutes. With less than a
    // minute left, just the ending remains. At exactly 0 the sale still counts as pending, and one
    // second later as credited.
    for (const Case& c : {Case{2 * 3600 + 30, "2小时0分钟后到账"}, Case{45, "后到账"},
                          Case{86400 + 3 * 3600 + 10 * 60, "3小时10分钟后到账"},
                          Case{10 * 60 + 59, "10分钟后到账"}, Case{0, "后到账"}, Case{-1, "已到账"}})
        EXPECT_EQ(ProfitParts::getProfit(NowUtc() + c.left), c.text) << c.left;
    // With the milliseconds of the clock, the very second is already past.
    host::LocalTime::SetForTests(host::LocalTimeReading{2026, 12, 23, 15, 0, 0, 1});
    EXPECT_EQ(ProfitParts::getProfit(NowUtc()), "已到账");
    // The publicity time holds only while its end lies ahead of the clock, milliseconds included:
    // the current second is over, the next one is not.
    EXPECT_FALSE(ProfitParts::getPublicityTime(NowUtc()));
    EXPECT_TRUE(ProfitParts::getPublicityTime(NowUtc() + 1));
}

TEST_F(StallProfitWindowTest, CollectingSendsWhileAnySaleIsListedAndAlwaysCloses) {
    // This sale is credited an hour from now and is still enough for a request. The window looks
    // at whether the list has entries, not at their credit times.
    Model().setProfitData({Sale(200011, 1, 100003, 500, NowUtc(), NowUtc() + 3600)});
    Open();
    View().profitBtn->onClick.Invoke();
    EXPECT_EQ(Collected(), 1);
    EXPECT_FALSE(child->ActiveSelf());

    Model().setProfitData({});
    child->SetActive(true);
    Open();
    // The row of the earlier list has to be removed when an empty list is drawn.
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(View().goldNum->text, "0");
    // With nothing listed the click just closes the window. The count stays at the 1 of the first
    // collection.
    View().profitBtn->onClick.Invoke();
    EXPECT_EQ(Collected(), 1);
    EXPECT_FALSE(child->ActiveSelf());

    // Reopened twice: one request per click.
    Model().setProfitData({Sale(200011, 1, 100004, 5, NowUtc(), NowUtc() - 1)});
    child->SetActive(true);
    // Opening twice would bind the button twice if earlier listeners were kept. One click would
    // then send two requests and the count would reach 3 instead of 2.
    Open();
    Open();
    View().profitBtn->onClick.Invoke();
    EXPECT_EQ(Collected(), 2);
}

TEST_F(StallProfitWindowTest, AnUpdateBeforeTheWindowOpenedDrawsNothingAndABadBodyOpensNothing) {
    // The list arrives while the mediator has no view yet, so its redraw has to stand a missing
    // window.
    Model().setProfitData({Sale(200011, 1, 100003, 500, NowUtc(), NowUtc())});
    EXPECT_EQ(Window().View(), nullptr);
    // The body is a number instead of the window object. It has to be turned down before a view is
    // set, and the log line is the sign that this path was taken.
    Say(N::STALL_CHECKPROFIT_SHOW, std::int32_t{3});
    EXPECT_EQ(Window().View(), nullptr);
    EXPECT_TRUE(Logged("the income window came without its window"));
}

}  // namespace
