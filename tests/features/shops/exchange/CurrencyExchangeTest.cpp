// The exchange window over the screens' engine: what each prompt asks for a shortage, the
// automatic payments, counting with the buttons and the small keyboard, the buttons' refusals and
// jumps, and the interrupted request that only its own confirmed exchange repeats.

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "features/shops/ShopsDump.h"
#include "features/shops/exchange/CurrencyExchangeMediator.h"
#include "features/shops/exchange/CurrencyExchangeProxy.h"
#include "features/shops/exchange/CurrencyExchangeView.h"
#include "features/shops/exchange/SendExchangeVO.h"
#include "host/mvc/Facade.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "role/ResourcePointProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "ui/tips/PopTips.h"

namespace {

using N = NotificationConstant;
using M = CurrencyExchangeMediator;

// Opens the exchange window through notifications, as the screens do, and checks the mediator's
// counts, the view's widgets and the SEND_EXCHANGE payloads. Hold sets what the role owns, Prompt
// or Say opens a window, Opened and Closed let frames pass until it is there or gone, and Click or
// Key acts on it. An exchange is only recorded in the facade, not carried out, so holdings stay as
// Hold left them. The confirmation that would follow a payment is played by the test as
// EXCHANGESUC, which is what triggers a request stored with a prompt.
class CurrencyExchangeTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        // The names are needed as well as the ids: the active panel's label for 100005 is expected
        // to contain the name given here.
        WriteTables({{"NewItem", R"(<R id="100002" name="铜钱" type="0" icon="icon_copper"/>)"
                                 R"(<R id="100003" name="银锭" type="0" icon="icon_silver"/>)"
                                 R"(<R id="100004" name="元宝" type="0" icon="icon_gold"/>)"
                                 R"(<R id="100005" name="绑定银锭" type="0" icon="icon_jade"/>)"}});
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<ResourcePointProxy>());
                f.RegisterProxy(std::make_unique<CurrencyExchangeProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<CurrencyExchangeMediator>());
            },
            {N::SEND_EXCHANGE, N::COMMERCETOTALVIEW_OPEN, N::HIDE_SKILLS_UI, N::SMALL_KEYBOARD_VIEW_SHOW});
    }
    static M& Exchange() { return *host::Facade::Current()->RetrieveMediator<M>(M::NAME); }
    static CurrencyExchangeProxy& Model() { return *CurrencyExchangeProxy::Current(); }
    static CurrencyExchangeView& View() { return *Exchange().View(); }
    // Sets all three amounts at once. Leaving out jade sets it to 0, so a later Hold cannot
    // inherit jade from an earlier one.
    static void Hold(std::int32_t silver, std::int32_t gold, std::int32_t jade = 0) {
        ResourcePointProxy::Current()->SetNumById(100003, silver, 0);
        ResourcePointProxy::Current()->SetNumById(100004, gold, 0);
        ResourcePointProxy::Current()->SetNumById(100005, jade, 0);
    }
    // The window is not there as soon as the notification returns, so a test has to wait here
    // before it touches View(), which dereferences the pointer.
    bool Opened() {
        return FramesUntil([] { return Exchange().View() != nullptr; });
    }
    // Both sides must have let go: the mediator's view pointer and the UI manager's entry.
    // Checking one alone would miss a window that is still registered, or a pointer that was kept.
    bool Closed() {
        Frames(2);
        return Exchange().View() == nullptr && UIManager::GetUI(CurrencyExchangeView::kAssetName) == nullptr;
    }
    // A shortage prompt of copper (silver true) or silver ingots, repeating a count of runs.
    void Prompt(bool copper, std::int32_t shortage, int* runs = nullptr) {
        // The body is a list with the shortage first and the request to repeat second. Without
        // runs the list has one element, and the prompt stores no request.
        std::vector<std::any> body{shortage};
        // The stored function keeps the raw pointer, so the counter must live as long as a
        // confirmation can still arrive. The tests declare it before their first prompt.
        if (runs) body.push_back(std::function<void()>([runs] { ++*runs; }));
        Say(copper ? N::OPEN_PE_SILVER : N::OPEN_PE_GOLD, body);
    }
    // Collects all exchanges since heard was last cleared, which is why the expected sizes grow
    // from step to step within a test.
    std::vector<SendExchangeVO> Sent() const {
        std::vector<SendExchangeVO> sent;
        for (const auto& h : facade->heard)
            if (h.name == N::SEND_EXCHANGE) sent.push_back(std::any_cast<SendExchangeVO>(h.body));
        return sent;
    }
    int Count(const std::string& name) const {
        int n = 0;
        // Adds the result of the comparison, 1 for a matching name and 0 otherwise.
        for (const auto& h : facade->heard) n += h.name == name;
        return n;
    }
    // Calls the pointer listener's handler directly, not the button's own onClick as the commerce
    // cells do. No pointer event is simulated, so this says nothing about whether the widget could
    // be reached on screen.
    static void Click(host::Button* button) {
        PointerClickListener::Get(button->GetGameObject()).onClick(&button->GetGameObject());
    }
    // The source travels as the notification's type. By default it is the mediator's own, so keys
    // are accepted unless a test names another source.
    void Key(std::int32_t key, const std::string& source = M::kKeyboardSource) {
        facade->SendNotification(N::SMALL_KEYBOARD_VIEW_SEND, key, source);
    }
    static bool Shown(host::Component* widget) { return widget->GetGameObject().ActiveSelf(); }
};

