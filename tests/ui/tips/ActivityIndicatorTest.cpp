/*
 * Tests the waiting indicator: its text and mask, its spinner, and the one-second wait that closes
 * by itself. The tests use the static show and hide calls, step the engine at 30 frames a second,
 * and read the view or IsShown. The indicator and the screen manager keep static state, so SetUp
 * resets them before it builds the UI root.
 */
#include <gtest/gtest.h>

#include <functional>

#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Resources.h"
#include "ui/screen/UIManager.h"
#include "ui/screen/UIRoot.h"
#include "ui/tips/ActivityIndicator.h"

namespace {

class ActivityIndicatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ActivityIndicator::ResetForTests();
        UIManager::ResetForTests();
        host::Resources::ResetForTests();
        UIRoot::Build();
        Frame();
    }
    // Runs while the engine still exists, since the fixture's members are destroyed only after
    // TearDown.
    void TearDown() override { ActivityIndicator::ResetForTests(); }

    void Frame(double seconds = 1.0 / 30) {
        clock.Advance(seconds);
        engine.Step();
    }
    void Seconds(double seconds) {
        // Rounds to whole frames: 0.9 s is 27 frames and 0.2 s is 6.
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) Frame();
    }

    host::ManualClock clock;
    host::Engine engine{clock};
};

TEST_F(ActivityIndicatorTest, ShowsOnTheLoadingLayerWithDefaultText) {
    ActivityIndicator::ShowActivityIndicatorView(ActivityIndicatorViewType::WITH_TXT_TIP);
    ActivityIndicatorView* view = ActivityIndicator::activityIndicatorView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->layer, CanvasLayerOption::Loading);
    EXPECT_EQ(view->GetGameObject().Parent()->Name(), "Loading");
    // The call passed no text, so this is the indicator's own default.
    EXPECT_EQ(view->txtInfo->text, "请稍候");
    EXPECT_TRUE(view->imgTxtTip->GetGameObject().ActiveSelf());
    EXPECT_TRUE(view->imgMask->GetGameObject().ActiveSelf());

    // Showing again updates the same view.
    ActivityIndicator::ShowActivityIndicatorView(ActivityIndicatorViewType::NO_TXT_TIP,
                                                 "网络正在重连 重连次数：1");
    EXPECT_EQ(ActivityIndicator::activityIndicatorView(), view);
    EXPECT_EQ(view->txtInfo->text, "网络正在重连 重连次数：1");
    EXPECT_FALSE(view->imgTxtTip->GetGameObject().ActiveSelf());

    // The spinner turns clockwise, 100 degrees a second.
    const float before = view->imgCircle->GetTransform().LocalEulerAngles().z;
    Seconds(0.3);
    float turned = before - view->imgCircle->GetTransform().LocalEulerAngles().z;
    // Clockwise means a falling z angle, which wraps at 0: from 10 to 340 the difference is -330,
    // and adding 360 gives the true 30. Nine frames at 100 degrees a second also make 30.
    if (turned < 0) turned += 360;
    EXPECT_NEAR(turned, 30, 1.0);

    // Two shows, one hide: closed.
    ActivityIndicator::HideActivityIndicatorView();
    Frame();
    EXPECT_FALSE(ActivityIndicator::IsShown());
    // The manager must have let go of the view as well, not merely stopped showing it.
    EXPECT_EQ(UIManager::GetUI(ActivityIndicatorView::kAssetName), nullptr);
}

TEST_F(ActivityIndicatorTest, OneSecondWaitEndsByItself) {
    ActivityIndicator::ShowNetWaitingForASecond();
    EXPECT_TRUE(ActivityIndicator::IsShown());
    // The checks at 0.9 s and 1.1 s lie on either side of the second, so they do not depend on the
    // exact frame of the hide.
    Seconds(0.9);
    EXPECT_TRUE(ActivityIndicator::IsShown());
    Seconds(0.2);
    EXPECT_FALSE(ActivityIndicator::IsShown());
}

// The second's hide closes whatever indicator is open when it comes: one another caller opened
// meanwhile, or one a later wait opened after a hide in between.
TEST_F(ActivityIndicatorTest, TheOneSecondWaitsHideClosesWhateverIndicatorIsOpenThen) {
    struct Case {
        const char* what;
        std::function<void()> meanwhile;  // half a second after the wait began
    };
    const Case cases[] = {
        {"the reconnect wait",
         [] {
             ActivityIndicator::ShowActivityIndicatorView(ActivityIndicatorViewType::NO_TXT_TIP,
                                                          "网络正在重连 重连次数：1");
         }},
        {"a second wait after a hide",
         [] {
             ActivityIndicator::HideActivityIndicatorView();
             ActivityIndicator::ShowNetWaitingForASecond();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ActivityIndicator::ShowNetWaitingForASecond();
        Seconds(0.5);
        // Timeline of a case: the first wait starts at 0, this runs at 0.5, the indicator is still
        // up at 0.9 and gone at 1.1. A wait started here would end at 1.5 on its own, so only the
        // first wait's hide can explain the closing.
        c.meanwhile();
        Seconds(0.4);
        EXPECT_TRUE(ActivityIndicator::IsShown());
        Seconds(0.2);
        EXPECT_FALSE(ActivityIndicator::IsShown()) << "closed by the first wait's hide";
        // Lets a hide that is still due at 1.5 s pass, so it cannot close the indicator of a
        // following case.
        Seconds(1.0);
    }
}

}  // namespace
