// The sending screen over the screen manager: the kind's bounds, the step buttons held or tapped,
// the keypad's digits, and what posting shows for the totals, the ingots and the guild position.

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/seam/SeamOverride.h"
#include "features/chat/envelope/RedEnvelopeProxy.h"
#include "features/chat/envelope/RedEnvelopeSeams.h"
#include "features/chat/envelope/RedEnvelopeSendMediator.h"
#include "features/chat/envelope/RedEnvelopeSendView.h"
#include "features/chat/envelope/RedEnvelopeType.h"
#include "host/scene/GameObject.h"
#include "host/widgets/EventSystem.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "role/ResourcePointProxy.h"
#include "role/ResourcePointType.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/keyboard/SmallKeyboard.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/pointer/PressTriggers.h"
#include "ui/screen/TapReach.h"
#include "ui/tips/PopTips.h"

namespace {

using N = NotificationConstant;
using K = SmallKeyValue;

// Works on the sending screen through its mediator, with 1000 ingots and a guild as the starting
// state. The count and the total are read from the labels of the view, which also hold the values
// the buttons and the keypad start from; the tests therefore write to those labels to set up a
// case.
class RedEnvelopeSendTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<ResourcePointProxy>());
                f.RegisterProxy(std::make_unique<RedEnvelopeProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<RedEnvelopeSendMediator>());
            },
            {N::SMALL_KEYBOARD_VIEW_SHOW});
        seams.Set(RedEnvelopeSeams::Instance().haveGuild, [] { return true; });
        // Enough for the least total of each kind tested here, 100 or 500; the posting test sets
        // its own amounts.
        Ingots(1000);
    }
    void Ingots(std::int32_t count) {
        ResourcePointProxy::Current()->SetNumById(ResourcePointType::GOLDINGOT, count, count);
    }
    // The mediator stays registered while its view comes and goes, so the reference remains good
    // after a close but view() may be null.
    RedEnvelopeSendMediator& Mediator() {
        return *facade->RetrieveMediator<RedEnvelopeSendMediator>(RedEnvelopeSendMediator::NAME);
    }
    // The send type must be in the proxy before the notification, because the body carries only
    // the kind of envelope. The returned view is good until the screen closes.
    RedEnvelopeSendView& Open(std::int32_t sendType = RedEnvelopeSendType::WORLD) {
        RedEnvelopeProxy::Current()->sendType = sendType;
        Say(N::RED_ENVELOPE_SEND_UI_OPEN, RedEnvelopeType::NORMAL);
        EXPECT_TRUE(FramesUntil([&] { return Mediator().view() != nullptr; }));
        PopTips::ResetForTests();
        return *Mediator().view();
    }
    static void Tap(host::Component* widget) {
        host::PointerEventData tap;
        // The tabs are toggles and take the click themselves, while the other widgets react
        // through a click listener on their object.
        if (auto* toggle = dynamic_cast<host::Toggle*>(widget)) {
            toggle->OnPointerClick(tap);
            return;
        }
        widget->GetGameObject().GetComponent<PointerClickListener>()->OnPointerClick(tap);
    }
    // A short press of a step button: down and up within the same frame.
    static void Step(host::Button* button) {
        host::PointerEventData press;
        // The step buttons react to this trigger and not to the click listener, which is why Tap
        // does not serve for them.
        auto* trigger = button->GetGameObject().GetComponent<LongPressEventTrigger>();
        // No frame runs between down and up, so the repeat of a held button has no time to act and
        // the value moves by one step.
        trigger->OnPointerDown(press);
        trigger->OnPointerUp(press);
    }
    // Sends the keys as the keypad would, each as an integer with the source as the notification's
    // third argument. The source decides whether the count or the total is edited.
    void Keys(const char* source, std::initializer_list<K> keys) {
        for (K key : keys)
            facade->SendNotification(N::SMALL_KEYBOARD_VIEW_SEND, static_cast<std::int32_t>(key), source);
    }
    std::string Num() { return Mediator().view()->txtNum->text; }
    std::string Value() { return Mediator().view()->txtValue->text; }
    SeamOverride seams;
};