TEST_F(CurrencyExchangeTest, EachShortageAsksTheCeilingOfItsRateInTheHigherCurrency) {
    struct Case {
        bool copper;
        std::int32_t shortage;
        std::int32_t silver;  // silver ingots asked for copper; none for a silver-ingot shortage
        std::int32_t gold;
    };
    Hold(2, 1, 0);
    // Rates are 100 copper for a silver ingot, 10000 copper for a gold ingot, and 100 silver
    // ingots for a gold ingot, with any rest rounded up. So 250 copper asks 3 silver ingots or 1
    // gold ingot, 10001 copper asks 101 or 2, and 101 silver ingots ask 2 gold ingots.
    for (const Case& c : {Case{true, 1, 1, 1}, Case{true, 250, 3, 1}, Case{true, 10001, 101, 2},
                          Case{false, 100, 0, 1}, Case{false, 101, 0, 2}}) {
        Prompt(c.copper, c.shortage);
        ASSERT_TRUE(Opened()) << c.shortage;
        if (c.copper) {
            EXPECT_EQ(Exchange().needGoldCount, c.silver) << c.shortage;
            EXPECT_EQ(Exchange().needGoldIngotCount, c.gold) << c.shortage;
            EXPECT_TRUE(Shown(View().PassiveExchangeSilver));
            EXPECT_FALSE(Shown(View().PassiveExchangeGold));
            EXPECT_EQ(View().LackSilverCount_PS->text, std::to_string(c.shortage));
            // Held 2 silver ingots and 1 gold ingot: red where they fall short.
            EXPECT_EQ(View().NeedGoldCount->text, M::Coloured(c.silver, 2));
            EXPECT_EQ(View().NeedGoldIngotCount_PS->text, M::Coloured(c.gold, 1));
            EXPECT_EQ(View().SurplusBindGoldIngotCount_PS->text, "2");
            EXPECT_EQ(View().SurplusGoldIngotCount_PS->text, "1");
            EXPECT_FALSE(Shown(View().ExchangeBtn));
            EXPECT_TRUE(Shown(View().UseGoldBtn));
        } else {
            EXPECT_EQ(Exchange().CurrencyExchangeCount, c.gold) << c.shortage;
            EXPECT_EQ(Exchange().CurrencyExchangeType, 3);
            EXPECT_TRUE(Shown(View().PassiveExchangeGold));
            EXPECT_FALSE(Shown(View().PassiveExchangeSilver));
            EXPECT_EQ(View().NeedGoldIngotIconCount_PG->text, M::Coloured(c.gold, 1));
            EXPECT_TRUE(Shown(View().ExchangeBtn));
            EXPECT_FALSE(Shown(View().UseGoldBtn));
        }
        // Without closing between cases, Opened would succeed at once on the previous window and
        // the checks could read its old texts.
        Say(N::CLOSE_EXCHANGECURRENCY);
        ASSERT_TRUE(Closed());
    }
    // The loop builds its expected texts with Coloured itself, so the actual colours are fixed
    // here. Needing 3 with 2 held is red; needing 2 with 2 held counts as enough.
    EXPECT_EQ(M::Coloured(3, 2), "<color=#ca0f31>3</color>");
    EXPECT_EQ(M::Coloured(2, 2), "<color=#17334b>2</color>");
    EXPECT_TRUE(Sent().empty());
}

