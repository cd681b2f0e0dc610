// The battle tab, the grading window and their one score ladder: open days, daily spans, season,
// score bars, the team refusal, and the grading list's group rows.

#include <array>
#include <cmath>

#include "features/battle/grading/BattleScoreTier.h"
#include "features/battle/grading/QOVActivityBattleGradingInfo.h"
#include "features/battle/grading/QOVActivityBattleGradingView.h"
#include "features/battle/grading/QOVActivityPanelBattleViewGradingMediator.h"
#include "features/battle/tab/BattleDaySpans.h"
#include "features/battle/tab/QOVActivityBattleInfo.h"
#include "features/battle/tab/QOVActivityBattleView.h"
#include "features/battle/tab/QOVActivityPanelBattleViewMediator.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/Selectable.h"
#include "tests/features/battle/panels/BattlePanelsFixture.h"
#include "ui/pointer/PointerClickListener.h"

namespace {

// Adds the opening hours and days of both cards to the base tables and opens the tab on demand. A
// test sets the clock and the model, calls Tab() for the live panel, then reads the widgets or
// clicks them and looks at Tips() and Sent().
class BattleTabTest : public BattlePanelsTest {
protected:
    void SetUp() override {
        BattlePanelsTest::SetUp();
        // Level 40 lies above both openLv values in the OpenSystem table, 30 and 35.
        Tables("12|00,14|00,19|00,21|00", "1|3|5");
        capture->RetrieveProxy<RoleInfoProxy>()->roleBaseInfo().level = 40;
    }
    // openTime lists hour|minute points parted by commas, two in a row making one span:
    // "12|00,14|00" is 12:00 to 14:00. fieldDays lists the battlefield's weekdays, 1 for Monday.
    // The rows of the base SetUp are repeated here because this writing replaces them.
    void Tables(const std::string& openTime, const std::string& fieldDays) {
        WriteTables(
            {{"SystemParam", Records(R"(<R id="93" param="201004"/><R id="54" param="5120"/>)"
                                     R"(<R id="55" param="5121"/>)")},
             {"GameSystem", Records(R"(<R id="5120" weekDay="1|2|3|4|5|6|7" openTime=")" + openTime +
                                    R"("/><R id="5121" weekDay=")" + fieldDays + R"(" openTime=""/>)")},
             {"OpenSystem", Records(R"(<R id="5247" openLv="30"/><R id="5295" openLv="35"/>)")},
             ScoreTable()});
    }
    // May be called repeatedly: the mediator is registered once and the panel created once, so a
    // second call returns the same panel and references into it stay good.
    QOVActivityPanelBattleViewMediator& Tab() {
        if (!capture->RetrieveMediator(QOVActivityPanelBattleViewMediator::NAME))
            capture->RegisterMediator(std::make_unique<QOVActivityPanelBattleViewMediator>());
        auto& tab = *dynamic_cast<QOVActivityPanelBattleViewMediator*>(
            capture->RetrieveMediator(QOVActivityPanelBattleViewMediator::NAME));
        if (!tab.myPanel()) {
            host::GameObject& container = host::GameObject::Create("BattleTab");
            NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_CREATE, &container);
            // The panel may need some frames to appear after the notification. The wait ends after
            // 30 frames, so a panel that never comes fails the test instead of hanging it.
            for (int i = 0; i < 30 && !tab.myPanel(); ++i) Frame();
        }
        return tab;
    }
    // Hands the event straight to the click listener, with no pointer position or hit test. A
    // failed ASSERT here leaves only this helper, and the test goes on.
    static void Click(host::Component* control) {
        ASSERT_NE(control, nullptr);
        host::PointerEventData event;
        PointerClickListener::Get(control->GetGameObject()).OnPointerClick(event);
    }
    // A null element counts as not shown. Only the object's own active flag is read, so a hidden
    // parent makes no difference.
    static bool Shown(const host::Component* element) {
        return element && element->GetGameObject().ActiveSelf();
    }
    static float Width(host::Image* image) {
        return image->GetGameObject().GetOrAddComponent<host::RectTransform>().SizeDelta().x;
    }
};

