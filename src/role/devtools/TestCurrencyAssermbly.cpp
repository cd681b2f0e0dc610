/*
 * Wires three developer buttons to one helper that writes a random number into a currency counter
 * and broadcasts it. Each click handler supplies the counter as a member pointer, the lower bound
 * and the matching notification. The whole code is built only with CLIENT_DEV_TOOLS.
 */
#include "role/devtools/TestCurrencyAssermbly.h"

#if CLIENT_DEV_TOOLS

#include "base/random/RandomUtil.h"
#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "role/ResourcePointProxy.h"

namespace {

// Sets one counter of the currency proxy, when there is one, and announces the number.
void announce(std::int32_t ResourcePointProxy::*counter, std::int32_t from, const char* notification) {
    const std::int32_t value = RandomUtil::getRandomInt(from, from + 999);
    // Stored before the notification, so a listener that reads the proxy sees the same number;
    // without a proxy the number is still announced.
    if (ResourcePointProxy* points = ResourcePointProxy::Current()) points->*counter = value;
    NotifyFacade(notification, value);
}

}  // namespace

void TestCurrencyAssermbly::Bind() {
    // Must come first, since the button pointers are used below without a null check.
    DeclareWidgets();
    // The listeners hold a handle, not this, so a click after the screen is gone does nothing.
    const host::Handle<TestCurrencyAssermbly> self(*this);
    btnGoldCoin->onClick.AddListener([self] {
        if (TestCurrencyAssermbly* screen = self.Get()) screen->OnClickGoldCoin();
    });
    btnSilverCoin->onClick.AddListener([self] {
        if (TestCurrencyAssermbly* screen = self.Get()) screen->OnClickSilverCoin();
    });
    btnGoldBullion->onClick.AddListener([self] {
        if (TestCurrencyAssermbly* screen = self.Get()) screen->OnClickGoldBullion();
    });
}

void TestCurrencyAssermbly::OnClickGoldCoin() {
    announce(&ResourcePointProxy::goldCoin, 1000, NotificationConstant::CURRENCY_GOLDCOIN_UPDATE);
}

void TestCurrencyAssermbly::OnClickSilverCoin() {
    announce(&ResourcePointProxy::silverCoin, 2000, NotificationConstant::CURRENCY_SILVERCOIN_UPDATE);
}

void TestCurrencyAssermbly::OnClickGoldBullion() {
    announce(&ResourcePointProxy::goldBullion, 3000, NotificationConstant::CURRENCY_GOLDBULLION_UPDATE);
}

#endif