TEST_F(CurrencyExchangeTest, AutomaticModePaysWithSilverIngotsFirstAndTurnsOffWhenNothingPays) {
    Model().AutoExchangeSilver = true;
    // 2 silver ingots and 1 jade pay 3; the gold ingots would do too, but silver goes first.
    Hold(2, 5, 1);
    Prompt(true, 250);
    // Gives a window the time to appear, so that the null view below really means none was opened.
    Frames(3);
    EXPECT_EQ(Exchange().View(), nullptr);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].CurrencyType, 1);
    EXPECT_EQ(Sent()[0].CurrencyCount, 3);
    // Only the gold ingots pay: type 2.
    Hold(0, 1, 0);
    Prompt(true, 250);
    ASSERT_EQ(Sent().size(), 2u);
    EXPECT_EQ(Sent()[1].CurrencyType, 2);
    EXPECT_EQ(Sent()[1].CurrencyCount, 1);
    EXPECT_TRUE(Model().AutoExchangeSilver);
    // Neither: the mode goes off and the prompt shows its toggle off.
    Prompt(true, 10001);
    EXPECT_FALSE(Model().AutoExchangeSilver);
    ASSERT_TRUE(Opened());
    EXPECT_FALSE(View().ExchangeAutoToggle_PS->IsOn());
    EXPECT_EQ(Sent().size(), 2u);
    // The toggle writes the mode back at every change.
    View().ExchangeAutoToggle_PS->SetIsOn(true);
    EXPECT_TRUE(Model().AutoExchangeSilver);

    // The silver-ingot prompt pays in gold ingots, or shows itself.
    Say(N::CLOSE_EXCHANGECURRENCY);
    ASSERT_TRUE(Closed());
    Model().AutoExchangeGold = true;
    // 100 silver ingots cost 1 gold ingot, exactly what is held. The 101 asked for further down
    // costs 2, so that prompt switches the mode off and shows itself.
    Prompt(false, 100);
    ASSERT_EQ(Sent().size(), 3u);
    EXPECT_EQ(Sent()[2].CurrencyType, 3);
    EXPECT_EQ(Sent()[2].CurrencyCount, 1);
    Prompt(false, 101);
    EXPECT_FALSE(Model().AutoExchangeGold);
    ASSERT_TRUE(Opened());
    EXPECT_FALSE(View().ExchangeAutoToggle_PG->IsOn());

    // The switches belong to the role.
    Model().AutoExchangeSilver = true;
    Model().Reset();
    EXPECT_FALSE(Model().AutoExchangeSilver);
    EXPECT_FALSE(Model().AutoExchangeGold);
}