TEST_F(BattleTabTest, TheArenaCardFollowsTheDaysSpansByTheHour) {
    // With spans 12-14 and 19-21: 13:40 is inside; 15:10 gives 19 - 15 = 4 hours; at 18:25 the
    // next hour is 19, one hour off, so minutes are told, 60 - 25 = 35; at 21:05 the end hour has
    // been reached and the day is over.
    struct Case {
        std::int32_t hour, minute;
        bool inside;
        const char* text;
    };
    // 5 January 2027 is a Tuesday.
    const Case cases[] = {{13, 40, true, ""},
                          {15, 10, false, "4小时后开启"},
                          {18, 25, false, "35分钟后开启"},
                          {21, 5, false, "活动已结束"}};
    for (const Case& c : cases) {
        At(2027, 1, 5, c.hour, c.minute);
        auto& tab = Tab();
        ASSERT_NE(tab.myPanel(), nullptr);
        // The panel outlives each round of the loop, so it has to be told to read the moved clock
        // again.
        NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_INIT);
        QOVActivityBattleView& view = *tab.myPanel();
        QOVActivityBattleInfo& arena = *view.info1();
        EXPECT_EQ(view.txt_everydayTime->text, "每日12:00-14:00    19:00-21:00");
        EXPECT_EQ(Shown(arena.txt_time), !c.inside) << c.hour;
        EXPECT_EQ(arena.gb_open->ActiveSelf(), !c.inside) << c.hour;
        if (c.inside) {
            EXPECT_TRUE(Shown(arena.btn_start) && !Shown(arena.btn_cancel))
                << "not matching: the start button";
        } else {
            EXPECT_EQ(arena.txt_time->text, c.text) << c.hour;
        }
        // The arena's opening mark stays after the day's spans; the battlefield is closed on Tuesdays.
        EXPECT_TRUE(Shown(arena.img_opening)) << c.hour;
        // Tuesday is day 2, which is not in "1|3|5".
        EXPECT_FALSE(tab.isGMZDDay);
    }
    // Read once after the loop, so it holds the requests of all four rounds; only the first two
    // have a fixed place. A frame is a four-byte length, high byte first, then the command, low
    // byte first: 1E 4C is 0x4C1E, 19486.
    const std::vector<Bytes> sent = Sent();
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0], (Bytes{0x00, 0x00, 0x00, 0x02, 0x1E, 0x4C})) << "the task list first";
    EXPECT_EQ(sent[1], (Bytes{0x00, 0x00, 0x00, 0x02, 0xF1, 0x4E})) << "then the boxes";
}

TEST_F(BattleTabTest, OnlyHoursDecideAndOnePairEndsTheDayAtItsEnd) {
    // The minute of a point is dropped: hour 12 is already inside a span that starts at 12:30. The
    // end hour is outside, so hour 14 is over.
    EXPECT_EQ(BattleDaySpans::Read("12|30,14|00", 12).state, BattleDaySpans::State::Inside);
    EXPECT_EQ(BattleDaySpans::Read("12|30,14|00", 14).state, BattleDaySpans::State::Over);
    // Hour 15 is past the first pair, so the start of the second pair is the next opening.
    const BattleDaySpans before = BattleDaySpans::Read("12|00,14|00,19|00,21|00", 15);
    EXPECT_EQ(before.state, BattleDaySpans::State::Before);
    EXPECT_EQ(before.nextHour, 19);
    // An entry whose hour is not a number counts as absent; nothing throws.
    const BattleDaySpans bad = BattleDaySpans::Read("x|00,14|00", 13);
    EXPECT_EQ(bad.text, "14:00");
    EXPECT_EQ(bad.state, BattleDaySpans::State::Before);
    EXPECT_EQ(bad.nextHour, 14);
    EXPECT_EQ(BattleDaySpans::Read(",,,", 3).text, "");

    // The same rule through the whole panel. Tables and clock are set before Tab() because no INIT
    // follows: what is checked is the filling done when the panel is created.
    Tables("12|30,14|00", "1|3|5");
    At(2027, 1, 5, 12, 5);
    QOVActivityBattleView& view = *Tab().myPanel();
    EXPECT_FALSE(view.info1()->gb_open->ActiveSelf()) << "12:05 lies inside 12:30-14:00";
}

