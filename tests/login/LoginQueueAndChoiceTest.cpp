/*
 * Drives two login screens frame by frame, each on a small facade that holds just the mediator
 * under test: the queue panel, and the screen with a WX and a QQ button. A test sends a
 * notification with its body through Say, runs frames until the view exists, and then reads the
 * widgets or the calls its own callbacks recorded. Views appear some frames after the notice, so a
 * test has to wait before it touches one. The mediator's View() is null while its screen is
 * closed, and the tests use that as the sign of closing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoginScreensFixture.h"
#include "core/constants/NotificationConstant.h"
#include "host/log/UserLines.h"
#include "login/flow/LoginQueueMediator.h"
#include "login/flow/YSDKLoginMediator.h"
#include "ui/tips/ActivityIndicator.h"

namespace {

using namespace login_test;

class LoginQueue : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        MakeFacade({}, [](ScreensFacade& f) { f.RegisterMediator(std::make_unique<LoginQueueMediator>()); },
                   {});
    }
    // Null means the panel is closed. The mediator itself must already be registered, since the
    // cast result is used directly.
    LoginQueueView* Panel() {
        return dynamic_cast<LoginQueueMediator*>(facade->RetrieveMediator(LoginQueueMediator::NAME))->View();
    }
};

TEST_F(LoginQueue, ThePanelShowsThePlayersAheadAndFollowsEachNewCount) {
    std::vector<std::string> lines;
    host::UserLines::SetSink([&](const std::string& line) { lines.push_back(line); });
    const std::pair<std::int32_t, std::string> cases[] = {
        {3, "前面有 3 玩家在等待登录，请稍候！"},
        {0, "前面有 0 玩家在等待登录，请稍候！"},
        {12345, "前面有 12345 玩家在等待登录，请稍候！"},
    };
    for (const auto& [count, expected] : cases) {
        // clang 14 cannot capture a structured binding.
        const std::string& text = expected;
        Say(NotificationConstant::SHOW_LOGIN_QUEUE, count);
        // The null check has to come first: for the first count the panel does not exist yet, and
        // its text can only be read once it does.
        ASSERT_TRUE(FramesUntil([&] { return Panel() != nullptr && Panel()->numText->text == text; }))
            << count;
    }
    BaseUIView* open = UIManager::GetUI(LoginQueueView::kAssetName);
    ASSERT_NE(open, nullptr);
    // The parents are compared by address, so the panel has to be a direct child of the Game
    // layer.
    EXPECT_EQ(open->GetGameObject().Parent(),
              &UIManager::GetCanvasLayer(CanvasLayerOption::Game)->GetGameObject());
    // A panel already up takes the new count in the same frame.
    Say(NotificationConstant::SHOW_LOGIN_QUEUE, std::int32_t{7});
    EXPECT_EQ(Panel()->numText->text, "前面有 7 玩家在等待登录，请稍候！");
    // Standard error follows the panel, once per count.
    Say(NotificationConstant::SHOW_LOGIN_QUEUE, std::int32_t{7});
    // Five counts were sent (3, 0, 12345, 7, 7) but four lines are expected: the second 7 equals
    // the count already on the panel and adds no line.
    EXPECT_EQ(lines, (std::vector<std::string>{"login queue: 前面有 3 玩家在等待登录，请稍候！",
                                               "login queue: 前面有 0 玩家在等待登录，请稍候！",
                                               "login queue: 前面有 12345 玩家在等待登录，请稍候！",
                                               "login queue: 前面有 7 玩家在等待登录，请稍候！"}));
    host::UserLines::ResetForTests();
}

TEST_F(LoginQueue, ListedRolesCloseThePanel) {
    Say(NotificationConstant::SHOW_LOGIN_QUEUE, std::int32_t{2});
    ASSERT_TRUE(FramesUntil([&] { return Panel() != nullptr; }));
    Say(NotificationConstant::ENTER_SELECT_OR_CREATE_ROLE_UI);
    Frames(2);
    EXPECT_EQ(Panel(), nullptr);
    // The mediator's pointer and the UI manager's record are checked separately, so neither may
    // keep a closed panel.
    EXPECT_EQ(UIManager::GetUI(LoginQueueView::kAssetName), nullptr);
    Say(NotificationConstant::ENTER_SELECT_OR_CREATE_ROLE_UI);  // nothing left to close
    Frames(2);
}

class ChannelChoice : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        MakeFacade({}, [](ScreensFacade& f) { f.RegisterMediator(std::make_unique<YSDKLoginMediator>()); },
                   {});
    }
    YSDKLoginView* View() {
        return dynamic_cast<YSDKLoginMediator*>(facade->RetrieveMediator(YSDKLoginMediator::NAME))->View();
    }
    // The first action stands for WX and the second for QQ. Both append to the fixture's list, so
    // calls shows what ran and in which order.
    YSDKLoginMediator::Actions Actions() {
        return {[this] { calls.push_back("wx"); }, [this] { calls.push_back("qq"); }};
    }
    std::vector<std::string> calls;
};

// A stored "1" runs the first action and "2" the second. "3" matches neither, yet the busy
// indicator still shows; with no stored value neither happens.
TEST_F(ChannelChoice, TheStoredChoiceIsRepeatedAndTheBusyIndicatorShowsForThreeSeconds) {
    struct Case {
        std::optional<std::string> stored;
        std::vector<std::string> calls;
        bool busy;
    };
    const Case cases[] = {
        {std::nullopt, {}, false},
        {"1", {"wx"}, true},
        {"2", {"qq"}, true},
        {"3", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or("(none)"));
        calls.clear();
        // The key is deleted when a case stores nothing, so that no earlier value can decide the
        // result.
        if (c.stored)
            host::Prefs::SetString(YSDKLoginMediator::YSDK_LOGIN_TYPE, *c.stored);
        else
            host::Prefs::DeleteKey(YSDKLoginMediator::YSDK_LOGIN_TYPE);
        Say(NotificationConstant::SHOW_YSDK_LOGIN_VIEW, Actions());
        ASSERT_TRUE(FramesUntil([&] { return View() != nullptr; }));
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(ActivityIndicator::IsShown(), c.busy);
        // The two steps bracket the limit: after 2.5 s the indicator must still be up, after 2.5 +
        // 0.6 = 3.1 s it must be gone.
        Frame(2.5);
        EXPECT_EQ(ActivityIndicator::IsShown(), c.busy) << "still up before 3 s";
        Frame(0.6);
        EXPECT_FALSE(ActivityIndicator::IsShown());
        // Each case closes its screen, so the wait at the top of the next one is for a new view.
        Say(NotificationConstant::HIDE_YSDK_LOGIN_VIEW);
        Frames(2);
        EXPECT_EQ(View(), nullptr);
        EXPECT_EQ(UIManager::GetUI(YSDKLoginView::kAssetName), nullptr);
    }
}

TEST_F(ChannelChoice, EachButtonRunsItsActionAndASecondShowBindsTheNewOnes) {
    Say(NotificationConstant::SHOW_YSDK_LOGIN_VIEW, Actions());
    ASSERT_TRUE(FramesUntil([&] { return View() != nullptr; }));
    View()->btnWxLogin->onClick.Invoke();
    View()->btnQqLogin->onClick.Invoke();
    // Just the two clicks are listed, so the first showing must not have run an action by itself.
    EXPECT_EQ(calls, (std::vector<std::string>{"wx", "qq"}));
    EXPECT_TRUE(ActivityIndicator::IsShown());
    host::Prefs::SetString(YSDKLoginMediator::YSDK_LOGIN_TYPE, "2");
    YSDKLoginMediator::Actions second{[this] { calls.push_back("wx2"); }, [this] { calls.push_back("qq2"); }};
    Say(NotificationConstant::SHOW_YSDK_LOGIN_VIEW, second);
    Frames(3);
    View()->btnWxLogin->onClick.Invoke();
    // The stored "2" makes the second showing run qq2, then the click adds wx2. A listener left
    // from the first showing would add another "wx".
    EXPECT_EQ(calls, (std::vector<std::string>{"wx", "qq", "qq2", "wx2"}))
        << "the automatic choice repeats and the buttons run only the new actions";
}

}  // namespace
