// The divination screen on the manual clock: the page each state opens on, the interpretation
// asked for and drawn only after its grant, a record arriving during the shake drawn when the
// stick stops, the close on "CLOSE_SIGN" only while shown, the buy offer's request or exchange,
// the validity line and its one refresh after the end, and the share button by level.

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "features/temperament/divination/DivinationProxy.h"
#include "features/temperament/divination/screen/DivinationMediator.h"
#include "features/temperament/divination/screen/DivinationView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/Selectable.h"
#include "realm/net/Frames.h"
#include "role/ResourcePointProxy.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "world/RealmReports.h"

namespace {

using N = NotificationConstant;

// In seconds, as the records hold their end times.
constexpr std::int64_t kNow = 1700000000;

// The uitype picks the offer panel: 3 opens signAnswer1, 4 signAnswer2 and 1 signAnswer3. A bar in
// signthepaper becomes a line break in the verse. For sign 2, param3 100002 names the currency
// icon and param4 500 is the price; for sign 4, leadParam 7 ends up as the offer's Type.
std::string Signs() {
    return R"(<R id="1" name="鸿运当头" divination="上上签" signthepaper="东方日出|万里江山" description="诸事顺遂。" uitype="3" leadParam="0" param1="0" param2="0" param3="0" param4="0"/>)"
           R"(<R id="2" name="守得云开" divination="中签" signthepaper="云遮月色" description="一枚修炼符。" uitype="1" leadParam="0" param1="103020" param2="2" param3="100002" param4="500"/>)"
           R"(<R id="4" name="循序渐进" divination="中平签" signthepaper="千里之行" description="修炼事半功倍。" uitype="4" leadParam="7" param1="0" param2="0" param3="0" param4="0"/>)";
}

class DivinationScreenTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        WriteTables(
            {{"Divination", Signs()},
             {"OpenSystem", R"(<R id="5221" name="分享" openLv="30"/>)"},
             {"NewItem", R"(<R id="103020" name="银修炼符" type="1" quality="3" icon="item_103020"/>)"}});
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<DivinationProxy>());
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<ResourcePointProxy>());
            },
            [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<DivinationMediator>()); },
            {N::OPEN_PE_SILVER, N::OPEN_PE_GOLD, N::SHARE_TO_CIRCLE, N::EQUIPMENT_LIST_CLOSE});
        // The game clock takes milliseconds, hence the factor of 1000; from here on a record's end
        // can be given relative to kNow.
        GameApp::SetCurrentTime(kNow * 1000);
    }
    static DivinationProxy& Model() { return *DivinationProxy::Current(); }
    static DivinationMediator& Mediator() {
        return *dynamic_cast<DivinationMediator*>(
            host::Facade::Current()->RetrieveMediator(DivinationMediator::NAME));
    }
    // Null until the screen has been built for the first time. After a close the view is still
    // found here but is inactive, so tests for a closed screen ask Shown(View()) and not for null.
    static DivinationView* View() {
        return dynamic_cast<DivinationView*>(UIManager::GetUI(DivinationView::kAssetName));
    }
    // Puts the record straight into the model, without bytes or decoder, and the notifications
    // follow as for a real one. validFor counts from kNow, so the default ends an hour later; kNow
    // + 3600 is 1700003600 and still fits an int32.
    static void Record(std::int32_t sign, std::int32_t state, std::int64_t validFor = 3600,
                       std::int32_t left = 3) {
        Model().UpdateDivinationData(
            DivinationVO{sign, left, static_cast<std::int32_t>(kNow + validFor), state});
    }
    // The view and its link to the mediator may appear on different frames, so both are awaited
    // before a test touches a widget. The result is false if they do not arrive in time.
    bool Open() {
        Say(N::SHOW_DIVINATIONVIEW);
        return FramesUntil([] { return View() != nullptr && Mediator().View() != nullptr; });
    }
    // The click goes straight to the widget's listener, with no hit test. It therefore proves
    // nothing about the widget being visible, which tests check separately with Shown.
    static void Tap(host::Component* widget) {
        host::PointerEventData data;
        data.pointerPress = &widget->GetGameObject();
        PointerClickListener::Get(widget->GetGameObject()).OnPointerClick(data);
    }
    // Reads the widget's own active flag; a hidden parent does not make it false.
    static bool Shown(const host::Component* widget) { return widget->GetGameObject().ActiveSelf(); }
    // The divination requests sent since the last call, as frames.
    static std::vector<realm::Bytes> Sent(RealmReports& loopback) {
        std::vector<realm::Bytes> sent;
        for (const realm::Bytes& payload :
             loopback.UntilMarker([](std::int32_t id) { return id >= 17400 && id <= 17404; }))
            sent.push_back(realm::Frame(payload));
        return sent;
    }
    // Counts over the whole test so far, since nothing clears the list between steps. A later
    // check for the same count therefore means that no further one was sent.
    std::size_t Heard(const std::string& name) const {
        std::size_t count = 0;
        for (const auto& h : facade->heard) count += h.name == name;
        return count;
    }
};

