// The horn bar and the system banner over the screen manager on the manual clock: their queues,
// their timing, the cutscene lock, and texts that arrive while a banner's screen is still loading.

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/records/IdValueVO.h"
#include "features/chat/TextPic.h"
#include "features/chat/broadcast/SystemBroadcastView.h"
#include "features/chat/broadcast/SystemBroadcastViewMediator.h"
#include "features/chat/envelope/RedEnvelopeBroadcastMediator.h"
#include "features/chat/envelope/RedEnvelopeBroadcastView.h"
#include "features/chat/envelope/RedEnvelopeEndMediator.h"
#include "features/chat/envelope/RedEnvelopeEndView.h"
#include "features/chat/envelope/RedEnvelopeProxy.h"
#include "features/chat/horn/HornAnim.h"
#include "features/chat/horn/HornMediator.h"
#include "features/chat/horn/HornView.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RichText.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Resources.h"
#include "host/widgets/Selectable.h"
#include "role/RoleInfoProxy.h"
#include "role/screens/RoleScreensFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/screen/UIManager.h"
#include "util/cd/GameCDMgr.h"

namespace {

using N = NotificationConstant;
using HornText = IdValueVO<std::string, std::string, bool>;

// Runs the banner mediators on one facade with a clock moved by hand. Tests send notifications or
// add envelopes, advance frames until the screen has loaded, and then read the view's widgets.
class BannersTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        // The first function registers the proxies and the second the mediators. The notification
        // in the final list is the one a test later looks up in facade->heard.
        MakeFacade(
            [](login_test::ScreensFacade& f) {
                f.RegisterProxy(std::make_unique<RoleInfoProxy>());
                f.RegisterProxy(std::make_unique<RedEnvelopeProxy>());
            },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<HornMediator>());
                f.RegisterMediator(std::make_unique<SystemBroadcastViewMediator>());
                f.RegisterMediator(std::make_unique<RedEnvelopeBroadcastMediator>());
                f.RegisterMediator(std::make_unique<RedEnvelopeEndMediator>());
            },
            {N::RED_ENVELOPE_UI_OPEN});
        // The horn bar does not appear for a low role, so the default level is set high enough;
        // the test for low roles lowers it again.
        RoleInfoProxy::Current()->roleBaseInfo().level = 40;
    }
    // The view is null until its screen has loaded and again after it closes. Fetch it anew after
    // advancing time instead of keeping the pointer.
    HornView* Bar() { return facade->RetrieveMediator<HornMediator>(HornMediator::NAME)->view(); }
    SystemBroadcastView* Banner() {
        return facade->RetrieveMediator<SystemBroadcastViewMediator>(SystemBroadcastViewMediator::NAME)
            ->view();
    }
    void Horn(const std::string& name, const std::string& text, bool notice = false) {
        Say(N::HORN_UI_SHOW, HornText(name, text, notice));
    }
    // The text now in the bar's strip, or "" when none.
    std::string Scrolling() {
        HornView* bar = Bar();
        // The strip is asked whether it is scrolling before child 0 is read, because an idle strip
        // need not have a child.
        if (!bar || !bar->scrolling()) return "";
        const TextPic* rich = bar->contentMask->GetGameObject().GetChild(0).GetComponent<TextPic>();
        return rich ? rich->text() : "";
    }
    // Steps 0.05 seconds at a time and updates the cooldown manager after each frame, so both
    // kinds of timing advance together. The time is rounded up to whole steps: Run(0.12) makes
    // three.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) {
            Frame(0.05);
            GameCDMgr::getInstance().update();
        }
    }
    RedEnvelopeBroadcastView* EnvelopeBanner() {
        return facade->RetrieveMediator<RedEnvelopeBroadcastMediator>(RedEnvelopeBroadcastMediator::NAME)
            ->view();
    }
    // A new untaken envelope of 甲 with the message 乙 for the audience.
    void NewEnvelope(std::int32_t id, std::int32_t audience, const std::string& owner = "甲") {
        RedEnvelopeVO vo;
        vo.id = id;
        vo.ownName = owner;
        vo.content = "乙";
        vo.sendType = audience;
        RedEnvelopeProxy::Current()->addRedEnvelop(vo);
    }
    // Gives "" both when the banner is closed and when it has no text widget, so waiting for a
    // certain text also covers the loading time.
    std::string Shown() {
        SystemBroadcastView* banner = Banner();
        return banner && banner->txtContent() ? banner->txtContent()->text() : "";
    }
};

