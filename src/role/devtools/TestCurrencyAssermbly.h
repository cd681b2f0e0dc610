#pragma once

#if CLIENT_DEV_TOOLS

#include <array>

#include "host/widgets/Selectable.h"
#include "ui/view/DeclaredView.h"

// A developer test screen with three buttons, each setting one counter of the currency proxy to a
// random number and announcing it, for the currency displays to redraw: gold coins 1000 to 1999,
// silver coins 2000 to 2999, gold ingots 3000 to 3999.
class TestCurrencyAssermbly : public DeclaredView<TestCurrencyAssermbly> {
public:
    host::Button* btnGoldCoin = nullptr;
    host::Button* btnSilverCoin = nullptr;
    host::Button* btnGoldBullion = nullptr;

    static auto Widgets() {
        return std::array{Widget<&TestCurrencyAssermbly::btnGoldCoin>("BtnGoldCoin"),
                          Widget<&TestCurrencyAssermbly::btnSilverCoin>("BtnSilverCoin"),
                          Widget<&TestCurrencyAssermbly::btnGoldBullion>("BtnGoldBullion")};
    }

    // Binds the buttons; a screen opened by the manager has its widgets already.
    void Bind();
    void OnClickGoldCoin();
    void OnClickSilverCoin();
    void OnClickGoldBullion();
};

#endif
