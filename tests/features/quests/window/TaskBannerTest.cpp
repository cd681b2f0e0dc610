// The task-finished and boss-coming banners: the delay and the level-up popup, the timer that
// hides a banner, the early fade and a second opening of the same banner.

#include <gtest/gtest.h>

#include "TaskWindowFixture.h"
#include "features/quests/window/BossComing.h"
#include "features/quests/window/NewTaskHasFinishPanel.h"
#include "features/quests/window/TaskBannerSeams.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "ui/screen/UIManager.h"

namespace task_window_test {
namespace {

class TaskBannerTest : public TaskWindowTest {
protected:
    void SetUp() override {
        TaskWindowTest::SetUp();
        cells.Set(TaskBannerSeams::Instance().isLevelUpShowing, [this] { return levelUp; });
    }
    static bool Up(const char* assetName) {
        BaseUIView* view = UIManager::GetUI(assetName);
        return view && view->GetGameObject().ActiveSelf();
    }
    // Frames over the seconds of game time, a thirtieth at a time.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 30) Frame();
    }

    bool levelUp = false;
};

TEST_F(TaskBannerTest, ARemovedTaskThatShowsItsFinishBringsTheBannerAfterItsDelayUnlessTheLevelUpPopupIsUp) {
    struct Case {
        const char* what;
        bool levelUpAtStart;
        bool levelUpAtDelayEnd;
        bool banner;
    };
    const Case cases[] = {
        {"no popup", false, false, true},
        {"popup up when the delay ends", false, true, false},
        {"popup closed within the delay", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ListTasks({10002});
        levelUp = c.levelUpAtStart;
        ASSERT_TRUE(server.Send(realm::QuestDesk::TaskRemove(10002)));
        ASSERT_TRUE(FramesUntil([] { return Tasks().GetTaskVO(10002) == nullptr; }));
        EXPECT_FALSE(Up(NewTaskHasFinishPanel::kAssetName));
        levelUp = c.levelUpAtDelayEnd;
        Run(0.4);
        EXPECT_EQ(Up(NewTaskHasFinishPanel::kAssetName), c.banner);
        // Whatever showed hides itself again.
        Run(1.5);
        EXPECT_FALSE(Up(NewTaskHasFinishPanel::kAssetName));
    }
    // A task whose row does not show its finish brings no banner.
    const NewTaskHasFinishPanel* before = Banners().Panel();
    ListTasks({10010});
    ASSERT_TRUE(server.Send(realm::QuestDesk::TaskRemove(10010)));
    ASSERT_TRUE(FramesUntil([] { return Tasks().GetTaskVO(10010) == nullptr; }));
    Run(0.5);
    EXPECT_FALSE(Up(NewTaskHasFinishPanel::kAssetName));
    EXPECT_EQ(Banners().Panel(), before);
}

TEST_F(TaskBannerTest, TheBannerStaysUpForItsDelayAndIsKeptForTheNextShowing) {
    Say(N::OPEN_TASKFINISHPANEL);
    Run(0.4);
    NewTaskHasFinishPanel* banner = Banners().Panel();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(host::GameObject::Find("UIRoot/CanvasLayers/Dynamic/NewTaskHasFinishPanel"),
              &banner->GetGameObject());
    EXPECT_FLOAT_EQ(banner->m_FloatDelay, 1.0f);
    Run(0.8);
    EXPECT_TRUE(Up(NewTaskHasFinishPanel::kAssetName));
    Run(0.6);
    EXPECT_FALSE(Up(NewTaskHasFinishPanel::kAssetName));
    // Hidden, not destroyed: the next finish shows the same view.
    Say(N::OPEN_TASKFINISHPANEL);
    Run(0.4);
    EXPECT_TRUE(Up(NewTaskHasFinishPanel::kAssetName));
    EXPECT_EQ(Banners().Panel(), banner);
}

TEST_F(TaskBannerTest, AnEarlyCloseFadesThePictureOnRealTimeAndTheNextShowingIsSeenAgain) {
    // Before any banner there is nothing to fade.
    Say(N::CLOSE_TASKFINISHPANEL);
    Frame();
    EXPECT_EQ(Banners().Panel(), nullptr);

    Say(N::OPEN_TASKFINISHPANEL);
    Run(0.4);
    NewTaskHasFinishPanel* banner = Banners().Panel();
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(banner->m_Img, nullptr);
    EXPECT_FLOAT_EQ(banner->m_Img->color.a, 1.0f);
    engine->SetTimeScale(0);
    Say(N::CLOSE_TASKFINISHPANEL);
    Run(0.15);
    EXPECT_FLOAT_EQ(banner->m_Img->color.a, 0.0f);
    engine->SetTimeScale(1);
    Run(1.5);
    Say(N::OPEN_TASKFINISHPANEL);
    Run(0.4);
    EXPECT_TRUE(Up(NewTaskHasFinishPanel::kAssetName));
    EXPECT_FLOAT_EQ(banner->m_Img->color.a, 1.0f);
}

TEST_F(TaskBannerTest, TwoBossComingsShowOneBannerThatTheFirstTimerHides) {
    Say(N::OPEN_BOSS_COMING);
    Frames(2);
    BossComing* banner = Banners().BossComingPanel();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(host::GameObject::Find("UIRoot/CanvasLayers/Overlay/BossComing"), &banner->GetGameObject());
    // Its picture is that of its child "BossComing".
    ASSERT_NE(banner->m_Img, nullptr);
    EXPECT_EQ(banner->m_Img->GetGameObject().Name(), "BossComing");
    Run(0.5);
    Say(N::OPEN_BOSS_COMING);
    Frames(2);
    EXPECT_EQ(Banners().BossComingPanel(), banner);
    // The first timer runs out 1 s after the first showing and the hide takes its 0.3 s; the
    // second timer would keep it up until 1.8 s.
    Run(0.6);
    EXPECT_TRUE(Up(BossComing::kAssetName));
    Run(0.3);
    EXPECT_FALSE(Up(BossComing::kAssetName));
}

}  // namespace
}  // namespace task_window_test