TEST_F(CurrencyExchangeTest, TheActiveSilverPanelCountsJadeWithSilverIngotsAndItsToggleSwitchesType) {
    // With no silver ingots at all, the 5 jade alone must give haveCurrency 5. The 3 gold ingots
    // are there for the toggle later and do not show up in this panel's "0".
    Hold(0, 3, 5);
    Say(N::OPEN_AE_SILVER);
    ASSERT_TRUE(Opened());
    EXPECT_TRUE(Shown(View().ActiveExchangeSilver));
    EXPECT_TRUE(View().UseGold->IsOn());
    EXPECT_EQ(Exchange().CurrencyExchangeType, 1);
    EXPECT_EQ(Exchange().haveCurrency, 5);
    EXPECT_EQ(View().SurplusBindGoldIngot->text, "剩余绑定银锭");
    EXPECT_EQ(View().SurplusBindGoldIngotCount->text, "5");
    EXPECT_EQ(View().SurplusGoldIngotCount->text, "0");
    // The count starts at 1, so four additions reach the 5 held. The fifth and sixth are refused
    // with a tip each and leave the count at 5.
    for (int i = 0; i < 6; ++i) Exchange().OnAdd();
    EXPECT_EQ(Exchange().CurrencyExchangeCount, 5);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Currency_NotEnough", "Currency_NotEnough"}));
    EXPECT_EQ(View().HaveCurrencyCount->text, "<color=#17334b>5</color>");
    // 5 silver ingots at 100 copper each.
    EXPECT_EQ(View().ExchangeCurrencyCount_AS->text, "500");
    EXPECT_EQ(View().InputValue_AS->text, "5");
    Click(View().ExchangeBtn);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].CurrencyType, 1);
    EXPECT_EQ(Sent()[0].CurrencyCount, 5);
    ASSERT_TRUE(Closed());

    // The gold-ingot toggle: type 2 from a count of 1, ten thousand copper each, no jade lines.
    Say(N::OPEN_AE_SILVER);
    ASSERT_TRUE(Opened());
    View().UseGoldIngot->SetIsOn(true);
    EXPECT_FALSE(View().UseGold->IsOn());
    EXPECT_EQ(Exchange().CurrencyExchangeType, 2);
    EXPECT_EQ(Exchange().CurrencyExchangeCount, 1);
    EXPECT_EQ(View().ExchangeCurrencyCount_AS->text, "10000");
    EXPECT_FALSE(Shown(View().SurplusBindGoldIngot));
    EXPECT_FALSE(Shown(View().BindGoldIngotInfo));
    // Reduce at 1 keeps 1.
    Exchange().OnReduce();
    EXPECT_EQ(Exchange().CurrencyExchangeCount, 1);
    // One step up to 2 and back shows that reducing works above the floor of 1.
    Exchange().OnAdd();
    Exchange().OnReduce();
    EXPECT_EQ(Exchange().CurrencyExchangeCount, 1);
}

TEST_F(CurrencyExchangeTest, TheSmallKeyboardCapsTheCountAndBackDropsADigit) {
    struct Step {
        std::int32_t key;
        std::int32_t count;
    };
    struct Case {
        std::int32_t held;
        std::vector<Step> steps;
        std::vector<std::string> tips;
    };
    // The first digit replaces the starting 1, later ones are appended: 1, 2, 3, 4 build 1234. A
    // further 5 would give 12345 and is cut to 9999, or to the amount held if that is lower, as 45
    // becomes 30. Key 10 removes the last digit, so 73 becomes 7, but a lone 7 becomes 1 and not
    // 0. A typed 0 stays until key 11 turns it into 1.
    const std::vector<Case> cases{
        {50000, {{1, 1}, {2, 12}, {3, 123}, {4, 1234}, {5, 9999}}, {"inputMax"}},
        {30, {{4, 4}, {5, 30}}, {"inputMax"}},
        {100, {{7, 7}, {10, 1}}, {}},
        {100, {{7, 7}, {3, 73}, {10, 7}}, {}},
        {100, {{0, 0}, {11, 1}}, {}},
    };
    for (const Case& c : cases) {
        // Tips outlive the window, so they are cleared per case; otherwise the second case would
        // also see the first one's "inputMax".
        PopTips::ResetForTests();
        Hold(c.held, 0);
        Say(N::OPEN_AE_SILVER);
        ASSERT_TRUE(Opened());
        Click(View().InputBtn_AS);
        EXPECT_EQ(Count(N::SMALL_KEYBOARD_VIEW_SHOW), 1);
        // Also resets the count of keyboard requests, so the check for exactly one holds in the
        // next case too.
        facade->heard.clear();
        for (const Step& s : c.steps) {
            Key(s.key);
            EXPECT_EQ(Exchange().CurrencyExchangeCount, s.count) << c.held << " key " << s.key;
            EXPECT_EQ(View().InputValue_AS->text, std::to_string(s.count));
        }
        EXPECT_EQ(Tips(), c.tips) << c.held;
        // Another source's keys are not the exchange's.
        const std::int32_t before = Exchange().CurrencyExchangeCount;
        Key(9, "QuickBuy");
        EXPECT_EQ(Exchange().CurrencyExchangeCount, before);
        // This notification closes the window as well, without a click or CLOSE_EXCHANGECURRENCY.
        Say(N::CLEARSTATCK);
        ASSERT_TRUE(Closed());
    }
}