// The bare request 17400: length 2, then the id low byte first.
const realm::Bytes kAskRecord{0x00, 0x00, 0x00, 0x02, 0xF8, 0x43};

TEST_F(DivinationScreenTest, EachStateOpensOnItsPageAndTheInterpretationNeedsNoRequestOnceGranted) {
    RealmReports loopback;
    loopback.Connect(*engine);
    struct Case {
        std::int32_t state;
        bool shaking, sign, verse, redPoint, panel;
        const char* title;
    };
    // State 1 shows the canister page, state 2 the verse with the red point on its button, and
    // state 3 the interpretation panel straight away. The title is compared only where a sign is
    // shown.
    const Case cases[] = {
        {1, true, false, false, false, false, ""},
        {2, false, true, true, true, false, "签文"},
        {3, false, true, false, false, true, "解签"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Record(1, c.state);
        ASSERT_TRUE(Open());
        DivinationView& view = *View();
        EXPECT_EQ(Shown(view.rollSign), c.shaking);
        EXPECT_EQ(Shown(view.rollBarrellBtn), c.shaking);
        EXPECT_EQ(Shown(view.signInfo), c.sign);
        EXPECT_FALSE(Shown(view.signCanister));
        // On the shaking page the sign's widgets sit under a hidden signInfo and their own flags
        // mean nothing, so they are left unchecked for state 1.
        if (c.sign) {
            EXPECT_EQ(Shown(view.signRiddleInfo), c.verse);
            EXPECT_EQ(Shown(view.redPoint), c.redPoint);
            EXPECT_EQ(Shown(view.signAnswerBtn), c.state == 2);
            EXPECT_EQ(Shown(view.signRiddleBtn), c.state == 3);
            EXPECT_EQ(Shown(view.signAnswer1), c.panel);
            EXPECT_EQ(view.titleText->text, c.title);
            EXPECT_EQ(view.signLevel->text, "上上签");
            EXPECT_EQ(view.signRiddleInfo->text, "东方日出\n万里江山");
        }
        if (c.panel) {
            EXPECT_EQ(view.signAnswerInfo1Text->text, "诸事顺遂。");
        }
        // Closing between the cases makes each state go through a real opening, not a redraw of a
        // screen already up. The two frames let the close take effect.
        Tap(view.closeBtn);
        Frames(2);
        EXPECT_FALSE(Shown(View()));
    }
    EXPECT_TRUE(Sent(loopback).empty()) << "no interpretation asked for";
    loopback.Disconnect();
}

TEST_F(DivinationScreenTest, ADrawnSignAsksOnceAndDrawsTheInterpretationOnlyAfterItsGrant) {
    RealmReports loopback;
    loopback.Connect(*engine);
    Record(1, 2);
    ASSERT_TRUE(Open());
    DivinationView& view = *View();
    // The tap sends 17402 with the byte 1 and draws nothing yet: the panel has to wait for the
    // grant, which the test announces itself a few lines on.
    Tap(view.signAnswerBtn);
    EXPECT_EQ(Sent(loopback), (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x03, 0xFA, 0x43, 0x01}}));
    EXPECT_FALSE(Shown(view.signAnswer1));
    EXPECT_EQ(Mediator().signType, 2);
    Say(N::SIGN_ANSWER_SUC);
    EXPECT_TRUE(Shown(view.signAnswer1));
    EXPECT_EQ(view.titleText->text, "解签");
    // Back to the verse, and the interpretation again without asking: the record says 2 still,
    // so the button asks again; the server's state 3 lets it show at once.
    Tap(view.signRiddleBtn);
    EXPECT_TRUE(Shown(view.signRiddleInfo));
    EXPECT_FALSE(Shown(view.signAnswer1));
    Record(1, 3);
    Tap(view.signAnswerBtn);
    EXPECT_TRUE(Shown(view.signAnswer1));
    EXPECT_TRUE(Sent(loopback).empty());
    loopback.Disconnect();
}

