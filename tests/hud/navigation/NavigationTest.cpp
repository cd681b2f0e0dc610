// The shared currency bar: requested by full-screen windows by name, slid in and out, pushed away
// by dialogs, and its four shortcuts.

#include <gtest/gtest.h>

#include "host/widgets/Selectable.h"
#include "hud/navigation/NavigationMediator.h"
#include "hud/navigation/NavigationView.h"
#include "tests/hud/mediator/HudMediatorFixture.h"

namespace panels_test {
namespace {

// Hears the shortcuts' notifications.
class ShortcutEar : public host::Mediator {
public:
    // Keeps a reference to the fixture's list rather than a list of its own, so a test can clear
    // and read what was heard without retrieving this mediator.
    explicit ShortcutEar(std::vector<host::Notification>& heard)
        : host::Mediator("ShortcutEar"), heard_(heard) {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {"OPEN_AE_SILVER", "OPEN_AE_GOLD", "COMMERCETOTALVIEW_OPEN", "ELFVIEW_CLOSE", "SHOPVIEW_OPEN"};
    }
    // Appends in order of arrival, which lets a test compare the whole sequence one click sends.
    void HandleNotification(const host::Notification& n) override { heard_.push_back(n); }

private:
    std::vector<host::Notification>& heard_;
};

class NavigationTest : public hud_test::HudMediatorTest {
protected:
    void SetUp() override {
        HudMediatorTest::SetUp();
        // The view type is registered under its name before the first window asks for the bar,
        // because the view is loaded on that first request.
        UIViewLoader::RegisterView<NavigationView>("NavigationView");
        facade->RegisterMediator(std::make_unique<NavigationMediator>());
        facade->RegisterMediator(std::make_unique<ShortcutEar>(shortcuts));
    }

    NavigationMediator& Bar() const {
        return *facade->RetrieveMediator<NavigationMediator>(NavigationMediator::NAME);
    }
    // Asks for the bar in a window's name and waits up to 30 frames for the view to exist. A later
    // call finds it loaded and runs just the two closing frames. The result is null if the bar
    // never loads, so tests that use the pointer check it first.
    NavigationView* Open(const std::string& window) {
        facade->SendNotification("OPEN_NAVIGATION", window);
        for (int i = 0; i < 30 && !Bar().View(); ++i) Frame();
        Frames(2);
        return Bar().View();
    }
    void Send(const char* name, const std::string& window) { facade->SendNotification(name, window); }
    bool Shown() const { return Bar().View() && Bar().View()->GetGameObject().ActiveSelf(); }
    float Y() const { return Bar().View()->GetTransform().LocalPosition().y; }
    float Alpha() const { return Bar().View()->canvasGroup().alpha; }

    std::vector<host::Notification> shortcuts;
};

TEST_F(NavigationTest, AFullScreenWindowShowsTheSharedCurrencyBar) {
    NavigationView* bar = Open("BagView");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Bar().OpenViews().count("BagView"), 1u);
    EXPECT_FLOAT_EQ(Bar().StartPosition().y, Y() + 49) << "the hidden place is 49 above where it loaded";
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_EQ(bar->intrgralText->text, "积分商店");
}

TEST_F(NavigationTest, TheBarStaysWhileAnyWindowWantsItThenSlidesUpAndFades) {
    Open("BagView");
    Open("ShopView");
    Open("ShopView");
    EXPECT_EQ(Bar().OpenViews().size(), 2u) << "a window opening twice is counted once";
    // The resting height is taken after loading, and the later checks are relative to it, so the
    // test doesn't depend on where the prefab places the bar.
    const float shownY = Y();
    Send("CLOSE_NAVIGATION", "ShopView");
    Frames(30);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Y(), shownY);
    Send("CLOSE_NAVIGATION", "NeverAsked");
    Frames(30);
    EXPECT_TRUE(Shown()) << "a window that never asked releases nothing";

    Send("CLOSE_NAVIGATION", "BagView");
    Frame(0.3);
    EXPECT_NEAR(Y(), shownY + 49, 0.01) << "up by 49 in 0.3 s";
    EXPECT_TRUE(Shown());
    // This makes 0.45 s since the last window closed, inside the fade; the next step makes 0.65 s,
    // past its end at 0.6 s.
    Frame(0.15);
    EXPECT_GT(Alpha(), 0);
    EXPECT_LT(Alpha(), 1);
    Frame(0.2);
    EXPECT_FALSE(Shown()) << "faded out in 0.6 s and hidden";