TEST_F(BattleTabTest, WeekDaysNameTheOpenDaysAndTheSeasonIsTheQuarter) {
    At(2027, 1, 5, 10, 0);
    QOVActivityBattleView& view = *Tab().myPanel();
    EXPECT_EQ(view.info2()->txt_openTime->text, "开启：周一 周三 周五");
    EXPECT_FALSE(Shown(view.info2()->img_opening));
    EXPECT_TRUE(Shown(view.info2()->img_notOpen));
    // Day 7 takes the word for Sunday, since the number words in kTexts end at six.
    EXPECT_EQ(QOVActivityPanelBattleViewMediator::GetWeekValue(7), "周日");
    Click(view.btn_look);
    // This key has no entry in kTexts, so the tip shows the key itself. The click comes on a
    // Tuesday, when the battlefield is closed.
    EXPECT_EQ(Tips(), std::vector<std::string>{"Activity_jrbkfwfjxccz"});

    struct Season {
        std::int32_t year, month;
        const char* text;
    };
    // The season is the calendar quarter around the month: May falls in April to June, which ends
    // on the 30th, while the other two quarters end on the 31st.
    const Season seasons[] = {{2027, 5, "赛季：2027年04月01日-2027年06月30日"},
                              {2028, 2, "赛季：2028年01月01日-2028年03月31日"},
                              {2027, 11, "赛季：2027年10月01日-2027年12月31日"}};
    for (const Season& s : seasons) {
        At(s.year, s.month, 3, 10, 0);
        // Called directly because Tab() does not refill a panel that already exists.
        Tab().SetSeasonInfo();
        EXPECT_EQ(view.txt_sseasonTime->text, s.text);
    }
}

TEST_F(BattleTabTest, TheScoreShowsItsTierAndTheBarTowardTheNextLimit) {
    At(2027, 1, 4, 10, 0);
    auto& tab = Tab();
    struct Case {
        std::int32_t score;
        const char* tier;
        float width;
    };
    // The full bar is 203 wide and is measured from zero, not from the tier's own limit: 1200 of
    // 2000 gives 0.6, and 250 of 500 gives 0.5. Past the last limit the bar is full. A score below
    // the first limit has no tier name and also a full bar.
    const Case cases[] = {
        {1200, "B1", 203 * 0.6f}, {2500, "C1", 203}, {-5, "", 203}, {250, "A1", 203 * 0.5f}};
    for (const Case& c : cases) {
        // The notification carries no score; the card reads it from the model, so the model is set
        // first.
        battle().ssd_score = c.score;
        NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_SSD_REFRESH_INFO);
        QOVActivityBattleInfo& arena = *tab.myPanel()->info1();
        EXPECT_EQ(arena.txt_jifen->text, "竞技积分   " + std::to_string(c.score));
        EXPECT_EQ(arena.txt_level->text, c.tier) << c.score;
        EXPECT_NEAR(Width(arena.img_exp), c.width, 0.01) << c.score;
        EXPECT_EQ(battle().ssd_show_score, c.score) << "the arena card shows the score";
    }
    EXPECT_EQ(BattleScoreTier::Of(1200).nextLimit, 2000);
}

TEST_F(BattleTabTest, APlayerInATeamIsToldAndNoMatchingIsAsked) {
    // A Monday at 13:00: both cards are open, so the team is the only reason left for a refusal.
    At(2027, 1, 4, 13, 0);
    QOVActivityBattleView& view = *Tab().myPanel();
    // Empties the record of what opening the tab sent, so the later checks see only the clicks.
    Sent();
    Team({{kSelf, "我"}, {7, "队友"}}, 0);
    Click(view.info1()->btn_start);
    Click(view.info2()->btn_start);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"组队状态不可以匹配", "组队状态不可以匹配"}));
    EXPECT_TRUE(Sent().empty());
    // The same click without a team does send its request, which shows that the team check held it
    // back.
    teams().Reset();
    Click(view.info1()->btn_start);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x02, 0xEA, 0x4E}}));
}

