// The welfare window hands the seven-day, level-fund and treasure-bowl tabs their screens: each
// tab's mediator keeps the screen loaded into its tab's container and draws it.

#include <gtest/gtest.h>

#include <memory>

#include "features/welfare/window/WelfareMediator.h"
#include "features/welfare/window/WelfareView.h"
#include "features/welfare/window/bowl/Welfare_LoginRewardMediator.h"
#include "features/welfare/window/bowl/Welfare_LoginRewardView.h"
#include "features/welfare/window/fund/Welfare_LevelFundMediator.h"
#include "features/welfare/window/fund/Welfare_LevelFundView.h"
#include "features/welfare/window/sevenday/Welfare_ContinuousView.h"
#include "features/welfare/window/sevenday/Welfare_sevenDay_Mediator.h"
#include "host/widgets/Selectable.h"
#include "tests/features/welfare/tabs/WelfareTabsFixture.h"

namespace {

using namespace welfare_tabs_test;

// Drives the welfare window with the mediators of three tabs registered beside it, and checks that
// switching tabs gives each mediator a screen lying in its own container. The model opens the
// window on the fund tab, and later switches go straight to the window's mediator. Screens load
// over several frames, so each check first waits until the tab's mediator reports a view.
class TabsInTheWindowTest : public WelfareTabsTest {
protected:
    void SetUp() override {
        WelfareTabsTest::SetUp();
        Start([](login_test::ScreensFacade& f) {
            f.RegisterMediator(std::make_unique<WelfareMediator>());
            f.RegisterMediator(std::make_unique<Welfare_sevenDay_Mediator>());
            f.RegisterMediator(std::make_unique<Welfare_LevelFundMediator>());
            f.RegisterMediator(std::make_unique<Welfare_LoginRewardMediator>());
        });
    }
    template <class M>
    static M& Mediator() {
        // Goes through the current facade instead of a fixture member, which keeps it static and
        // usable in lambdas without captures. The result is dereferenced at once, so M must be one
        // of the mediators registered in SetUp.
        return *host::Facade::Current()->RetrieveMediator<M>(M::NAME);
    }
    static WelfareMediator& Window() {
        return *host::Facade::Current()->RetrieveMediator<WelfareMediator>(WelfareMediator::NAME);
    }
    // Whether the screen sits in that container of the window.
    static bool Inside(const BaseUIView* screen, const host::GameObject* container) {
        // A null screen or container gives false, so a view that is absent fails the expectation
        // instead of crashing.
        return screen && container && screen->GetGameObject().IsChildOf(*container);
    }
};

TEST_F(TabsInTheWindowTest, EachTabsMediatorKeepsTheScreenOfItsContainer) {
    welfare->responseFundInfos(false, std::nullopt);
    welfare->initData(6);
    ASSERT_TRUE(FramesUntil([] { return Mediator<Welfare_LevelFundMediator>().View() != nullptr; }));
    WelfareView* window = Window().view();
    ASSERT_NE(window, nullptr);
    const Welfare_LevelFundView* fund = Mediator<Welfare_LevelFundMediator>().View();
    EXPECT_TRUE(Inside(fund, &window->Panel_GrowUpJijin->GetGameObject()));
    // The seven rows with ids 1 to 7 in FundRows give seven items.
    EXPECT_EQ(fund->dicItem.size(), 7u) << "drawn";

    Window().Selescted(7);
    ASSERT_TRUE(FramesUntil([] { return Mediator<Welfare_LoginRewardMediator>().View() != nullptr; }));
    EXPECT_TRUE(
        Inside(Mediator<Welfare_LoginRewardMediator>().View(), &window->Panel_LoginReward->GetGameObject()));

    Window().Selescted(0);
    ASSERT_TRUE(FramesUntil([] { return Mediator<Welfare_sevenDay_Mediator>().View() != nullptr; }));
    const Welfare_ContinuousView* seven = Mediator<Welfare_sevenDay_Mediator>().View();
    EXPECT_TRUE(Inside(seven, &window->Panel_SevenDayQianDao->GetGameObject()));
    // Arrives looks for these bytes as one unbroken run anywhere in the received stream, so
    // requests sent earlier by the other tabs do not disturb the match.
    EXPECT_TRUE(Arrives({0x00, 0x00, 0x00, 0x0A, 0x35, 0x43, 0x02, 0, 0, 0, 0x00, 0, 0, 0}));
    EXPECT_EQ(seven->list.size(), 7u);
}

}  // namespace