TEST_F(RedEnvelopeSendTest, TheWorldScreenOpensOnNormalWithItsLeastCountAndTotal) {
    RedEnvelopeSendView& view = Open();
    EXPECT_TRUE(view.tgNormal1->IsOn());
    EXPECT_TRUE(view.tg1->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.tg2->GetGameObject().ActiveSelf());
    EXPECT_EQ(Num(), "10");
    EXPECT_EQ(Value(), "100");
    EXPECT_EQ(view.txtMoney->text, "单个红包金额：");
    EXPECT_EQ(view.txtMoneyValue->text, "1000");

    Tap(view.tgKey1);
    // Turning the key tab on must turn the normal one off without a call on it.
    EXPECT_FALSE(view.tgNormal1->IsOn()) << "the tabs are one group";
    EXPECT_EQ(Num(), "10");
    // Changing the kind replaces the total by that kind's least: 100 becomes 500 here, and the
    // luck tab below brings it back to 100.
    EXPECT_EQ(Value(), "500");
    EXPECT_EQ(view.MaxNum, 10);
    // For this kind the least and the greatest count are both 10, so even the first step up is
    // refused with the tip.
    Step(view.btnNumAdd);
    EXPECT_EQ(Num(), "10");
    EXPECT_EQ(Tips(), std::vector<std::string>{RedEnvelopeSendView::kMaxTip});

    Tap(view.tgLuck1);
    EXPECT_EQ(Value(), "100");
    // The caption changes with the meaning of the figure: a normal envelope shows the amount of a
    // single share, luck that of the whole. With ten shares and a total of 100 the normal figure
    // of 1000 is a tenth of the 10000 here.
    EXPECT_EQ(view.txtMoney->text, "红包金额：");
    EXPECT_EQ(view.txtMoneyValue->text, "10000");
}

TEST_F(RedEnvelopeSendTest, ShowingTheScreenRefreshesTheOwnGuildsRecord) {
    std::vector<std::pair<std::int32_t, bool>> asked;
    seams.Set(RedEnvelopeSeams::Instance().queryGuild,
              [&](std::int32_t guildId, bool own) { asked.emplace_back(guildId, own); });
    // The query is made when the screen is shown, so the guild id has to be in place before Open.
    RoleInfoProxy::Current()->roleBaseInfo().guildId = 88;
    Open(RedEnvelopeSendType::GUILD);
    EXPECT_EQ(asked, (std::vector<std::pair<std::int32_t, bool>>{{88, true}}));
}

TEST_F(RedEnvelopeSendTest, StepsStopAtTheBoundsWithTheirTips) {
    RedEnvelopeSendView& view = Open();
    struct Case {
        host::Button* button;
        std::string start;
        std::string after;
        const char* tip;
        bool count;
    };
    // The total moves by 100 and the count by 10. 99950 + 100 would be 100050 and is held at
    // 99999. A step that lands exactly on a bound tips as well: 20 - 10 = 10 and 90 + 10 = 100.
    const Case cases[] = {
        {view.btnValueAdd, "99950", "99999", RedEnvelopeSendView::kMaxTip, false},
        {view.btnValueAdd, "200", "300", nullptr, false},
        {view.btnValueSub, "300", "200", nullptr, false},
        {view.btnNumSub, "20", "10", RedEnvelopeSendView::kMinTip, true},
        {view.btnNumAdd, "90", "100", RedEnvelopeSendView::kMaxTip, true},
    };
    for (const Case& c : cases) {
        PopTips::ResetForTests();
        (c.count ? view.txtNum : view.txtValue)->text = c.start;
        // The step starts from the number in the label just written, so no state is left over from
        // the case before.
        Step(c.button);
        EXPECT_EQ(c.count ? Num() : Value(), c.after) << c.start;
        // A null tip stands for a step inside the bounds, where no tip at all may appear.
        EXPECT_EQ(Tips(), c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{}) << c.start;
    }
}