TEST_F(BannersTest, TextsArrivingWhileTheBarLoadsAreAllShown) {
    Horn("甲", "one");
    Horn("乙", "two");
    Horn("系统", "notice", true);
    ASSERT_TRUE(FramesUntil([&] { return Bar() != nullptr; }));
    // The view can exist before its strip holds a text, so two more frames pass before the strip
    // is read.
    Frames(2);
    EXPECT_EQ(Scrolling(), "notice") << "the notice goes ahead";
    // One of the three texts is already scrolling, which leaves two in the queue, in the order
    // they arrived.
    ASSERT_EQ(Bar()->listHorn.size(), 2u);
    EXPECT_EQ(Bar()->listHorn.front().second, "one");
    EXPECT_EQ(Bar()->txtName->text, "系统");
}

TEST_F(BannersTest, TheScrollingTextIsMadeFromItsTemplate) {
    // The template has to be registered before the first horn text, since the line is cloned from
    // it when the bar starts scrolling.
    host::Resources::Instance().Add(
        HornView::kAnimTemplatePath,
        R"({"name": "HornAnimTemplate", "widgets": ["Text"], "fontSize": 30, "color": [1, 0.8, 0, 1]})");
    Horn("甲", "line");
    ASSERT_TRUE(FramesUntil([&] { return Scrolling() == "line"; }));
    const host::GameObject& line = Bar()->contentMask->GetGameObject().GetChild(0);
    EXPECT_EQ(line.Name(), "HornAnimTemplate(Clone)");
    const host::Text* text = line.GetComponent<host::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->fontSize, 30) << "the template's look";
    // The template lists just a Text widget, so the animation component must have been added to
    // the clone afterwards.
    EXPECT_NE(line.GetComponent<HornAnim>(), nullptr);
}

TEST_F(BannersTest, ANoticeGoesAheadOfWaitingLinesAndTheBarHidesWhenIdle) {
    Horn("甲", "aaaa");
    // Waiting here makes sure "aaaa" already occupies the strip. The notice that follows goes to
    // the front of the queue but does not interrupt the running line.
    ASSERT_TRUE(FramesUntil([&] { return Scrolling() == "aaaa"; }));
    Horn("乙", "bb");
    Horn("丙", "cc");
    Horn("系统", "nn", true);
    ASSERT_EQ(Bar()->listHorn.size(), 3u);
    EXPECT_EQ(Bar()->listHorn.front().second, "nn");
    // The strip holds one text until it has scrolled out and lingered.
    const HornAnim* anim = Bar()->contentMask->GetGameObject().GetChild(0).GetComponent<HornAnim>();
    ASSERT_NE(anim, nullptr);
    // The line travels its own width plus the bar's width after the start delay. For example, a
    // text 100 wide in a bar 400 wide at speed 50 would need 10 seconds beyond the delay.
    const double scroll = HornAnim::kStartDelay + (anim->width() + anim->barWidth) / anim->speed;
    // Checks lie 0.2 seconds before the end of the scroll and 0.2 seconds after the linger time,
    // which leaves room for the 0.05 second steps.
    Run(scroll - 0.2);
    EXPECT_EQ(Scrolling(), "aaaa");
    Run(0.2 + HornAnim::kLingerSeconds + 0.2);
    EXPECT_EQ(Scrolling(), "nn");
    // Long enough for "nn" and the two waiting lines to scroll through, after which the bar has
    // nothing left to show.
    Run(60);
    EXPECT_EQ(Bar(), nullptr) << "hidden and destroyed once nothing scrolls or waits";
}