TEST_F(DivinationScreenTest, ARecordArrivingDuringTheShakeIsDrawnWhenTheStickStops) {
    RealmReports loopback;
    loopback.Connect(*engine);
    // Sign 0 in state 1: a divination is open but no stick has been drawn.
    Record(0, 1);
    ASSERT_TRUE(Open());
    DivinationView& view = *View();
    Tap(view.rollBarrellBtn);
    EXPECT_EQ(Sent(loopback), (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x02, 0xF9, 0x43}}));
    // canShowSign is what holds the drawing back. The tap turns it off, and it comes back on when
    // the stick stops; a record arriving in between is stored in the model and drawn at that
    // point.
    EXPECT_FALSE(Mediator().canShowSign);
    EXPECT_FALSE(Shown(view.rollBarrellBtn));
    EXPECT_TRUE(Shown(view.signCanister));
    Record(1, 2);
    Frame();
    EXPECT_FALSE(Shown(view.signInfo)) << "not drawn while the canister shakes";
    // The length of the animation is not assumed: frames run until the flag returns, and the
    // checks below must hold on that very frame.
    ASSERT_TRUE(FramesUntil([] { return Mediator().canShowSign; }));
    EXPECT_FALSE(Shown(view.rollSign));
    EXPECT_TRUE(Shown(view.signInfo));
    EXPECT_EQ(view.signName->text, "鸿运当头");
    EXPECT_TRUE(Shown(view.redPoint));
    // The last piece must have finished its slide. The tolerance allows for the rounding of an
    // animated float position.
    EXPECT_NEAR(view.rollTransList.back()->GetTransform().LocalPosition().x, DivinationMediator::kSlideToX,
                0.01);
    loopback.Disconnect();
}

TEST_F(DivinationScreenTest, ASignTheTableLacksOpensTheSignPageEmptyAndIsLogged) {
    // A known sign is drawn first, so its name, verse and panel would remain on view if the
    // unknown sign did not clear them.
    Record(1, 3);
    ASSERT_TRUE(Open());
    Record(99, 3);
    DivinationView& view = *View();
    EXPECT_TRUE(Shown(view.signInfo));
    for (const host::Image* panel : {view.signAnswer1, view.signAnswer2, view.signAnswer3, view.signAnswer4})
        EXPECT_FALSE(Shown(panel));
    EXPECT_FALSE(Mediator().divinationPo.has_value());
    EXPECT_EQ(view.signName->text, "");
    EXPECT_EQ(view.signRiddleInfo->text, "");
    EXPECT_TRUE(Logged("divination: no sign 99 in the table"));
}

TEST_F(DivinationScreenTest, CloseSignClosesTheScreenOnlyWhileShown) {
    Record(1, 2);
    ASSERT_TRUE(Open());
    // State 0 in the record is what brings the closing notification; the screen itself is not
    // touched by the test.
    Record(0, 0);
    Frames(2);
    EXPECT_FALSE(Shown(View()));
    // Hidden, the screen stays as it is.
    Record(1, 2);
    // The record before this one also shows that a new sign does not bring a hidden screen back by
    // itself.
    Record(0, 0);
    Frames(2);
    EXPECT_NE(View(), nullptr);
    EXPECT_FALSE(Shown(View()));
}

TEST_F(DivinationScreenTest, TheBuyOfferSendsWithEnoughCopperElseAsksTheExchangeForTheShortfall) {
    RealmReports loopback;
    loopback.Connect(*engine);
    Record(2, 3);
    ASSERT_TRUE(Open());
    DivinationView& view = *View();
    EXPECT_TRUE(Shown(view.signAnswer3));
    EXPECT_EQ(view.price->text, "500");
    EXPECT_EQ(view.icon->sprite.name, "100002");
    // 470 owned against a price of 500 leaves a shortfall of 30, the first entry of the exchange's
    // body. The second entry is the action to run after paying.
    ResourcePointProxy::Current()->SetNumById(100002, 470, 470);
    Tap(view.signAnswerInfo3Btn);
    ASSERT_EQ(Heard(N::OPEN_PE_SILVER), 1u);
    const auto& body = std::any_cast<const std::vector<std::any>&>(facade->heard.back().body);
    ASSERT_EQ(body.size(), 2u);
    // any_cast wants the exact type, so the amount must be stored as an int32 and the action as
    // std::function<void()>; another integer type or a bare lambda would throw.
    EXPECT_EQ(std::any_cast<std::int32_t>(body[0]), 30);
    EXPECT_TRUE(Sent(loopback).empty());
    // The exchange runs the action once it paid the shortfall.
    std::any_cast<std::function<void()>>(body[1])();
    // The action above ran while the model still held 470, and its request went out all the same:
    // it sends without weighing the price again. The tap below, with exactly 500, sends the second
    // request, so owning the price to the coin is enough.
    ResourcePointProxy::Current()->SetNumById(100002, 500, 500);
    Tap(view.signAnswerInfo3Btn);
    EXPECT_EQ(Sent(loopback), (std::vector<realm::Bytes>{{0x00, 0x00, 0x00, 0x02, 0xFB, 0x43},
                                                         {0x00, 0x00, 0x00, 0x02, 0xFB, 0x43}}));
    EXPECT_EQ(Heard(N::OPEN_PE_SILVER), 1u);
    loopback.Disconnect();
}

