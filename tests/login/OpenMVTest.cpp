#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "LoginScreensFixture.h"
#include "core/constants/NotificationConstant.h"
#include "host/video/VideoClips.h"
#include "host/video/VideoPlayer.h"
#include "host/widgets/PointerEvents.h"
#include "login/flow/OpenMVMediator.h"
#include "ui/pointer/PointerClickListener.h"
#include "world/effects/TweenEffectController.h"

namespace {

using namespace login_test;

// The fixture clip's length.
constexpr double kClipSeconds = 12.0;

class OpenMV : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        host::VideoClips::ResetForTests();
        // Start-up keeps the shared effect controller that runs the video's delay.
        TweenEffectController::CreateKept();
        MakeFacade(
            {}, [](ScreensFacade& f) { f.RegisterMediator(std::make_unique<OpenMVMediator>()); },
            {NotificationConstant::CLOSE_LOADING_SCENE_VIEW, NotificationConstant::SHOW_LOADING_SCENE_VIEW});
    }
    void TearDown() override {
        host::VideoClips::ResetForTests();
        ScreensTest::TearDown();
    }
    OpenMVMediator& Mediator() {
        return *dynamic_cast<OpenMVMediator*>(facade->RetrieveMediator(OpenMVMediator::NAME));
    }
    OpenMVView* View() { return Mediator().View(); }
    bool Open() {
        OpenMVView* view = View();
        return view && view->GetGameObject().ActiveInHierarchy();
    }
    // Seconds of frames until the condition holds (30 fps on the manual clock); nullopt past `limit`.
    std::optional<double> SecondsUntil(const std::function<bool()>& condition, double limit = 30) {
        const double start = clock.Now();
        while (clock.Now() - start < limit) {
            Frame();
            if (condition()) return clock.Now() - start;
        }
        return std::nullopt;
    }
    int Count(const std::string& name) const {
        int count = 0;
        for (const auto& heard : facade->heard) count += heard.name == name;
        return count;
    }
    void Tap(host::GameObject& object) {
        host::PointerEventData event;
        PointerClickListener::Get(object).OnPointerClick(event);
    }
};

