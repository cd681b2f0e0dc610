/*
 * Sends open and close notifications to the overlay's mediator and checks the letter wave, the
 * captions and the scene-name banner on a clock stepped by hand. Prompt raises a notification and
 * waits until the mediator has a view, so View can be used only after it; the notification type
 * picks the caption or the banner. Run then steps the clock and the tests read the view's own
 * fields. SetUp builds a new facade and mediator for each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/constants/NotificationConstant.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Graphic.h"
#include "map/prompt/ArtsDynamicPromptMediator.h"
#include "map/prompt/ArtsDynamicPromptView.h"
#include "role/screens/RoleScreensFixture.h"

namespace {

using N = NotificationConstant;

// The movement overlay from its template, on the manual clock.
class ArtsDynamicPromptTest : public role_screens_test::RoleScreensTest {
protected:
    void SetUp() override {
        RoleScreensTest::SetUp();
        MakeFacade({},
                   [](login_test::ScreensFacade& f) {
                       f.RegisterMediator(std::make_unique<ArtsDynamicPromptMediator>());
                   },
                   {});
        mediator = facade->RetrieveMediator<ArtsDynamicPromptMediator>(ArtsDynamicPromptMediator::NAME);
    }
    void Prompt(const std::string& type, std::any body = {}) {
        facade->SendNotification(N::SEND_TO_OPEN_ARTS_DYNAMIC_PROMPT_VIEW, std::move(body), type);
        ASSERT_TRUE(FramesUntil([this] { return mediator->View() != nullptr; }));
        Frame();
    }
    void Close(const std::string& type) {
        facade->SendNotification(N::SEND_TO_CLOSE_ARTS_DYNAMIC_PROMPT_VIEW, {}, type);
    }
    ArtsDynamicPromptView& View() { return *mediator->View(); }
    // An empty handle gives -1, which fails the checks for 1.0 as well as those for more than 1.0.
    static float ScaleOf(const host::Handle<host::GameObject>& letter) {
        return letter ? letter->GetTransform().LocalScale().x : -1;
    }
    // Moves the clock by whole 10 ms frames.
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product that falls just under a whole
        // number keeps its last frame; 0.19 gives 19 frames.
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) Frame(0.01);
    }
    ArtsDynamicPromptMediator* mediator = nullptr;
};

TEST_F(ArtsDynamicPromptTest, FourLetterWaveTakesOnePointSixSecondsThenPausesEightTenths) {
    Prompt("AutoPathFinding");
    ArtsDynamicPromptView& view = View();
    ASSERT_EQ(view.m_pathImageList.size(), 4u);
    EXPECT_TRUE(view.CaptionShowing(ArtsDynamicPromptType::DynamicType::AutoPathFinding));
    // Letter 0 swells first, then letter 1 while letter 0 is back to its size.
    Run(0.19);
    EXPECT_GT(ScaleOf(view.m_pathImageList[0]), 1.3f);
    // Brings the wave to 0.49 s. A letter has 1.6 / 4 = 0.4 s, so letter 0 is done and letter 1 is
    // under way.
    Run(0.3);
    EXPECT_FLOAT_EQ(ScaleOf(view.m_pathImageList[0]), 1.0f);
    EXPECT_GT(ScaleOf(view.m_pathImageList[1]), 1.0f);
    // After the fourth letter (1.6 s) the wave rests 0.8 s before letter 0 swells again.
    Run(1.6 - 0.49 + 0.7);
    for (const auto& letter : view.m_pathImageList) EXPECT_FLOAT_EQ(ScaleOf(letter), 1.0f);
    // Goes from 2.3 s to 2.5 s, past the full cycle of 1.6 + 0.8 = 2.4 s.
    Run(0.2);
    EXPECT_GT(ScaleOf(view.m_pathImageList[0]), 1.0f);
}

TEST_F(ArtsDynamicPromptTest, FollowPromptEndsTheAutoPathCaptionWithinTwoTenths) {
    using T = ArtsDynamicPromptType::DynamicType;
    Prompt("AutoPathFinding");
    ArtsDynamicPromptView& view = View();
    Run(0.1);
    ASSERT_GT(ScaleOf(view.m_pathImageList[0]), 1.0f);
    Prompt("FollowCaptain");
    EXPECT_FALSE(view.CaptionShowing(T::AutoPathFinding));
    EXPECT_TRUE(view.CaptionShowing(T::FollowCaptain));
    Run(0.2);
    for (const auto& letter : view.m_pathImageList) EXPECT_FLOAT_EQ(ScaleOf(letter), 1.0f);
    // A following hero shows no auto-path caption.
    Prompt("AutoPathFinding");
    EXPECT_FALSE(view.CaptionShowing(T::AutoPathFinding));
    Close("FollowCaptain");
    EXPECT_FALSE(view.CaptionShowing(T::FollowCaptain));
}

TEST_F(ArtsDynamicPromptTest, SecondAutoPathPromptLetsTheWaveRunOn) {
    Prompt("AutoPathFinding");
    ArtsDynamicPromptView& view = View();
    // Half a second is past letter 0's 0.4 s, so m_count has moved on and a restarted wave would
    // show as a lower count.
    Run(0.5);
    const int index = view.m_count;
    EXPECT_GE(index, 1);
    Prompt("AutoPathFinding");
    EXPECT_GE(view.m_count, index);
    EXPECT_FLOAT_EQ(ScaleOf(view.m_pathImageList[0]), 1.0f);
}

TEST_F(ArtsDynamicPromptTest, BannerShowsTwoSecondsFadesTwoAndRestartsOnTheNextScene) {
    Prompt("ChangeMapTips", std::string("测试场景"));
    ArtsDynamicPromptView& view = View();
    ASSERT_TRUE(view.m_changeMapTips);
    EXPECT_TRUE(view.m_changeMapTips->ActiveSelf());
    EXPECT_EQ(view.m_mapText->text, "测试场景");
    Run(1.0);
    Prompt("ChangeMapTips", std::string("测试场景二"));
    EXPECT_EQ(view.m_mapText->text, "测试场景二");
    EXPECT_EQ(view.m_countTime, 0);
    // Counted from the second prompt this is 1.9 s, just before the fade; counted from the first
    // it would be 2.9 s and already fading.
    Run(1.9);
    EXPECT_FLOAT_EQ(view.m_mapBg->color.a, 1.0f);
    // Now at 3.1 s, inside the fade from 2 s to 4 s, so the alpha lies strictly between 1 and 0.
    Run(1.2);
    EXPECT_LT(view.m_mapBg->color.a, 1.0f);
    EXPECT_GT(view.m_mapBg->color.a, 0.0f);
    Run(1.0);
    EXPECT_FLOAT_EQ(view.m_mapBg->color.a, 0.0f);
    EXPECT_FLOAT_EQ(view.m_mapText->color.a, 0.0f);
    // The faded banner stays until the next one.
    EXPECT_TRUE(view.m_changeMapTips->ActiveSelf());
}

TEST_F(ArtsDynamicPromptTest, EmptySceneNameShowsNoBanner) {
    // Prompt still waits for a view, so the overlay exists here and only its banner stays
    // inactive.
    Prompt("ChangeMapTips", std::string());
    EXPECT_FALSE(View().m_changeMapTips->ActiveSelf());
}

}  // namespace