TEST_F(CurrencyExchangeTest, ButtonsShortOfTheirCurrencyTipOrSendThePlayerToRecharge) {
    // Mode 1, type 1 beyond what is held: the tip, the window stays.
    Hold(1, 0);
    Say(N::OPEN_AE_SILVER);
    ASSERT_TRUE(Opened());
    // The holding falls to 0 while the window is open with a count of 1, so the refusal must
    // follow what is held at the click and not at opening.
    Hold(0, 0);
    Click(View().ExchangeBtn);
    EXPECT_EQ(Tips(), std::vector<std::string>{"COMMERCE_DES010"});
    EXPECT_NE(Exchange().View(), nullptr);
    EXPECT_TRUE(Sent().empty());
    Click(View().CloseBtn);
    ASSERT_TRUE(Closed());

    // Mode 2 without gold ingots: the recharge page, the window closes.
    Say(N::OPEN_AE_GOLD);
    ASSERT_TRUE(Opened());
    EXPECT_TRUE(Shown(View().ActiveExchangeGold));
    // The count starts at 1 here too, and 1 gold ingot buys 100 silver ingots. The panel opens
    // although no gold ingots are held; the shortage matters only when the button is clicked.
    EXPECT_EQ(View().ExchangeCurrencyCount_AG->text, "100");
    Click(View().ExchangeBtn);
    ASSERT_EQ(Count(N::COMMERCETOTALVIEW_OPEN), 1);
    EXPECT_EQ(std::any_cast<std::int32_t>(facade->heard.back().body), 4);
    ASSERT_TRUE(Closed());

    // The copper prompt: too few silver ingots tips; too few gold ingots hides the skills and
    // opens the recharge page.
    PopTips::ResetForTests();
    // Clears the recharge request made above, because the names are compared as a complete list
    // below.
    facade->heard.clear();
    Prompt(true, 250);
    ASSERT_TRUE(Opened());
    // UseGoldBtn pays with silver ingots (type 1) and UseGoldIngotBtn with gold ingots (type 2).
    // The first refusal leaves the window open, so the second button can be tried on the same
    // prompt.
    Click(View().UseGoldBtn);
    EXPECT_EQ(Tips(), std::vector<std::string>{"COMMERCE_DES010"});
    EXPECT_NE(Exchange().View(), nullptr);
    Click(View().UseGoldIngotBtn);
    EXPECT_EQ(facade->Names(), (std::vector<std::string>{N::HIDE_SKILLS_UI, N::COMMERCETOTALVIEW_OPEN}));
    ASSERT_TRUE(Closed());

    // With 1 gold ingot the same button pays type 2.
    Hold(0, 1);
    Prompt(true, 250);
    ASSERT_TRUE(Opened());
    Click(View().UseGoldIngotBtn);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].CurrencyType, 2);
    EXPECT_EQ(Sent()[0].CurrencyCount, 1);
    ASSERT_TRUE(Closed());
}