    // Opened again, it slides back down and shows fully.
    Open("BagView");
    EXPECT_TRUE(Shown());
    Frame(0.3);
    EXPECT_NEAR(Y(), shownY, 0.01);
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

TEST_F(NavigationTest, DialogsPushTheBarAwayUntilTheLastGivesItBack) {
    Open("BagView");
    Send("HIDEN_NAVIGATION", "TipA");
    EXPECT_FALSE(Shown()) << "at once, without animation";
    Send("HIDEN_NAVIGATION", "TipB");
    EXPECT_EQ(Bar().ClosedViews().size(), 1u) << "a bar already away records no second dialog";

    // TipA is the one dialog on record, so its return is enough to show the bar, although TipB
    // asked as well and has not given it back.
    Send("SHOW_NAVIGATION", "TipA");
    EXPECT_TRUE(Shown());

    Send("HIDEN_NAVIGATION", "TipA");
    Open("ShopView");
    Send("HIDEN_NAVIGATION", "TipB");
    // TipC never pushed the bar, so its return has no effect. TipB and TipA then give it back in
    // the reverse order of their pushes.
    Send("SHOW_NAVIGATION", "TipC");
    EXPECT_FALSE(Shown()) << "only the dialogs that pushed it give it back";
    Send("SHOW_NAVIGATION", "TipB");
    Send("SHOW_NAVIGATION", "TipA");
    EXPECT_TRUE(Shown());
}

TEST_F(NavigationTest, ClearingTheStackHidesAtOnceAndForgetsEveryRequest) {
    Open("BagView");
    Open("ShopView");
    facade->SendNotification("CLEARSTATCK");
    // Checked without running a frame, so a hide that had to wait for the slide would fail here.
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(Bar().OpenViews().empty());

    Open("BagView");
    facade->SendNotification("MAIN_UI_FORCE_OPEN");
    EXPECT_TRUE(Bar().OpenViews().empty()) << "the novice guide's forced HUD releases the bar";
    // 0.7 s outlasts the 0.6 s fade, so the check holds even if the release is animated.
    Frame(0.7);
    EXPECT_FALSE(Shown());
}

TEST_F(NavigationTest, TheShortcutsOpenTheShopsAndExchanges) {
    // One shortcut: the button as a pointer to a view member, the notifications expected in order,
    // and the number carried by the first of them. An empty body means that it isn't checked.
    struct Case {
        host::Button* NavigationView::*button;
        std::vector<std::string> names;
        std::optional<std::int32_t> body;
    };
    NavigationView* bar = Open("BagView");
    ASSERT_NE(bar, nullptr);
    // The second request is there to catch click handlers being added on each opening, which would
    // double the names collected below.
    Open("BagView");
    for (const Case& c :
         std::vector<Case>{{&NavigationView::SliverBtn, {"OPEN_AE_SILVER"}, std::nullopt},
                           {&NavigationView::GoldCoinBtn, {"OPEN_AE_GOLD"}, std::nullopt},
                           {&NavigationView::GoldIngotBtn, {"COMMERCETOTALVIEW_OPEN", "ELFVIEW_CLOSE"}, 4},
                           {&NavigationView::integralBtn, {"SHOPVIEW_OPEN", "ELFVIEW_CLOSE"}, 1}}) {
        // Cleared for each case, so the list holds the notifications of one click.
        shortcuts.clear();
        (bar->*c.button)->onClick.Invoke();
        std::vector<std::string> names;
        for (const auto& n : shortcuts) names.push_back(n.Name());
        EXPECT_EQ(names, c.names) << "bound once however often the bar opened";
        if (c.body) {
            EXPECT_EQ(*shortcuts.front().BodyAs<std::int32_t>(), *c.body);
        }
    }
}

TEST_F(NavigationTest, TheLogoutResetForgetsRequestsButNotThePushingDialogs) {
    Open("BagView");
    Send("HIDEN_NAVIGATION", "TipA");
    // The reset comes while TipA still holds the bar away: the window's request goes, TipA's
    // record stays.
    Bar().Reset();
    EXPECT_TRUE(Bar().OpenViews().empty());
    EXPECT_EQ(Bar().ClosedViews().size(), 1u);
    Open("BagView");
    Frame(0.3);
    EXPECT_FLOAT_EQ(Alpha(), 1) << "the slide is built again after the reset";
}

}  // namespace
}  // namespace panels_test