TEST_F(OpenMV, AfterCreationTheVideoOpensLaterItsFirstFrameClosesTheLoadingScreenAndItsEndLoadsTheMap) {
    struct Case {
        const char* what;
        std::any body;
    };
    const Case cases[] = {{"the creation answer, no body", std::any()}, {"true", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        facade->heard.clear();
        Say(NotificationConstant::OPEN_MV_SHOW, c.body);
        EXPECT_TRUE(Mediator().isLoadingScene());
        const std::optional<double> opened = SecondsUntil([&] { return Open(); });
        ASSERT_TRUE(opened.has_value());
        EXPECT_GE(*opened, OpenMVMediator::kShowDelay);
        EXPECT_LT(*opened, OpenMVMediator::kShowDelay + 0.2) << "opens once the delay has run";
        EXPECT_EQ(View()->GetGameObject().Parent(),
                  &UIManager::GetCanvasLayer(CanvasLayerOption::Loading)->GetGameObject());
        EXPECT_FALSE(View()->closeBtn->GetGameObject().ActiveSelf()) << "no skipping before a touch";
        EXPECT_EQ(Count(NotificationConstant::CLOSE_LOADING_SCENE_VIEW), 0);

        const std::optional<double> firstFrame =
            SecondsUntil([&] { return Count(NotificationConstant::CLOSE_LOADING_SCENE_VIEW) == 1; }, 1);
        ASSERT_TRUE(firstFrame.has_value()) << "the first frame closes the loading screen";
        EXPECT_TRUE(Logged("Event: Started"));
        EXPECT_TRUE(Logged("Event: FirstFrameReady"));

        const std::optional<double> ended =
            SecondsUntil([&] { return Count(NotificationConstant::SHOW_LOADING_SCENE_VIEW) == 1; });
        ASSERT_TRUE(ended.has_value());
        EXPECT_NEAR(*firstFrame + *ended, kClipSeconds, 0.2) << "the clip's length after it started";
        EXPECT_TRUE(Logged("Event: FinishedPlaying"));
        EXPECT_EQ(View(), nullptr);
        Frames(30);
        EXPECT_EQ(UIManager::GetUI(OpenMVView::kAssetName), nullptr) << "hidden and destroyed";
        EXPECT_EQ(Count(NotificationConstant::SHOW_LOADING_SCENE_VIEW), 1);
        EXPECT_EQ(Count(NotificationConstant::CLOSE_LOADING_SCENE_VIEW), 1);
    }
}

TEST_F(OpenMV, AVideoFromTheRootScreenOpensAtOnceAndNeverLoadsAMap) {
    Say(NotificationConstant::OPEN_MV_SHOW, false);
    EXPECT_FALSE(Mediator().isLoadingScene());
    const std::optional<double> opened = SecondsUntil([&] { return Open(); });
    ASSERT_TRUE(opened.has_value());
    EXPECT_LT(*opened, 0.2);
    ASSERT_TRUE(SecondsUntil([&] { return View() == nullptr; }).has_value()) << "the end closes it";
    Frames(60);
    EXPECT_EQ(Count(NotificationConstant::SHOW_LOADING_SCENE_VIEW), 0);
    EXPECT_EQ(Count(NotificationConstant::CLOSE_LOADING_SCENE_VIEW), 1);
}

TEST_F(OpenMV, TheCloseButtonShowsOnlyAfterATouchAndTheEndAfterAManualCloseDoesNothing) {
    Say(NotificationConstant::OPEN_MV_SHOW);
    ASSERT_TRUE(SecondsUntil([&] { return Open(); }).has_value());
    host::VideoPlayer* player = View()->GetGameObject().FindChild("media")->GetComponent<host::VideoPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->clip, "Video/OpenMV");
    Frames(10);
    EXPECT_FALSE(View()->closeBtn->GetGameObject().ActiveSelf());
    Tap(View()->videoDisplay->GetGameObject());
    EXPECT_TRUE(View()->closeBtn->GetGameObject().ActiveSelf());
    View()->closeBtn->onClick.Invoke();
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(Count(NotificationConstant::SHOW_LOADING_SCENE_VIEW), 1)
        << "closing a creation video loads the map";
    Frames(static_cast<int>(kClipSeconds * 30) + 30);
    EXPECT_EQ(Count(NotificationConstant::SHOW_LOADING_SCENE_VIEW), 1);
}

TEST_F(OpenMV, AClipThatCannotPlayIsOnlyLoggedAndTheScreenStaysUntilClosed) {
    host::Resources::Instance().Add("Video/OpenMV", "not a clip");
    Say(NotificationConstant::OPEN_MV_SHOW, false);
    ASSERT_TRUE(SecondsUntil([&] { return Open(); }).has_value());
    ASSERT_TRUE(SecondsUntil([&] { return Logged("Event: ErrorReceived"); }, 1).has_value());
    EXPECT_TRUE(Logged("clip Video/OpenMV: not a JSON object"));
    Frames(static_cast<int>(kClipSeconds * 30) + 30);
    EXPECT_TRUE(Open());
    EXPECT_EQ(Count(NotificationConstant::CLOSE_LOADING_SCENE_VIEW), 0);
    Tap(View()->videoDisplay->GetGameObject());
    View()->closeBtn->onClick.Invoke();
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(Count(NotificationConstant::SHOW_LOADING_SCENE_VIEW), 0);
}

TEST_F(OpenMV, ASecondRequestWhileTheVideoPlaysBindsEachHandlerOnce) {
    Say(NotificationConstant::OPEN_MV_SHOW, false);
    ASSERT_TRUE(SecondsUntil([&] { return Open(); }).has_value());
    Say(NotificationConstant::OPEN_MV_SHOW, false);
    Frames(5);
    ASSERT_TRUE(Open());
    Tap(View()->videoDisplay->GetGameObject());
    View()->closeBtn->onClick.Invoke();
    Frames(static_cast<int>(kClipSeconds * 30) + 30);
    EXPECT_EQ(Count(NotificationConstant::CLOSE_LOADING_SCENE_VIEW), 1);
    EXPECT_EQ(Count(NotificationConstant::SHOW_LOADING_SCENE_VIEW), 0);
}

}  // namespace
