#include <gtest/gtest.h>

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
    void TearDown() override { ActivityIndicator::ResetForTests(); }

    void Frame(double seconds = 1.0 / 30) {
        clock.Advance(seconds);
        engine.Step();
    }
    void Seconds(double seconds) {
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
    if (turned < 0) turned += 360;
    EXPECT_NEAR(turned, 30, 1.0);

    // Two shows, one hide: closed.
    ActivityIndicator::HideActivityIndicatorView();
    Frame();
    EXPECT_FALSE(ActivityIndicator::IsShown());
    EXPECT_EQ(UIManager::GetUI(ActivityIndicatorView::kAssetName), nullptr);
}

TEST_F(ActivityIndicatorTest, OneSecondWaitEndsByItself) {
    ActivityIndicator::ShowNetWaitingForASecond();
    EXPECT_TRUE(ActivityIndicator::IsShown());
    Seconds(0.9);
    EXPECT_TRUE(ActivityIndicator::IsShown());
    Seconds(0.2);
    EXPECT_FALSE(ActivityIndicator::IsShown());
}

TEST_F(ActivityIndicatorTest, OneSecondWaitDoesNotCloseAnotherCallersWait) {
    ActivityIndicator::ShowNetWaitingForASecond();
    Seconds(0.5);
    // The connection is lost; the reconnect wait opens while the short wait is still running.
    ActivityIndicator::ShowActivityIndicatorView(ActivityIndicatorViewType::NO_TXT_TIP,
                                                 "网络正在重连 重连次数：1");
    Seconds(1.0);
    EXPECT_TRUE(ActivityIndicator::IsShown());
    ActivityIndicator::HideActivityIndicatorView();
    Frame();
    EXPECT_FALSE(ActivityIndicator::IsShown());
}

TEST_F(ActivityIndicatorTest, ShortWaitBegunBeforeAHideDoesNotCloseALaterWait) {
    ActivityIndicator::ShowNetWaitingForASecond();
    Seconds(0.5);
    ActivityIndicator::HideActivityIndicatorView();
    Frame();
    ActivityIndicator::ShowNetWaitingForASecond();
    Seconds(0.7);
    EXPECT_TRUE(ActivityIndicator::IsShown());  // the first wait's end is not this one's
    Seconds(0.4);
    EXPECT_FALSE(ActivityIndicator::IsShown());
}

}  // namespace
