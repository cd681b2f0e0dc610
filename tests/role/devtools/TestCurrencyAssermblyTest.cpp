/*
 * Clicks the three coin buttons of a developer screen and checks that each stores a random number
 * in its own counter and sends that number in its own notification. The screen is built on a bare
 * object inside a manual engine, bound, and clicked directly, without going through the pointer
 * system. The code is compiled only when CLIENT_DEV_TOOLS is set.
 */
#if CLIENT_DEV_TOOLS

#include "role/devtools/TestCurrencyAssermbly.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "core/constants/NotificationConstant.h"
#include "core/net/NotificationCapture.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/RectTransform.h"
#include "role/ResourcePointProxy.h"

namespace {

using N = NotificationConstant;

TEST(TestCurrencyAssermblyTest, EachButtonSetsItsCounterToARandomNumberAndAnnouncesIt) {
    host::ManualClock clock;
    host::Engine engine{clock};
    NotificationCapture facade(
        {N::CURRENCY_GOLDCOIN_UPDATE, N::CURRENCY_SILVERCOIN_UPDATE, N::CURRENCY_GOLDBULLION_UPDATE});
    facade.RegisterProxy(std::make_unique<ResourcePointProxy>());
    ResourcePointProxy& points = *facade.RetrieveProxy<ResourcePointProxy>();
    host::GameObject& object = host::GameObject::Create("TestCurrencyAssermbly");
    object.AddComponent<host::RectTransform>();
    TestCurrencyAssermbly& screen = object.AddComponent<TestCurrencyAssermbly>();
    screen.Bind();
    host::PointerEventData data;
    // The numbers are random, so one round proves little about the ranges; twenty rounds give a
    // stray value more chances to show.
    for (int round = 0; round < 20; ++round) {
        // Without this the indexes below would keep pointing at the first round's notifications.
        facade.ClearHeard();
        screen.btnGoldCoin->OnPointerClick(data);
        screen.btnSilverCoin->OnPointerClick(data);
        screen.btnGoldBullion->OnPointerClick(data);
        ASSERT_EQ(facade.Heard().size(), 3u);
        EXPECT_EQ(facade.Heard()[0].Name(), N::CURRENCY_GOLDCOIN_UPDATE);
        EXPECT_EQ(facade.Heard()[1].Name(), N::CURRENCY_SILVERCOIN_UPDATE);
        EXPECT_EQ(facade.Heard()[2].Name(), N::CURRENCY_GOLDBULLION_UPDATE);
        // The body must hold exactly a 32-bit int: any_cast converts nothing and throws on another
        // type.
        EXPECT_EQ(std::any_cast<std::int32_t>(facade.Heard()[0].Body()), points.goldCoin);
        EXPECT_EQ(std::any_cast<std::int32_t>(facade.Heard()[1].Body()), points.silverCoin);
        EXPECT_EQ(std::any_cast<std::int32_t>(facade.Heard()[2].Body()), points.goldBullion);
        EXPECT_GE(points.goldCoin, 1000);
        EXPECT_LE(points.goldCoin, 1999);
        EXPECT_GE(points.silverCoin, 2000);
        EXPECT_LE(points.silverCoin, 2999);
        EXPECT_GE(points.goldBullion, 3000);
        EXPECT_LE(points.goldBullion, 3999);
    }
    // The counters are not the balances.
    EXPECT_EQ(points.getPoint(100002), 0);
}

}  // namespace

#endif