TEST_F(RedEnvelopeSendTest, HoldingAPlusStepsEveryHalfSecondAndNotAgainOnRelease) {
    RedEnvelopeSendView& view = Open();
    view.txtValue->text = "100";
    auto* trigger = view.btnValueAdd->GetGameObject().GetComponent<LongPressEventTrigger>();
    host::PointerEventData press;
    trigger->OnPointerDown(press);
    // 40 frames of 0.05 make two seconds. At a step each half second that is three or four,
    // depending on whether the step due at the very end still falls inside.
    for (int i = 0; i < 40; ++i) Frame(0.05);
    trigger->OnPointerUp(press);
    // Taking off the starting 100 and dividing by the step of 100 gives the number of steps.
    const int steps = (std::stoi(Value()) - 100) / 100;
    EXPECT_GE(steps, 3);
    EXPECT_LE(steps, 4);
    const std::string held = Value();
    // The release must also end the hold: if its state stayed behind, this tap would count as part
    // of it and not step.
    Step(view.btnValueAdd);
    EXPECT_EQ(std::stoi(Value()), std::stoi(held) + 100) << "a tap after a hold steps once";
}

// Built without its layout, the screen still lets a tap reach every control: the count and total
// fields are not hidden under the message field made after them, so a tap on the count opens the
// keypad.
TEST_F(RedEnvelopeSendTest, ATapReachesEveryControlAndOnTheCountOpensTheKeypad) {
    RedEnvelopeSendView& view = Open();
    EXPECT_EQ(test::UnreachableWidgets(view.GetGameObject()), std::vector<std::string>{});
    // Clicks at a position on the screen, so whatever lies on top receives it. Tap would call the
    // listener directly and pass even with the field covered.
    host::EventSystem::Click(
        view.btnInputNum->GetGameObject().GetComponent<host::RectTransform>()->WorldRect().center());
    ASSERT_EQ(facade->heard.size(), 1u);
    EXPECT_EQ(facade->heard[0].name, N::SMALL_KEYBOARD_VIEW_SHOW);
}

TEST_F(RedEnvelopeSendTest, TheKeypadTypesDigitsWithinTheKindsBounds) {
    RedEnvelopeSendView& view = Open();
    Tap(view.btnInputNum);
    ASSERT_EQ(facade->heard.size(), 1u);
    EXPECT_EQ(facade->heard[0].name, N::SMALL_KEYBOARD_VIEW_SHOW);
    // The first digit replaces the 10 that stood there and the second is added to it: 5, then 57.
    Keys(RedEnvelopeSendMediator::kNumSource, {K::Five, K::Seven});
    EXPECT_EQ(Num(), "57");
    // 57 and a 3 would make 573, above the bound of 100, so the count is set to 100 with the tip.
    Keys(RedEnvelopeSendMediator::kNumSource, {K::Three});
    EXPECT_EQ(Num(), "100");
    EXPECT_EQ(Tips(), std::vector<std::string>{RedEnvelopeSendView::kMaxTip});
    // Back drops the last digit, so 100 becomes 10, which is also the least count; Sure then has
    // nothing to raise.
    Keys(RedEnvelopeSendMediator::kNumSource, {K::Back});
    EXPECT_EQ(Num(), "10");
    Keys(RedEnvelopeSendMediator::kNumSource, {K::Sure});
    EXPECT_EQ(Num(), "10");
    EXPECT_EQ(view.txtMoneyValue->text, "1000");

    // The total: a first 0 keeps the old total; Back falls to the least share count, Sure lifts.
    Tap(view.btnInputValue);
    // Written after the keypad was opened for the total, so that the next key counts as the first
    // one typed on top of 150.
    view.txtValue->text = "150";
    Keys(RedEnvelopeSendMediator::kValueSource, {K::Zero});
    EXPECT_EQ(Value(), "150");
    // 150 without its last digit is 15. That is under the least total of 100 but above the share
    // count of 10, so it may stand while typing goes on; Sure then lifts it to 100.
    Keys(RedEnvelopeSendMediator::kValueSource, {K::Back});
    EXPECT_EQ(Value(), "15");
    Keys(RedEnvelopeSendMediator::kValueSource, {K::Sure});
    EXPECT_EQ(Value(), "100");
    // Keys are told apart by their source, so several screens can use the same keypad; this 9 must
    // leave the total alone.
    Keys("SOMEONE_ELSE", {K::Nine});
    EXPECT_EQ(Value(), "100") << "another screen's keypad is not ours";
}

