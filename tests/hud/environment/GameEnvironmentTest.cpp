/*
 * Tests the clock window against a server clock that each test sets by minute and second of the
 * hour. Opening the window starts a shared one-second cool-down whose ticks advance the proxy's
 * time, and the view redraws its texts and bar from that. A click on the scene hides the window
 * and removes the cool-down. The checks rest on two cycles: phases of 12 seconds and day or night
 * stretches of 24 seconds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "core/clock/GameApp.h"
#include "core/constants/NotificationConstant.h"
#include "hud/ArrivalDump.h"
#include "hud/HudWidgetFixture.h"
#include "hud/environment/GameEnvironmenTimeMediator.h"
#include "hud/environment/GameEnvironmentProxy.h"
#include "hud/environment/GameEnvironmentView.h"
#include "ui/screen/UIManager.h"
#include "util/cd/GameCDMgr.h"
#include "util/time/ShowTimeUtil.h"

namespace {

using N = NotificationConstant;

// The clock window opened from the minimap over a scene with a hero (whose scene controller ticks
// the shared cool-downs), with the server clock set by the test.
class GameEnvironmentTest : public hud_test::HudWidgetTest {
protected:
    // The view is registered before the facade and the hero are made. The notification listed last
    // is the one the tests count later to see whether a phase change was announced.
    void SetUp() override {
        HudWidgetTest::SetUp();
        GameEnvironmentView::Register();
        MakeFacade(
            [](login_test::ScreensFacade& f) { f.RegisterProxy(std::make_unique<GameEnvironmentProxy>()); },
            [](login_test::ScreensFacade& f) {
                f.RegisterMediator(std::make_unique<GameEnvironmenTimeMediator>());
            },
            {N::GAME_ENVIRONMENT_TIME_CHANGE});
        MakeHero(100, 100);
        Frame();
    }

    // The server clock at that minute and second of the local hour.
    static void ServerAt(int minute, int second) {
        // Any fixed moment serves as the base, because only the minute and second of its local
        // hour are replaced. If the base read 13:20 locally, asking for 7:30 would add 450 - 800 =
        // -350 seconds.
        const std::int64_t base = 1700000000;
        const DateTime local = ShowTimeUtil::TicksToDataTime(base * 1000);
        GameApp::serverSecond =
            static_cast<double>(base + (minute * 60 + second) - (local.minute * 60 + local.second));
    }
    // The result is null until the window has been loaded, so Shown tests it before asking for the
    // game object.
    GameEnvironmentView* Window() const {
        return dynamic_cast<GameEnvironmentView*>(UIManager::GetUI(GameEnvironmentView::ASSET_NAME));
    }
    bool Shown() const { return Window() && Window()->GetGameObject().ActiveInHierarchy(); }
    void Open() {
        Say(N::GAME_ENVIRONMENT_VIEW_TIME_OPEN);
        ASSERT_TRUE(FramesUntil([this] { return Shown(); }));
    }
    GameEnvironmentProxy& Clock() const { return *facade->RetrieveProxy<GameEnvironmentProxy>(); }
    // Only the window's own line of the dump is returned, without its line break. If the line is
    // missing, the whole dump comes back, so a failed comparison shows what was written.
    std::string Dump() const {
        std::ostringstream out;
        ArrivalDump::Write(out);
        const std::string text = out.str();
        const auto at = text.find("hud: GameEnvironmentView");
        return at == std::string::npos ? text : text.substr(at, text.find('\n', at) - at);
    }
};

TEST_F(GameEnvironmentTest, TheWindowShowsThePhaseTheTimeToDayOrNightAndTheBarOfTheServerClock) {
    struct Case {
        int minute, second;
        const char* desNow;
        const char* nameNext;
        const char* change;
        float fill;
    };
    // At 7:30 the hour is 450 seconds old. 450 / 24 gives 18, an even stretch and so day, with 18
    // of its 24 seconds gone and 6 left until night. The bar shows 450 % 12 = 6 of 12 seconds,
    // which is 0.5.
    for (const Case& c : {Case{7, 30, "现在时刻7", "未来7", "距离黑夜还有00分06秒", 0.5f},
                          Case{0, 24, "现在时刻2", "未来2", "距离白昼还有00分24秒", 0.0f},
                          Case{1, 58, "现在时刻0", "未来0", "距离黑夜还有00分02秒", 10.0f / 12},
                          Case{59, 59, "现在时刻0", "未来0", "距离白昼还有00分01秒", 11.0f / 12}}) {
        SCOPED_TRACE(c.desNow + std::string(" ") + c.change);
        ServerAt(c.minute, c.second);
        Open();
        GameEnvironmentView& window = *Window();
        EXPECT_EQ(window.txtDesNow->text, c.desNow);
        EXPECT_EQ(window.txtNameNext->text, c.nameNext);
        EXPECT_EQ(window.txtContent->text, "现在就是未来，未来就是现在");
        EXPECT_EQ(window.txtTimeToDayNightChange->text, c.change);
        EXPECT_FLOAT_EQ(window.imgTimeBar->fillAmount, c.fill);
        // The window must be hidden again before the next case, or Open would find it already
        // shown and return at once.
        Say(N::HERO_CLICKSCENE_FINDROAD);
        Frames(2);
        EXPECT_FALSE(Shown());
    }
}

TEST_F(GameEnvironmentTest, TheCountsGoOnEverySecondWhileTheWindowIsShown) {
    ServerAt(7, 30);
    Open();
    GameEnvironmentView& window = *Window();
    // These frames make one tick, from second 450 to 451: five seconds are left until night and
    // the bar stands at 7 of 12.
    for (int i = 0; i < 31; ++i) Frame();
    EXPECT_EQ(window.txtTimeToDayNightChange->text, "距离黑夜还有00分05秒");
    EXPECT_FLOAT_EQ(window.imgTimeBar->fillAmount, 7.0f / 12);
}

TEST_F(GameEnvironmentTest, ATickOntoANewPhaseAnnouncesItAndOtherTicksDoNothing) {
    struct Case {
        int second;
        int changes;
    };
    // 7:35 is second 455, the last of a 12-second phase, so the tick to 456 starts a new one. From
    // 7:30 the tick goes from 450 to 451 and stays inside the phase, so nothing is announced.
    for (const Case& c : {Case{35, 1}, Case{30, 0}}) {
        // Each case starts with no cool-down left over and an empty list, so the count covers this
        // case's opening and its one tick.
        GameCDMgr::getInstance().removeCD(GameCDMgr::environmentCD, false);
        facade->heard.clear();
        ServerAt(7, c.second);
        Open();
        ASSERT_EQ(Clock().curEnvironmentTimeVo->id, 7);
        // A little over one second: one tick of the cool-down.
        for (int i = 0; i < 40; ++i) Frame();
        EXPECT_EQ(CountOf(N::GAME_ENVIRONMENT_TIME_CHANGE), c.changes) << "07:" << c.second;
        Say(N::HERO_CLICKSCENE_FINDROAD);
        Frames(2);
    }
}

// With no window loaded, the notifications must neither create one nor start the cool-down, and
// the dump must still be able to print a line without a time.
TEST_F(GameEnvironmentTest, NothingHappensBeforeTheWindowWasEverLoaded) {
    Say(N::GAME_ENVIRONMENT_TIME_CHANGE);
    Say(N::HERO_CLICKSCENE_FINDROAD);
    Frames(3);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(GameCDMgr::getInstance().getGameCD(GameCDMgr::environmentCD), nullptr);
    EXPECT_EQ(Dump(), "hud: GameEnvironmentView hidden time=--:--");
}

TEST_F(GameEnvironmentTest, HidingRemovesTheTickAndReopeningRestartsItWithOneHandler) {
    ServerAt(0, 1);
    Open();
    EXPECT_EQ(Dump(), "hud: GameEnvironmentView shown time=00:01 phase=0 night=false");
    // The window is already shown, so this second request must not add another tick handler.
    // Starting at second 1, two or three ticks give 3 or 4, while doubled ticks would give at
    // least 5.
    Say(N::GAME_ENVIRONMENT_VIEW_TIME_OPEN);
    Frames(3);
    ASSERT_NE(GameCDMgr::getInstance().getGameCD(GameCDMgr::environmentCD), nullptr);
    // About three seconds: two or three ticks of one second each, not twice as many.
    for (int i = 0; i < 95; ++i) Frame();
    EXPECT_GE(Clock().curEnvironmentTime, 3);
    EXPECT_LE(Clock().curEnvironmentTime, 4);
    Say(N::HERO_CLICKSCENE_FINDROAD);
    Frames(2);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(GameCDMgr::getInstance().getGameCD(GameCDMgr::environmentCD), nullptr);
    EXPECT_EQ(Dump(), "hud: GameEnvironmentView hidden time=--:--");
    Open();
    EXPECT_NE(GameCDMgr::getInstance().getGameCD(GameCDMgr::environmentCD), nullptr);
}

TEST_F(GameEnvironmentTest, TheResetEmptiesThePhasesAndALaterTickFindsNone) {
    ServerAt(7, 35);
    Open();
    // The window stays open through the reset, so the cool-down goes on ticking and counts up from
    // 0 over an empty list of phases.
    Clock().Reset();
    EXPECT_TRUE(Clock().listEnvironmentTimes.empty());
    EXPECT_EQ(Clock().curEnvironmentTime, 0);
    EXPECT_EQ(Clock().getCurEnviromentTimeVo(12), nullptr);
    // Past the twelfth tick, where a phase would be looked up in the empty list.
    for (int i = 0; i < 400; ++i) Frame();
    EXPECT_GE(Clock().curEnvironmentTime, 12);
    EXPECT_EQ(CountOf(N::GAME_ENVIRONMENT_TIME_CHANGE), 0);
}

TEST(GameEnvironmentClock, NightsAreTheOddTwentyFourSecondStretches) {
    struct Case {
        std::int32_t t;
        bool night;
    };
    // The cases stand on both sides of the borders: 23 / 24 is 0 and even, so day, while 24 and 47
    // give 1, so night, and 48 gives 2. The hour's last second, 3599, gives 149 and is night.
    for (const Case c : {Case{0, false}, Case{23, false}, Case{24, true}, Case{47, true}, Case{48, false},
                         Case{450, false}, Case{3599, true}})
        EXPECT_EQ(GameEnvironmentProxy::isNight(c.t), c.night) << c.t;
}

}  // namespace