TEST_F(BattleTabTest, TheGradingListMarksThePlayersGroup) {
    if (!capture->RetrieveMediator(QOVActivityPanelBattleViewGradingMediator::NAME))
        capture->RegisterMediator(std::make_unique<QOVActivityPanelBattleViewGradingMediator>());
    auto& grading = *dynamic_cast<QOVActivityPanelBattleViewGradingMediator*>(
        capture->RetrieveMediator(QOVActivityPanelBattleViewGradingMediator::NAME));
    struct Case {
        std::int32_t type, score;
        const char* tier;
        int marked;
    };
    // The type picks the score: 2 reads hszd_score, 1 reads ssd_score, and 3 shows 0 whatever the
    // case holds, hence A1 and the first group. A limit belongs to its own tier, so exactly 2000
    // is C1. A score of -5 is under every limit and marks no row.
    const Case cases[] = {{2, 1200, "B1", 1}, {2, -5, "", -1}, {1, 2000, "C1", 2}, {3, 1200, "A1", 0}};
    for (const Case& c : cases) {
        battle().hszd_score = c.type == 2 ? c.score : 0;
        battle().ssd_score = c.type == 1 ? c.score : 0;
        NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_SHOW_GRADING, std::int32_t{c.type});
        for (int i = 0; i < 30 && !grading.viewUI(); ++i) Frame();
        ASSERT_NE(grading.viewUI(), nullptr);
        QOVActivityBattleGradingView& view = *grading.viewUI();
        EXPECT_EQ(view.txt_level->text, c.tier) << c.score;
        EXPECT_EQ(view.txt_jifen->text, std::to_string(c.type == 3 ? 0 : c.score));
        // A group ends one below the first limit of the next group: G1 holds the limits 0 and 500
        // and runs to 1000 - 1 = 999. The last group has no upper end.
        const std::array<const char*, 3> ranges = {"0-999分", "1000-1999分", "2000分以上"};
        const std::array<const char*, 3> names = {"G1", "G2", "G3"};
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(view.list()[i]->txt_jifen->text, ranges[i]);
            EXPECT_EQ(view.list()[i]->txt_level->text, names[i]);
            EXPECT_EQ(view.list()[i]->gb_selected->ActiveSelf(), static_cast<int>(i) == c.marked) << c.score;
        }
        if (c.type == 1) {
            EXPECT_EQ(view.txt_prompt1->text, "竞技积分");
        }
        // Closing drops the view, so the next round waits for a new one instead of reading the
        // old.
        Click(view.btn_close);
        EXPECT_EQ(grading.viewUI(), nullptr);
    }
}

TEST_F(BattleTabTest, GroupsWrittenOutOfOrderListInAscendingId) {
    // G3 is written before G1 and there is no group 2. The list must sort by group id, and G1 then
    // ends at 2000 - 1 = 1999. Reading the ranges in file order would pair the wrong limits.
    WriteTables({{"BattlefieldScore",
                  Records(R"(<R id="1" groupId="3" groupName="G3" name="C1" scoreLimit="2000"/>)"
                          R"(<R id="2" groupId="1" groupName="G1" name="A1" scoreLimit="0"/>)")}});
    capture->RegisterMediator(std::make_unique<QOVActivityPanelBattleViewGradingMediator>());
    auto& grading = *dynamic_cast<QOVActivityPanelBattleViewGradingMediator*>(
        capture->RetrieveMediator(QOVActivityPanelBattleViewGradingMediator::NAME));
    battle().hszd_score = 100;
    NotifyFacade(N::UI_QOVACTIVITY_PANEL_BATTLE_SHOW_GRADING, std::int32_t{2});
    for (int i = 0; i < 30 && !grading.viewUI(); ++i) Frame();
    ASSERT_NE(grading.viewUI(), nullptr);
    EXPECT_EQ(grading.viewUI()->list()[0]->txt_level->text, "G1");
    EXPECT_EQ(grading.viewUI()->list()[0]->txt_jifen->text, "0-1999分");
    EXPECT_EQ(grading.viewUI()->list()[1]->txt_level->text, "G3");
    EXPECT_TRUE(grading.viewUI()->list()[0]->gb_selected->ActiveSelf());
}

}  // namespace