TEST_F(RedEnvelopeSendTest, PostingShowsWhatTheProxyRefusesAndClosesAfterwards) {
    struct Case {
        std::int32_t sendType;
        std::int32_t position;
        std::int32_t ingots;
        std::string total;
        std::string text;
        std::vector<std::string> tips;
        bool closes;
    };
    // Each case breaks one rule at its edge: a total of 99 against 100, 600 against 500 ingots,
    // position 10 against 11 for a guild, and 21 characters against 20. A refusal for the total or
    // the ingots still closes the screen, while one for the position or the text keeps it open.
    const Case cases[] = {
        {0, 0, 1000, "99", "", {"大侠，最少要包100元宝哦"}, true},
        {0, 0, 500, "600", "", {"大侠，您的元宝不足"}, true},
        {1, 10, 1000, "100", "", {"需要帮派职位转正后"}, false},
        {0, 0, 1000, "100", std::string(21, 'a'), {"输入字符不能超过20个字符"}, false},
        {0, 0, 1000, "100", std::string(20, 'a'), {}, true},
        {1, 11, 1000, "100", "恭喜发财", {}, true},
    };
    for (const Case& c : cases) {
        RoleInfoProxy::Current()->roleBaseInfo().position = c.position;
        Ingots(c.ingots);
        RedEnvelopeSendView& view = Open(c.sendType);
        // Writing to the label goes past the bounds of the buttons and the keypad, which is how a
        // total of 99 gets as far as posting.
        view.txtValue->text = c.total;
        view.inputKey->SetText(c.text);
        Tap(view.btnSend);
        EXPECT_EQ(Tips(), c.tips) << c.total << " " << c.position;
        EXPECT_EQ(Mediator().view() == nullptr, c.closes) << c.total << " " << c.position;
        Frames(2);
        // Cases that keep the screen open must be closed by hand; otherwise the wait in the next
        // Open would end at once on the old view.
        if (Mediator().view()) Tap(Mediator().view()->btnClose);
        Frames(2);
    }
}

TEST_F(RedEnvelopeSendTest, TheWelfareTabListsThePacketsAndChoosesOne) {
    RedEnvelopeProxy& proxy = *RedEnvelopeProxy::Current();
    RedEnvelopeSendView& view = Open(RedEnvelopeSendType::GUILD);
    Tap(view.tgWelfare2);
    EXPECT_FALSE(view.normalLayout->GetGameObject().ActiveSelf());
    // Choosing this tab hides the normal layout, and without packets the notice takes its place.
    EXPECT_TRUE(view.tips->GetGameObject().ActiveSelf()) << "no packets: the notice";
    Tap(view.btnClose);
    Frames(2);

    // The packet is added while the screen is closed, so the next opening has to read it from the
    // proxy. This one call makes the tab list two items.
    proxy.addWelfareRed(77, 2, 301001, 0, 0);
    // A new reference is needed because the first view was closed above.
    RedEnvelopeSendView& again = Open(RedEnvelopeSendType::GUILD);
    Tap(again.tgWelfare2);
    ASSERT_EQ(again.listItemView.size(), 2u);
    EXPECT_FALSE(again.tips->GetGameObject().ActiveSelf());
    // 0 means that nothing is chosen yet: showing the list does not select an item, a tap does.
    EXPECT_EQ(proxy._willSendWelfareIdx, 0);
    Tap(again.listItemView[1]->tg.Get());
    EXPECT_EQ(proxy._willSendWelfareIdx, 77);
    // The success notification takes an item off the open list at once, without reopening the
    // screen or changing the tab.
    Say(N::RED_ENVELOPE_WELFARE_SEND_SUCCESS, std::int32_t{77});
    EXPECT_EQ(again.listItemView.size(), 1u);
}

}  // namespace