TEST_F(BannersTest, TheBarStandsOffScreenDuringACutsceneAndKeepsScrolling) {
    bool playing = false;
    // The lambda captures the flag by reference, so setting playing later starts the cutscene
    // without replacing the seam.
    seams.Set(SharedFactsSeams::Instance().isPlayingCG, [&] { return playing; });
    Horn("甲", "line");
    ASSERT_TRUE(FramesUntil([&] { return Scrolling() == "line"; }));
    const auto y = [&] {
        return Bar()->GetGameObject().GetComponent<host::RectTransform>()->AnchoredPosition().y;
    };
    EXPECT_EQ(y(), HornView::kShownY);
    playing = true;
    Run(1);
    EXPECT_EQ(y(), HornView::kCutsceneY);
    const auto* rect = Bar()->contentMask->GetGameObject().GetChild(0).GetComponent<host::RectTransform>();
    // The x position falls as a line moves left, so this shows that the text goes on scrolling
    // while the bar is off screen.
    EXPECT_LT(rect->AnchoredPosition().x, 230.0f);
}

TEST_F(BannersTest, ALowRoleSeesNoHornBar) {
    RoleInfoProxy::Current()->roleBaseInfo().level = 1;
    Horn("甲", "line");
    // The bar would need some frames to load, so its absence means something only after several
    // have passed.
    Frames(10);
    EXPECT_EQ(Bar(), nullptr);
    // The text is dropped, not held back: nothing is left to show if the role's level rises later.
    EXPECT_EQ(facade->RetrieveMediator<HornMediator>(HornMediator::NAME)->waiting(), 0u);
}

TEST_F(BannersTest, ThreeAnnouncementsShowFiveAndAHalfSecondsEach) {
    // All three arrive while the banner loads.
    Say(N::SYSTEM_BRAODCAST_UI_SHOW, std::string("first"));
    Say(N::SYSTEM_BRAODCAST_UI_SHOW, std::string("second"));
    Say(N::SYSTEM_BRAODCAST_UI_SHOW, std::string("third"));
    ASSERT_TRUE(FramesUntil([&] { return Shown() == "first"; }));
    // 5.2 seconds is inside the 5.5 seconds of the first text, late enough for the fade to have
    // begun. One more second makes 6.2, so the second text has taken over.
    Run(5.2);
    EXPECT_EQ(Shown(), "first");
    EXPECT_LT(Banner()->bg->alpha, 1.0f) << "fading";
    Run(1.0);
    EXPECT_EQ(Shown(), "second");
    // The fade lowers the alpha of the shared background, so it has to be restored to 1 for the
    // next text.
    EXPECT_EQ(Banner()->bg->alpha, 1.0f);
    // One arriving during a fade waits for the next check; the banner stays open in between.
    Run(5.2);
    Say(N::SYSTEM_BRAODCAST_UI_SHOW, std::string("fourth"));
    Run(0.8);
    // The fourth text queues behind the third, which had been waiting since the banner loaded.
    EXPECT_EQ(Shown(), "third");
    Run(6);
    EXPECT_EQ(Shown(), "fourth");
    Run(6);
    EXPECT_EQ(Banner(), nullptr) << "closed after the last fade";
}

TEST_F(BannersTest, ANewEnvelopeIsAnnouncedAndItsBannerOpensTheList) {
    NewEnvelope(1, 1);
    ASSERT_TRUE(FramesUntil([&] { return EnvelopeBanner() != nullptr; }));
    EXPECT_EQ(EnvelopeBanner()->txt->text, "[甲]:乙");
    host::PointerEventData tap;
    // The click is delivered straight to the listener. It destroys the banner within the call, so
    // the next check fetches the view again.
    EnvelopeBanner()->GetGameObject().GetComponent<PointerClickListener>()->OnPointerClick(tap);
    EXPECT_EQ(EnvelopeBanner(), nullptr) << "removed at once";
    std::vector<std::int32_t> audiences;
    for (const auto& heard : facade->heard)
        if (heard.name == N::RED_ENVELOPE_UI_OPEN)
            audiences.push_back(std::any_cast<std::int32_t>(heard.body));
    EXPECT_EQ(audiences, std::vector<std::int32_t>{1}) << "the list opens on the guild tab";
}