TEST_F(CurrencyExchangeTest, OnlyTheConfirmedExchangeOfAPromptRepeatsItsRequestOnce) {
    int runs = 0;
    // No stored action: a confirmation changes nothing.
    Say(N::EXCHANGESUC);
    EXPECT_FALSE(Exchange().HasCallBack());

    // Paid from the prompt: the window closes at once, the confirmation repeats the request once.
    Hold(3, 0);
    Prompt(true, 250, &runs);
    ASSERT_TRUE(Opened());
    Click(View().UseGoldBtn);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].CurrencyType, 1);
    EXPECT_EQ(Sent()[0].CurrencyCount, 3);
    ASSERT_TRUE(Closed());
    EXPECT_EQ(runs, 0);
    // The request outlives its window: closing after a payment keeps it for the confirmation,
    // while closing unpaid, further down, drops it.
    EXPECT_TRUE(Exchange().HasCallBack());
    Say(N::EXCHANGESUC);
    EXPECT_EQ(runs, 1);
    // A second confirmation finds nothing stored, so a repeated answer cannot run the request
    // twice.
    Say(N::EXCHANGESUC);
    EXPECT_EQ(runs, 1);

    // A prompt closed unpaid, then an active exchange: its confirmation runs nothing.
    Prompt(true, 250, &runs);
    ASSERT_TRUE(Opened());
    Click(View().CloseBtn);
    ASSERT_TRUE(Closed());
    EXPECT_FALSE(Exchange().HasCallBack());
    Say(N::OPEN_AE_SILVER);
    ASSERT_TRUE(Opened());
    Click(View().ExchangeBtn);
    Say(N::EXCHANGESUC);
    EXPECT_EQ(runs, 1);

    // A prompt still open when an active exchange opens forgets its request too.
    Prompt(false, 100, &runs);
    Say(N::OPEN_AE_GOLD);
    EXPECT_FALSE(Exchange().HasCallBack());

    // An automatic payment keeps the request for its confirmation; a malformed prompt is ignored.
    Model().AutoExchangeSilver = true;
    // 100 copper costs 1 of the 3 silver ingots held, so this pays at once and needs no click.
    Prompt(true, 100, &runs);
    EXPECT_TRUE(Exchange().HasCallBack());
    // A shortage of the wrong type, one of zero and a missing body: none of them may replace or
    // clear the request stored by the payment above.
    Say(N::OPEN_PE_SILVER, std::vector<std::any>{std::string("100")});
    Say(N::OPEN_PE_SILVER, std::vector<std::any>{std::int32_t{0}});
    Say(N::OPEN_PE_SILVER);
    EXPECT_TRUE(Exchange().HasCallBack());
    Say(N::EXCHANGESUC);
    EXPECT_EQ(runs, 2);
}

TEST_F(CurrencyExchangeTest, TheShopsDumpTellsTheModeTheCountsAndTheStoredRequest) {
    int runs = 0;
    // 1 silver ingot and 2 jade make the 3 that 250 copper needs, so the click below pays.
    Hold(1, 4, 2);
    Prompt(true, 250, &runs);
    ASSERT_TRUE(Opened());
    std::ostringstream out;
    ShopsDump::Write(out, *facade);
    // While the prompt waits, type, count and have are still 0; its amounts stand in lack and the
    // two need fields. Paying fills type and count, and the closed window keeps its mode and
    // amounts in the second dump.
    EXPECT_EQ(out.str(),
              "exchange mode=3 open=1 type=0 count=0 have=0 lack=250 needSilverIngots=3 needGoldIngots=1 "
              "autoCopper=0 autoSilverIngots=0 retry=stored\n");
    Click(View().UseGoldBtn);
    Say(N::EXCHANGESUC);
    // Empties the stream's buffer; otherwise the second dump would be appended to the first and
    // the comparison would fail.
    out.str("");
    ShopsDump::Write(out, *facade);
    EXPECT_EQ(out.str(),
              "exchange mode=3 open=0 type=1 count=3 have=0 lack=250 needSilverIngots=3 needGoldIngots=1 "
              "autoCopper=0 autoSilverIngots=0 retry=none\n");
    EXPECT_EQ(runs, 1);
}

}  // namespace
