// The level fund and the treasure bowl bought through the purchase road over a real socket: the
// realm's order desk delivers the order, its welfare desk reports the offer bought, and the open
// tab turns; a take goes to the welfare desk and its answer marks the box.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "core/net/CommandManager.h"
#include "core/records/RechargePo.h"
#include "features/welfare/RechargeMessage.h"
#include "features/welfare/window/bowl/Welfare_LoginRewardItemView.h"
#include "features/welfare/window/bowl/Welfare_LoginRewardMediator.h"
#include "features/welfare/window/bowl/Welfare_LoginRewardView.h"
#include "features/welfare/window/fund/Welfare_LevelFundItemView.h"
#include "features/welfare/window/fund/Welfare_LevelFundMediator.h"
#include "features/welfare/window/fund/Welfare_LevelFundView.h"
#include "features/welfare/window/model/WelfareMessage.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "realm/recharge/OrderDesk.h"
#include "realm/welfare/WelfareDesk.h"
#include "tests/features/welfare/tabs/WelfareTabsFixture.h"

namespace {

using namespace welfare_tabs_test;

// Runs each purchase from the tab's buy button to the redrawn tab, with both desks answering
// through the test server. A click asks the store seams for an order and pays it; the order desk
// then delivers a key, which is passed on to the welfare desk. Nothing moves by itself: Until has
// to pump the frames and both desks before a test can see a result.
class BoughtTabsRoadTest : public WelfareTabsTest {
protected:
    void SetUp() override {
        WelfareTabsTest::SetUp();
        Start([](login_test::ScreensFacade& f) {
            f.RegisterMediator(std::make_unique<Welfare_LevelFundMediator>());
            f.RegisterMediator(std::make_unique<Welfare_LoginRewardMediator>());
        });
        // The decoders go into the shared CommandManager, since here the messages come in over the
        // socket and are not fed to a table of the test's own.
        Message::RechargeMessage::RegisterDecoders(CommandManager::Instance());
        Message::WelfareMessage::RegisterDecoders(CommandManager::Instance());
        // The store channel asks for the order at once and pays whatever it is handed.
        seams.Set(RechargeSeams::Instance().getOrder, [this](int id) {
            ordered.push_back(id);
            // An id without a RechargePo row still gets its order, with an empty product id.
            const RechargePo* row = StaticDataManager::Instance().GetStaticData<RechargePo>(id);
            RechargeProxy::Current()->GetOrder(id, row ? row->androidID : "", 1, "s");
            return true;
        });
        seams.Set(RechargeSeams::Instance().pay,
                  [this](int id, const std::string& orderId, const std::string&) {
                      // Kept as "id:orderId", so one comparison checks both the row paid for and
                      // the order it was paid under.
                      paid.push_back(std::to_string(id) + ":" + orderId);
                      return true;
                  });
        orders.AttachTo(server);
        welfareDesk.AttachTo(server);
        // Links the two desks: the key of a delivered order, such as 4001, goes to the welfare
        // desk, which can then report that offer as bought.
        orders.AlsoDeliver([this](std::int32_t key) { return welfareDesk.Delivered(key); });
        // Each entry ties a recharge row to its delivery key and price: row 41 delivers 4001 for
        // 68, row 51 delivers 5001 for 98.
        orders.DeliverAfter(0, {{41, 4001, 68}, {51, 5001, 98}});
        // As at entry: neither offer bought.
        welfare->responseFundInfos(false, std::nullopt);
        welfare->responseLoginRewardInfo(false, true, std::nullopt);
    }
    void TearDown() override {
        // Stopped here because the fixture's members are destroyed only after TearDown, so the
        // desks attached to the server still exist while it stops.
        server.Stop();
        WelfareTabsTest::TearDown();
    }
    // Pumps one frame and one step of each desk per pass, then tests the condition, so even a
    // condition that already holds costs one pass. Returns false once kPatience has run out, which
    // the callers turn into a failed assertion.
    bool Until(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            Frame();
            orders.Step();
            welfareDesk.Step();
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    std::vector<std::string> paid;
    realm::OrderDesk orders;
    realm::WelfareDesk welfareDesk{realm::WelfareDesk::Script{}};
};

TEST_F(BoughtTabsRoadTest, TheFundBoughtThroughThePurchaseRoadActivatesItsBoxes) {
    auto& view = Show<Welfare_LevelFundView>(N::SHOW_LEVEL_FUND_VIEW);
    ASSERT_EQ(view.btnBuyText->text, "68元");
    // The fund has one button for both jobs: this click buys, and the same button takes box 1
    // further down, once its label has changed.
    view.btnBuy->onClick.Invoke();
    ASSERT_TRUE(Until([&] { return welfare->levelFundActive; }));
    // Comparing the whole list also proves that the click paid exactly once.
    EXPECT_EQ(paid, (std::vector<std::string>{"41:" + realm::OrderDesk::OrderId(1)}));
    // Level 25: the boxes of levels 10 and 20 light, the button takes the first.
    EXPECT_TRUE(Shown(view.dicItem.at(1)->redPoint));
    EXPECT_TRUE(Shown(view.dicItem.at(2)->redPoint));
    EXPECT_FALSE(Shown(view.dicItem.at(3)->redPoint));
    EXPECT_EQ(view.btnBuyText->text, "领取");
    view.btnBuy->onClick.Invoke();
    // The taken mark appears only with the welfare desk's answer, so the wait covers the full
    // round trip.
    ASSERT_TRUE(Until([&] { return Shown(view.dicItem.at(1)->taked); }));
    EXPECT_FALSE(Shown(view.dicItem.at(1)->redPoint));
    // Box 2, for level 20, is reached but not taken, so the tab's red point must outlast the take
    // of box 1.
    EXPECT_EQ(welfare->DicTabRedPoint[6], 1) << "box 2 still waits";
}

TEST_F(BoughtTabsRoadTest, TheBowlBoughtThroughThePurchaseRoadOffersItsFirstDay) {
    auto& view = Show<Welfare_LoginRewardView>(N::SHOW_LOGIN_REWARD_VIEW);
    ASSERT_EQ(view.txtPrice->text, "98元");
    view.btnBuy->onClick.Invoke();
    // The buy button leaves once the bowl is bought, which makes its absence the sign that the
    // delivery has arrived.
    ASSERT_TRUE(Until([&] { return !Shown(view.btnBuy); }));
    EXPECT_TRUE(Shown(view.dicItemView.at(1)->btnTake));
    // Unlike the fund, the bowl has a take button in each day's box.
    view.dicItemView.at(1)->btnTake->onClick.Invoke();
    ASSERT_TRUE(Until([&] { return Shown(view.dicItemView.at(1)->taked); }));
    EXPECT_FALSE(Shown(view.dicItemView.at(1)->btnTake));
    // Taking day 1 must not open day 2 at once.
    EXPECT_FALSE(Shown(view.dicItemView.at(2)->btnTake)) << "one day a day";
}

}  // namespace
