// The sign-in, level gift and online tabs over a real socket against the realm's welfare desk:
// the tab's requests, the desk's answers read by the client's decoders, and the screens redrawn.

#include <string>
#include <vector>

#include "core/net/CommandManager.h"
#include "features/welfare/Welfare_Panel_EveryDayAwardProxy.h"
#include "features/welfare/Welfare_Panel_LevelGiftProxy.h"
#include "features/welfare/window/gift/Welfare_Panel_LevelGiftMediator.h"
#include "features/welfare/window/model/WelfareMessage.h"
#include "features/welfare/window/online/Welfare_OnlineAwardItem.h"
#include "features/welfare/window/online/Welfare_OnlineAwardMediator.h"
#include "features/welfare/window/online/Welfare_OnlineAwardView.h"
#include "features/welfare/window/signin/Welfare_Panel_EveryDayAwarMediator.h"
#include "features/welfare/window/signin/Welfare_Panel_EveryDayAward.h"
#include "features/welfare/window/signin/Welfare_Panel_EveryDayAwardBtn.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/Selectable.h"
#include "realm/welfare/WelfareDesk.h"
#include "tests/features/welfare/window/WelfareWindowFixture.h"
#include "ui/pointer/PointerClickListener.h"

namespace welfare_window_test {
namespace {

// Plays three tabs end to end: a press or proxy call sends a request over the loopback, the
// scripted desk answers, and the registered decoders bring the answer into the models that the
// screens draw from. Each test attaches its desk first and then opens the window on one tab. Since
// answers take frames to come back, the tests wait for a state to appear before going on.
class WelfareTabsRoadTest : public WelfareWindowTest {
protected:
    void SetUp() override {
        WelfareWindowTest::SetUp();
        // Written before Build, so the models and mediators created there already find their rows.
        // Row 354 holds the three online thresholds 600, 1800 and 3600, and NewLvConfig offers
        // gifts at levels 10, 20, 30 and 40.
        UseTables(
            {{"SystemParam",
              R"(<R id="141" param="100001|1,100001|2,100001|3,100001|4,100001|5,100001|6,100001|7"/>)"
              R"(<R id="354" param="600|1800|3600"/><R id="353" param="100001|1,100001|2,100001|3"/>)"},
             {"NewLvConfig", R"(<R id="10" lvUpAward="100001|1"/><R id="20" lvUpAward="100001|2"/>)"
                             R"(<R id="30" lvUpAward="100001|3"/><R id="40" lvUpAward="100001|4"/>)"},
             {"NewItem",
              R"(<R id="100001" name="铜钱" type="0" max="1"/><R id="200011" name="金创药" type="1" max="99"/>)"}});
        Build(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<Welfare_Panel_EveryDayAwardProxy>());
                f.RegisterProxy(std::make_unique<Welfare_Panel_LevelGiftProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<Welfare_Panel_EveryDayAwarMediator>());
                f.RegisterMediator(std::make_unique<Welfare_Panel_LevelGiftMediator>());
                f.RegisterMediator(std::make_unique<Welfare_OnlineAwardMediator>());
            },
            {});
        Message::WelfareMessage::RegisterDecoders(CommandManager::Instance());
        // Has to follow Build, which sets the level to 30. At 39 the gifts of levels 10, 20 and 30
        // are within reach and that of level 40 is not.
        Role().roleBaseInfo().level = 39;
    }
    void Attach(realm::WelfareDesk::Script script) {
        // The fixture owns the desk, so it stays alive for the whole test body. Call this before
        // Open, so that the tab's first request already meets a desk that can answer.
        desk = std::make_unique<realm::WelfareDesk>(script);
        desk->AttachTo(loopback.server);
    }
    template <class M>
    M& Tab() {
        // Only for mediators registered in SetUp, since the cast result is dereferenced without a
        // check.
        return *dynamic_cast<M*>(facade->RetrieveMediator(M::NAME));
    }
    Welfare_Panel_EveryDayAwardProxy& SignIn() {
        return *facade->RetrieveProxy<Welfare_Panel_EveryDayAwardProxy>();
    }
    Welfare_Panel_LevelGiftProxy& Gifts() { return *facade->RetrieveProxy<Welfare_Panel_LevelGiftProxy>(); }
    std::vector<std::int32_t> Week() {
        // Copies the states in list order, so a whole week can be compared in one wait condition.
        std::vector<std::int32_t> states;
        for (const EveryDayVo& vo : SignIn().EDVOlist) states.push_back(vo.state);
        return states;
    }
    std::vector<std::int32_t> GiftOrder() {
        std::vector<std::int32_t> order;
        for (const auto& gift : Gifts().LevelGiftDataList) order.push_back(gift->id);
        return order;
    }