TEST_F(BannersTest, TheEnvelopeBannerShowsTheSendersMarkupAsTyped) {
    NewEnvelope(1, 1, "<color=red>红</color><size=80>");
    ASSERT_TRUE(FramesUntil([&] { return EnvelopeBanner() != nullptr; }));
    // The expected text escapes the owner's name alone. Its tags therefore appear as characters
    // and cannot recolour or enlarge the banner.
    EXPECT_EQ(EnvelopeBanner()->txt->ShownText(), "[" + host::RichText::Escape("<color=red>红</color><size=80>") + "]:乙");
}

TEST_F(BannersTest, TheEnvelopeBannerGoesAfterFifteenSecondsAndStepsAside) {
    NewEnvelope(1, 0);
    ASSERT_TRUE(FramesUntil([&] { return EnvelopeBanner() != nullptr; }));
    auto* mediator =
        facade->RetrieveMediator<RedEnvelopeBroadcastMediator>(RedEnvelopeBroadcastMediator::NAME);
    const auto x = [&] {
        return EnvelopeBanner()->GetGameObject().GetComponent<host::RectTransform>()->AnchoredPosition().x;
    };
    mediator->moveViewLeft();
    mediator->moveViewLeft();
    // Each call moves the banner by a further kAsideX, so two calls add up. The distance change
    // then returns it to 0 in one go, not by a single step.
    EXPECT_EQ(x(), 2 * RedEnvelopeBroadcastView::kAsideX);
    // Without a close camera or the photo screen a distance change puts it back.
    Say(N::CAMREA_DISTANCE_CHANGE);
    EXPECT_EQ(x(), 0.0f);
    // 14.5 seconds is just short of the limit, and the further 1.5 make 16, just past it.
    Run(14.5);
    ASSERT_NE(EnvelopeBanner(), nullptr);
    Run(1.5);
    EXPECT_EQ(EnvelopeBanner(), nullptr);
}

// The result screen: one image per digit under the number's holder, the coin right of the centred
// number, a negative amount as 0, and a second result in the open screen replacing the first row.
TEST_F(BannersTest, TheResultScreenShowsTheAmountInDigits) {
    const auto end = [&] {
        return facade->RetrieveMediator<RedEnvelopeEndMediator>(RedEnvelopeEndMediator::NAME)->view();
    };
    const auto row = [&] {
        host::GameObject& root = end()->numRoot->GetGameObject();
        std::string digits;
        // Child 0 is the digit row, whose images are named after their digits, so joining the
        // names from left to right gives the number shown.
        const host::GameObject& first = root.GetChild(0);
        for (std::size_t i = 0; i < first.ChildCount(); ++i) digits += first.GetChild(i).Name();
        return digits;
    };
    struct Case {
        std::int32_t value;
        std::string digits;
        float coinX;
    };
    // The screen stays open across the cases, so the later ones test replacement. The coin moves
    // 14.5 to the right per digit: 20 + 5 × 14.5 = 92.5 for 12345, and 20 + 14.5 = 34.5 for one
    // digit.
    for (const Case& c : {Case{12345, "12345", 92.5f}, Case{0, "0", 34.5f}, Case{-5, "0", 34.5f}}) {
        Say(N::RED_ENVELOPE_END_UI_OPEN, RedEnvelopEndVO{1, c.value, 1, 0});
        ASSERT_TRUE(FramesUntil([&] { return end() != nullptr; }));
        // From the second case on the wait above ends at once because the screen is already open,
        // so these frames give the new result time to appear.
        Frames(2);
        EXPECT_EQ(row(), c.digits);
        // A digit row left over from the previous result would raise this count, and row() could
        // then read the old number.
        EXPECT_EQ(end()->numRoot->GetGameObject().ChildCount(), 2u) << "the digit row and the coin";
        EXPECT_EQ(end()->coin->GetGameObject().GetTransform().LocalPosition().x, c.coinX);
    }
    // Fully shown 1.45 s after it opened.
    Run(1.5);
    // The panel grows to its full size as it opens, so a scale of exactly 1 means the opening
    // animation has finished.
    EXPECT_EQ(end()->pannel->GetGameObject().GetTransform().LocalScale(), glm::vec3(1));
    host::PointerEventData tap;
    end()->btnClose->GetGameObject().GetComponent<PointerClickListener>()->OnPointerClick(tap);
    EXPECT_EQ(end(), nullptr) << "closed at once";
}

}  // namespace
