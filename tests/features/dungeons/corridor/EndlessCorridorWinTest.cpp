// The corridor's result panel on the manual clock: a stage win's countdown to the next stage, its
// pause for the blessings, the speed and failure forms, and what each button sends.

#include <gtest/gtest.h>

#include "CorridorFixture.h"
#include "core/bus/Notify.h"
#include "core/records/DungeonAccountData.h"
#include "features/dungeons/corridor/EndlessCorridorWinView.h"
#include "features/dungeons/corridor/JingSuWinData.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"

namespace dungeons_test {
namespace {

// One whole entry request. The first four bytes give the length, high byte first: 7 bytes follow.
// The next two are the request id, low byte first, so 0x2E, 0x4C is 0x4C2E = 19502. Then come the
// mode byte (1) and one byte for each of the four blessing counts, all 0 here.
const realm::Bytes kEnterZeros = {0, 0, 0, 7, 0x2E, 0x4C, 1, 0, 0, 0, 0};

class EndlessCorridorWinTest : public CorridorTest {
protected:
    void SetUp() override {
        CorridorTest::SetUp();
        Screens();
        Connect();
        // The panel takes its stage from the model, so a stage win reads "3" and its button offers
        // stage 4.
        Vo().m_guanKaNum = 3;
    }
    EndlessCorridorWinView* View() { return Get<EndlessCorridorWinMediator>().View(); }
    // Each award entry is an id and an amount. The first three fill the experience, 100002 and
    // points texts (500, 300 and 20), and 3001 is left over as an item for a slot. The 0.1 s run
    // here already counts against the panel's eight seconds.
    EndlessCorridorWinView& OpenWin(const std::string& award = "100001|500,100002|300,100019|20,3001|1") {
        NotifyFacade(N::UI_ENDLESS_CORRIDOR_WIN_OPEN, DungeonAccountData{9012, 1, award, 65});
        Run(0.1);
        EXPECT_NE(View(), nullptr);
        return *View();
    }
    EndlessCorridorWinView& OpenRun(const char* name, JingSuWinData run) {
        NotifyFacade(name, run);
        Run(0.1);
        EXPECT_NE(View(), nullptr);
        return *View();
    }
    // The entries that reached the server once a later request (19510) did.
    std::size_t EntriesSent() {
        EndlessCorridorProxy::RequestOpenDailyReward();
        // The 19510 sent just before acts as a fence: once it has arrived, an entry sent earlier
        // must have arrived too, so a count of 0 means none was sent. The running total makes a
        // second call wait for its own request instead of being met by the first one.
        Requests(19510, ++fences_);
        return loopback.server.ReceivedWithId(19502).size();
    }
    // Reads the widget's own flag, so a widget switched on under a hidden parent still counts as
    // shown.
    static bool Shown(host::Component* widget) { return widget->GetGameObject().ActiveSelf(); }

private:
    std::size_t fences_ = 0;
};

TEST_F(EndlessCorridorWinTest, AStageWinCountsEightSecondsAndEntersTheNextStageWithoutBlessings) {
    // Two layers are set before the win so that the zeros in the later entry request prove they
    // were dropped.
    Vo().m_buff1Num = 2;
    EndlessCorridorWinView& view = OpenWin();
    EXPECT_EQ(Requests(19501, 1), (std::vector<realm::Bytes>{{0, 0, 0, 2, 0x2D, 0x4C}}))
        << "the record is asked again";
    // Heard hands over what was posted since the last call and empties the list, so the result is
    // kept for the search, which also needs both iterators from one vector.
    const std::vector<std::string> heard = Heard();
    EXPECT_NE(std::find(heard.begin(), heard.end(), N::UI_TIMECOUNT_CLOSE), heard.end());
    EXPECT_EQ(Vo().m_buff1Num, 0) << "a stage win forgets the blessings";
    EXPECT_EQ(view.m_levelText->text, "3");
    EXPECT_EQ(view.m_timeText->text, "01:05");
    EXPECT_EQ(view.m_jingYanText->text, "500");
    EXPECT_EQ(view.m_liLianText->text, "300");
    EXPECT_EQ(view.m_jiFenText->text, "20");
    EXPECT_EQ(view.m_jiFenImg->sprite.name, "iconLang");
    EXPECT_TRUE(Shown(view.ItemSlot(1))) << "the fourth entry, an item, takes slot 1";
    EXPECT_FALSE(Shown(view.ItemSlot(2)));
    EXPECT_FALSE(Shown(view.m_closeBtn1));
    EXPECT_TRUE(Shown(view.m_chuangGuanMiddle));
    EXPECT_FALSE(Shown(view.m_jingSuMiddle));
    // About 7.9 s are left by now and the label says 7, so the seconds are cut down, not rounded.
    EXPECT_EQ(view.m_goBtnText->text, "挑战4关（7）");
    // With the 0.1 s of opening this makes 7.6 s, just short of eight. The next second crosses the
    // limit.
    Run(7.5);
    EXPECT_EQ(EntriesSent(), 0u);
    Run(1);
    EXPECT_EQ(Requests(19502, 1), std::vector<realm::Bytes>{kEnterZeros});
    Run(3);
    EXPECT_EQ(EntriesSent(), 1u) << "the countdown sends once and the panel stays, frozen";
    EXPECT_NE(View(), nullptr);
    NotifyFacade(N::UI_ENDLESS_CORRIDOR_WIN_CLOSE);
    EXPECT_EQ(View(), nullptr);
}

TEST_F(EndlessCorridorWinTest, TheBlessingButtonPausesAndClosingTheChoiceRestartsAtEightSeconds) {
    EndlessCorridorWinView& view = OpenWin();
    // Mode 2 is set so that the tap has something to change: the blessing button must put the mode
    // back to 1, which is also the mode byte expected in the entry below.
    Vo().m_type = 2;
    // Uses up five of the eight seconds. A count that merely went on from the remaining three
    // would send within the 7.5 s run further down.
    Run(5);
    Tap(view.m_buffBtn);
    EXPECT_EQ(Heard().back(), N::UI_SELECT_BLESSING_OPEN);
    EXPECT_EQ(Vo().m_type, 1);
    EXPECT_TRUE(Get<EndlessCorridorWinMediator>().IsCountPaused());
    // Longer than the whole countdown, so a count still running would have sent its entry.
    Run(10);
    EXPECT_EQ(EntriesSent(), 0u) << "paused";
    // The blessing choice over the panel closes.
    NotifyFacade(N::UI_SELECT_BLESSING_CLOSE);
    EXPECT_FALSE(Get<EndlessCorridorWinMediator>().IsCountPaused());
    Run(7.5);
    EXPECT_EQ(EntriesSent(), 0u) << "the count starts again from 8 s";
    Run(1);
    EXPECT_EQ(Requests(19502, 1), std::vector<realm::Bytes>{kEnterZeros});
}

TEST_F(EndlessCorridorWinTest, AResumeAfterTheFormerPanelClosedOnlyClearsTheFlag) {
    // The tap leaves the count paused, and the panel is then closed in that state. The count
    // notification below therefore finds the flag set but no view to restart.
    Tap(OpenWin().m_buffBtn);
    NotifyFacade(N::UI_ENDLESS_CORRIDOR_WIN_CLOSE);
    Run(1);
    NotifyFacade(N::UI_ENDLESS_CORRIDOR_WIN_COUNT);
    EXPECT_FALSE(Get<EndlessCorridorWinMediator>().IsCountPaused());
    EndlessCorridorWinView& next = OpenWin();
    // A little of the eight seconds has already run while the panel opened, hence the rounding.
    EXPECT_FLOAT_EQ(std::round(next.m_curTime), 8) << "the next result starts afresh";
    EXPECT_TRUE(next.m_updateEnabled);
}

TEST_F(EndlessCorridorWinTest, AResultWhileThePanelShowsIsDroppedAndTheButtonsLeaveOrGo) {
    EndlessCorridorWinView& view = OpenWin();
    // The fields are stage, time in seconds, best and place. Had this result been taken, the
    // failure form would replace m_winObj.
    NotifyFacade(N::UI_ENDLESS_CORRIDOR_JINGSU_FAIL_OPEN, JingSuWinData{7, 600, 0, 0});
    Run(0.2);
    EXPECT_TRUE(Shown(view.m_winObj)) << "the panel keeps the first result";
    Tap(view.m_closeBtn);
    EXPECT_EQ(Requests(19507, 1), (std::vector<realm::Bytes>{{0, 0, 0, 2, 0x33, 0x4C}}));
    EXPECT_EQ(View(), nullptr);
    Run(1);
    EndlessCorridorWinView& next = OpenWin();
    // Set after opening, because a stage win clears the counts. The 1 in the second count byte
    // shows that the button reads the model at the tap, not at the opening.
    Vo().m_buff2Num = 1;  // bought since the panel showed
    Tap(next.m_goBtn);
    EXPECT_EQ(Requests(19502, 1), (std::vector<realm::Bytes>{{0, 0, 0, 7, 0x2E, 0x4C, 1, 0, 1, 0, 0}}));
    EXPECT_EQ(View(), nullptr);
}

TEST_F(EndlessCorridorWinTest, ASpeedWinShowsItsBestAndPlaceOrNotRanked) {
    struct Case {
        JingSuWinData run;
        std::string rank;
        std::string go;
    };
    // A best above 0 is itself the stage on the button (5). With a best of 0 the label falls back
    // to the model's stage plus one, 3 + 1 = 4, and not to the run's own stage 6. A place of 0
    // means not ranked.
    const std::vector<Case> cases = {
        {{6, 125, 5, 0}, "未上榜", "挑战5关（7）"},
        {{6, 125, 0, 2}, "2", "挑战4关（7）"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        EndlessCorridorWinView& view = OpenRun(N::UI_ENDLESS_CORRIDOR_JINGSU_WIN_OPEN, c.run);
        EXPECT_EQ(view.m_rank->text, c.rank);
        EXPECT_EQ(view.m_bestScoreText->text, std::to_string(c.run.best));
        EXPECT_EQ(view.m_levelText->text, "6");
        EXPECT_EQ(view.m_timeText->text, "02:05");
        EXPECT_TRUE(Shown(view.m_jingSuMiddle));
        EXPECT_FALSE(Shown(view.m_chuangGuanMiddle));
        EXPECT_EQ(view.m_goBtnText->text, c.go) << "a best of 0 keeps the stage after the current one";
        // The panel must be gone before the next case, since a result that arrives while it shows
        // is dropped.
        NotifyFacade(N::UI_ENDLESS_CORRIDOR_WIN_CLOSE);
        Run(1);
    }
}

TEST_F(EndlessCorridorWinTest, AFailureCountsNothingAndOffersARetryOnlyInStageMode) {
    struct Case {
        const char* name;
        bool retry;
    };
    // Both failures share one form. The stage failure has the retry button, the blessing button
    // and the fail text, while the speed failure has only m_closeBtn1 in their place.
    for (const Case& c : {Case{N::UI_ENDLESS_CORRIDOR_JINGSU_FAIL_OPEN, false},
                          Case{N::UI_ENDLESS_CORRIDOR_CHUANGGUAN_FAIL_OPEN, true}}) {
        SCOPED_TRACE(c.name);
        EndlessCorridorWinView& view = OpenRun(c.name, JingSuWinData{4, 600, 0, 0});
        EXPECT_EQ(view.m_timeText->text, "10:00");
        EXPECT_EQ(view.m_timeText->color, view.m_red->color);
        EXPECT_EQ(view.m_goBtnText->text, "重新挑战");
        EXPECT_TRUE(Shown(view.m_failView));
        EXPECT_FALSE(Shown(view.m_winObj));
        EXPECT_EQ(Shown(view.m_goBtn), c.retry);
        EXPECT_EQ(Shown(view.m_buffBtn), c.retry);
        EXPECT_EQ(Shown(view.m_failText), c.retry);
        EXPECT_EQ(Shown(view.m_closeBtn1), !c.retry);
        // Ten seconds would outlast a win's countdown, so neither an entry nor a changed label may
        // appear.
        Run(10);
        EXPECT_EQ(EntriesSent(), 0u);
        EXPECT_EQ(view.m_goBtnText->text, "重新挑战");
        NotifyFacade(N::UI_ENDLESS_CORRIDOR_WIN_CLOSE);
        Run(1);
    }
    // Minutes run on past the hour: 3725 = 62 * 60 + 5.
    EXPECT_EQ(EndlessCorridorWinMediator::TimeText(3725), "62:05");
}

}  // namespace
}  // namespace dungeons_test