TEST_F(DivinationScreenTest, TheRemainingTimeReadsHoursMinutesAndSecondsAndAPastOneReadsZero) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // Leading units that are zero are dropped: 3725 is 1 h 2 min 5 s, 300 shows no hours and 7 no
    // minutes. Whole days are dropped as well, so 86461 reads like 61. Exactly 0 gives an empty
    // text, while a negative value, an end already past, gives the full zero form.
    for (const Case c : {Case{3725, "1:02:05"}, Case{3600, "1:00:00"}, Case{300, "05:00"}, Case{7, "07"},
                         Case{0, ""}, Case{86400 + 61, "01:01"}, Case{-5, "0:00:00"}})
        EXPECT_EQ(DivinationMediator::RemainingText(c.seconds), c.text) << c.seconds;
}

TEST_F(DivinationScreenTest, OneRefreshAsksForTheRecordOnceTheValidityHasRunOutEvenAfterRedraws) {
    RealmReports loopback;
    loopback.Connect(*engine);
    // The end lies 3600 s after kNow, so the line starts at one full hour.
    Record(1, 2, 3600);
    ASSERT_TRUE(Open());
    DivinationView& view = *View();
    EXPECT_EQ(view.signPrescription->text, "时效 ：1:00:00");
    // Two redraws, each restarting the refresh.
    Record(1, 2, 3600);
    Record(1, 2, 3600);
    // Jumps to two seconds before the end. The next two frames of one second reach the end without
    // a request.
    GameApp::SetCurrentTime((kNow + 3598) * 1000);
    Frame(1);
    Frame(1);
    EXPECT_TRUE(Sent(loopback).empty());
    // Three draws have each started the refresh by now, yet one request is expected: a restart has
    // to replace the refresh before it and not run beside it. The line then shows the form for a
    // past end, so the time has gone beyond 3600.
    for (int i = 0; i < 4; ++i) Frame(1);
    EXPECT_EQ(Sent(loopback), (std::vector<realm::Bytes>{kAskRecord}));
    EXPECT_EQ(view.signPrescription->text, "时效 ：0:00:00");
    // The same ended record again asks nothing more.
    Record(1, 2, 3600);
    // The ended record would ask again on each redraw if the screen did not remember having asked,
    // and with a server answering the same record that would go on without end.
    for (int i = 0; i < 3; ++i) Frame(1);
    EXPECT_TRUE(Sent(loopback).empty());
    loopback.Disconnect();
}

TEST_F(DivinationScreenTest, TheShareButtonShowsFromTheUnlockLevelAndSharesAPicture) {
    // One level on each side of openLv 30 in the table, so the unlock level itself must already
    // show the button. The screen is not closed in between, so the second pass has to decide the
    // button anew on an open view.
    for (const std::int32_t level : {29, 30}) {
        SCOPED_TRACE(level);
        RoleInfoProxy::Current()->roleBaseInfo().level = level;
        Record(1, 2);
        ASSERT_TRUE(Open());
        EXPECT_EQ(Shown(View()->shareBtn), level >= 30);
    }
    Tap(View()->shareBtn);
    Frame();
    EXPECT_EQ(Heard(N::SHARE_TO_CIRCLE), 1u);
}

TEST_F(DivinationScreenTest, TheLinkOfferShowsTheCountLeftAndClosesTheScreen) {
    // The last argument is the count left, which the panel shows behind its label.
    Record(4, 3, 3600, 2);
    ASSERT_TRUE(Open());
    DivinationView& view = *View();
    EXPECT_TRUE(Shown(view.signAnswer2));
    EXPECT_EQ(view.surplusCount->text, "剩余次数2");
    EXPECT_EQ(Mediator().signVo.Type, 7);
    // Following the link closes the screen; two frames are given for it, as with the close button.
    Tap(view.signAnswerInfo2Btn);
    Frames(2);
    EXPECT_FALSE(Shown(View()));
}

}  // namespace