    std::unique_ptr<realm::WelfareDesk> desk;
};

TEST_F(WelfareTabsRoadTest, ThursdayIsSignedAndTheDailyGiftTakenThroughTheRealm) {
    Attach({4, "", 0, 0, false});
    Open(1);
    // The script starts on day 4: the three earlier days read 3, the day itself 1, and the three
    // days ahead 0.
    ASSERT_TRUE(FramesUntil([&] { return Week() == std::vector<std::int32_t>{3, 3, 3, 1, 0, 0, 0}; }));
    Welfare_Panel_EveryDayAward* tab = Tab<Welfare_Panel_EveryDayAwarMediator>().view();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return tab->GetGiftBag->GetGameObject().ActiveSelf(); }))
        << "the almanac's gift";

    // ImageList counts from 0, so index 3 is the fourth day, the only one in state 1.
    Press(tab->ImageList[3]->qianDao);
    // Only the fourth entry changes, from 1 to 2. Waiting for the whole list also proves that the
    // other days kept their states.
    ASSERT_TRUE(FramesUntil([&] { return Week() == std::vector<std::int32_t>{3, 3, 3, 2, 0, 0, 0}; }));
    EXPECT_TRUE(tab->ImageList[3]->gou->GetGameObject().ActiveSelf());
    EXPECT_FALSE(tab->ImageList[3]->imageqiandao->GetGameObject().ActiveSelf());

    Press(tab->GetGiftBag);
    EXPECT_TRUE(FramesUntil([&] { return !tab->GetGiftBag->GetGameObject().ActiveSelf(); }))
        << "17208 answered, the almanac asked again and the gift gone";
    EXPECT_TRUE(tab->content->ActiveSelf());
}

TEST_F(WelfareTabsRoadTest, ATakenGiftMovesToTheEndThroughTheRealm) {
    Attach({1, "", 0, 0, false});
    Open(2);
    ASSERT_TRUE(FramesUntil([&] { return GiftOrder() == std::vector<std::int32_t>{10, 20, 30, 40}; }));
    // Calls the proxy directly instead of pressing a button, so this covers the request, the
    // answer and the reordering, but not the tab's click wiring.
    Gifts().RequestGetLevelRward(20);
    // The taken gift 20 goes behind even gift 40, which level 39 has not reached, while the others
    // keep their order.
    ASSERT_TRUE(FramesUntil([&] { return GiftOrder() == std::vector<std::int32_t>{10, 30, 40, 20}; }));
    // The dot stays on after one gift is taken, as gifts 10 and 30 are still untaken and within
    // level 39.
    EXPECT_EQ(Model().DicTabRedPoint[2], 1);
}

TEST_F(WelfareTabsRoadTest, AnOnlineRewardIsTakenAndTheNextTurnsTakeableByTheCounter) {
    Attach({1, "", 0, 1790, false});
    // Must be set before Open: while the online tab is not offered, asking for tab 5 falls back to
    // the first shown tab.
    Model().IsShowOnLineAward = 1;
    Open(5);
    auto& online = Tab<Welfare_OnlineAwardMediator>();
    // The view is tested first because it is null until the screen has loaded. Waiting for the
    // counter as well makes sure the answer has been applied before the items are read.
    ASSERT_TRUE(FramesUntil([&] { return online.view() && online.Counting(); })) << "29002 answered";
    Welfare_OnlineAwardView* tab = online.view();
    ASSERT_EQ(tab->listItem.size(), 3u);
    // The counter starts at 1790, past the first threshold of 600 but 10 short of the second at
    // 1800, so only the first reward can be taken.
    EXPECT_TRUE(tab->listItem[0]->img_get->GetGameObject().ActiveSelf());
    host::PointerEventData tap;
    // The tap is delivered through the click listener on the image's object, not through Press,
    // which needs a control with an onClick event.
    PointerClickListener::Get(tab->listItem[0]->img_get->GetGameObject()).OnPointerClick(tap);
    ASSERT_TRUE(FramesUntil([&] { return tab->listItem[0]->img_mask->GetGameObject().ActiveSelf(); }))
        << "29001 answered with reward 0 received";
    EXPECT_EQ(tab->listItem[1]->text_isget->text, "<color=#f53434>未达成</color>");
    // Ten seconds of game time later the counter passes 1800.
    ASSERT_TRUE(FramesUntil([&] { return tab->listItem[1]->img_get->GetGameObject().ActiveSelf(); }));
    // With 1800 passed, the next threshold in row 354 is 3600.
    EXPECT_EQ(Model().reached, 3600);
}

}  // namespace
}  // namespace welfare_window_test
