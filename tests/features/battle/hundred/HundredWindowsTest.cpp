// The hundred-weapons raid's seven windows on the manual clock: what each shows of its record and
// of the proxy's camp, their count-downs and timers, their close buttons and the hides.

#include "core/bus/Notify.h"
#include "features/battle/hundred/windows/ActivityHundredCampInfoMediator.h"
#include "features/battle/hundred/windows/ActivityHundredJoinCampMediator.h"
#include "features/battle/hundred/windows/ActivityHundredMonsterInfoMediator.h"
#include "features/battle/hundred/windows/ActivityHundredRaidMatchMediator.h"
#include "features/battle/hundred/windows/ActivityHundredRankInfoMediator.h"
#include "features/battle/hundred/windows/ActivityHundredResultInfoMediator.h"
#include "features/battle/hundred/windows/ActivityHundredWaveInfoMediator.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "tests/features/battle/hundred/HundredFixture.h"
#include "ui/pointer/PointerClickListener.h"

namespace {

// Calls the listener directly, without a pointer position or hit test, so it shows what a button
// does and not that it can be reached. A null control fails the test but ends only this helper.
void Click(host::Component* control) {
    ASSERT_NE(control, nullptr);
    PointerClickListener::Get(control->GetGameObject()).onClick(&control->GetGameObject());
}

// Looks at the whole parent chain, so a widget under a hidden parent is not shown. A null widget
// counts as not shown.
bool Shown(const host::Component* widget) { return widget && widget->GetGameObject().ActiveInHierarchy(); }

// Builds a ranking whose values give away their place: shadow entry i is named 影i and scores 100 -
// i, windy entry i is 风i with 50 - i. The player's own score is fixed at 7, apart from the other
// numbers, so a mixed-up field shows.
ActivityHundredRankInfoVO Ranking(std::int32_t shadow, std::int32_t windy, std::size_t shadowEntries,
                                  std::size_t windyEntries, std::string award = "") {
    ActivityHundredRankInfoVO info;
    info.shdowScore = shadow;
    info.windyScore = windy;
    info.myScore = 7;
    for (std::size_t i = 0; i < shadowEntries; ++i)
        info.shadowScoreRankList.push_back({"影" + std::to_string(i), static_cast<std::int32_t>(100 - i), 0});
    for (std::size_t i = 0; i < windyEntries; ++i)
        info.windyScoreRankList.push_back({"风" + std::to_string(i), static_cast<std::int32_t>(50 - i), 0});
    info.award = std::move(award);
    return info;
}

TEST_F(HundredTest, LeavingHidesAllSevenWindowsAndHidingAnAbsentOneDoesNothing) {
    auto& campInfo = Mediator<ActivityHundredCampInfoMediator>();
    auto& join = Mediator<ActivityHundredJoinCampMediator>();
    auto& monsters = Mediator<ActivityHundredMonsterInfoMediator>();
    auto& match = Mediator<ActivityHundredRaidMatchMediator>();
    auto& rank = Mediator<ActivityHundredRankInfoMediator>();
    auto& result = Mediator<ActivityHundredResultInfoMediator>();
    auto& wave = Mediator<ActivityHundredWaveInfoMediator>();
    // No window is open yet, so this sends every hide to a mediator without a view, and it must
    // pass quietly.
    Feed({0xC8, 0x5D});
    NotifyFacade(N::SHOW_ACTIVITY_HUNDRED_CAMPINFO, ActivityHundredCampInfoVO{1, 30, 0, 0, 0, 3});
    NotifyFacade(N::SHOW_ACTIVITY_HUNDRED_JOINCAMP, std::int32_t{1});
    NotifyFacade(N::SHOW_ACTIVITY_HUNDRED_MONSTERINFO, ActivityHundredRaidMonsterInfoVO{});
    NotifyFacade(N::SHOW_ACTIVITY_HUNDRED_RAIDMATCH, ActivityHundredRaidMatchVO{});
    NotifyFacade(N::SHOW_ACTIVITY_HUNDRED_RANKINFO, Ranking(1, 2, 0, 0));
    NotifyFacade(N::SHOW_ACTIVITY_HUNDRED_RESULTINFO, Ranking(1, 2, 0, 0));
    NotifyFacade(N::SHOW_ACTIVITY_HUNDRED_WAVEINFO, ActivityHundredWaveInfoVO{});
    // Long enough for seven views to load and well short of the 3 seconds after which the join
    // banner closes itself.
    Seconds(0.5);
    ASSERT_TRUE(campInfo.view() && join.view() && monsters.view() && match.view() && rank.view() &&
                result.view() && wave.view());
    // The camp bar still has most of its 30 seconds left. It closes all the same because leaving
    // raises HIDE_ACTIVITY_HUNDRED_CAMPINFO_1, and not the plain hide that a running count-down
    // withstands.
    Feed({0xC8, 0x5D});
    EXPECT_FALSE(campInfo.view() || join.view() || monsters.view() || match.view() || rank.view() ||
                 result.view() || wave.view());
    Frame();
    // The mediators drop their views at once; a frame later the manager no longer knows the window
    // either.
    EXPECT_EQ(UIManager::GetUI(ActivityHundredWaveInfoView::kAssetName), nullptr);
}

TEST_F(HundredTest, TheCampInfoBarCountsDownSurvivesASceneChangeWhileCountingAndAsksForItsCampsRanking) {
    auto& mediator = Mediator<ActivityHundredCampInfoMediator>();
    Feed({0xC7, 0x5D, 0x02});
    // Four seconds are left, few enough for the test to run the count-down out.
    Feed({0xC1, 0x5D, 0x02, 0x04, 0x0A, 0x14, 0x01, 0x03});
    ActivityHundredCampInfoView* view = Loaded(mediator);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->shadowScoreText->text, "10");
    EXPECT_EQ(view->windyScoreText->text, "20");
    EXPECT_EQ(view->waveText->text, "1 / 3");
    Seconds(1.0);
    EXPECT_EQ(view->leftTimeText->text, "00:03");
    // The plain hide is refused while time is left, and the same view must remain, not a newly
    // loaded one.
    NotifyFacade(N::HIDE_ACTIVITY_HUNDRED_CAMPINFO);
    ASSERT_EQ(mediator.view(), view) << "still counting";
    Click(view->rankInfoButton);
    // The request carries the camp, 2, as a four-byte integer.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x06, 0xC4, 0x5D, 0x02, 0x00, 0x00, 0x00}}));
    Seconds(4.0);
    // More than four seconds have now passed in all, so the time has to stop at zero and not go
    // negative.
    EXPECT_EQ(view->leftTime(), 0.0f);
    EXPECT_EQ(view->leftTimeText->text, "00:00");
    EXPECT_EQ(mediator.view(), view) << "the count-down closes nothing";
    // With the count-down at zero the same hide that was refused before now closes the bar.
    NotifyFacade(N::HIDE_ACTIVITY_HUNDRED_CAMPINFO);
    EXPECT_EQ(mediator.view(), nullptr);
    // A teleport's hide closes it whatever its count-down.
    Feed({0xC1, 0x5D, 0x02, 0x3C, 0x0A, 0x14, 0x01, 0x03});
    ASSERT_NE(Loaded(mediator), nullptr);
    NotifyFacade(N::HIDE_ACTIVITY_HUNDRED_CAMPINFO_1);
    EXPECT_EQ(mediator.view(), nullptr);
}

TEST_F(HundredTest, TheJoinCampBannerShowsItsCampAndClosesItself3sLater) {
    auto& mediator = Mediator<ActivityHundredJoinCampMediator>();
    struct Case {
        std::int32_t camp;
        const char* icon;
        const char* name;
    };
    // Camps 1 and 2 have their own pictures. Camp 3 has none, so both sprite names must be empty
    // and not left over from the round before.
    for (const Case& c :
         {Case{1, "shadow_icon", "shadow_camp"}, Case{2, "windy_icon", "windy_camp"}, Case{3, "", ""}}) {
        NotifyFacade(N::SHOW_ACTIVITY_HUNDRED_JOINCAMP, c.camp);
        ActivityHundredJoinCampView* view = Loaded(mediator);
        ASSERT_NE(view, nullptr) << c.camp;
        EXPECT_EQ(view->campIcon->sprite.name, c.icon);
        EXPECT_EQ(view->campName->sprite.name, c.name);
        // Cleared once the banner is open, so the one name heard below is the hide that the
        // banner's own timer raises.
        capture->ClearHeard();
        // The banner is still there 2.8 seconds on and gone after 3.2, which leaves a few frames
        // of room on either side of the 3 seconds.
        Seconds(2.8);
        EXPECT_NE(mediator.view(), nullptr);
        Seconds(0.4);
        EXPECT_EQ(mediator.view(), nullptr) << c.camp;
        EXPECT_EQ(Heard(), std::vector<std::string>{N::HIDE_ACTIVITY_HUNDRED_JOINCAMP});
        Frame();
    }
}

TEST_F(HundredTest, TheMonsterBarShowsBothSidesAndCountsDown) {
    auto& mediator = Mediator<ActivityHundredMonsterInfoMediator>();
    // 0x3C is 60 seconds. Then come the own wave 1, the other side's wave 2, 3 of 10 monsters for
    // the own side and 5 of 11 for the other. The totals differ so that swapped sides would show.
    Feed({0xC3, 0x5D, 0x3C, 0x01, 0x02, 0x03, 0x0A, 0x05, 0x0B});
    ActivityHundredMonsterInfoView* view = Loaded(mediator);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->myWaveText->text, "己方(第1波)");
    EXPECT_EQ(view->myMonsterNumText->text, "3/10");
    EXPECT_EQ(view->opppositeWaveText->text, "敌方(第2波)");
    EXPECT_EQ(view->oppositeMonsterNumText->text, "5/11");
    Seconds(2.0);
    EXPECT_EQ(view->leftTimeText->text, "00:58");
}

TEST_F(HundredTest, TheMatchBannerShowsOneSlotPerMemberWithNamesKeptLiteral) {
    auto& mediator = Mediator<ActivityHundredRaidMatchMediator>();
    // Two shadow members and no windy ones. The first name is "<b>", which would act as markup if
    // it were put into the text unchanged.
    Feed({0xC5, 0x5D, 0x02, 0x01, 0x03, 0x00, '<', 'b', '>', 0x02, 0x02, 0x00, 'c', 'd', 0x00, 0x0B, 0x0C});
    ActivityHundredRaidMatchView* view = Loaded(mediator);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->shadowHeadList[0].slot->ActiveSelf());
    EXPECT_TRUE(view->shadowHeadList[1].slot->ActiveSelf());
    // Slots beyond the number of members are switched off, and with no windy members even the
    // first windy slot is.
    EXPECT_FALSE(view->shadowHeadList[2].slot->ActiveSelf());
    EXPECT_FALSE(view->windyHeadList[0].slot->ActiveSelf());
    EXPECT_EQ(view->shadowHeadList[0].name->text.find('<'), std::string::npos)
        << view->shadowHeadList[0].name->text;
    EXPECT_EQ(view->shadowHeadList[1].name->text, "cd");
    Seconds(2.0);
    // Three seconds remain after two, so the banner counts from about five.
    EXPECT_EQ(view->leftTimeText->text, "00:03");
    // A refill keeps the count-down running.
    Feed({0xC5, 0x5D, 0x00, 0x01, 0x01, 0x02, 0x00, 'e', 'f', 0x0B, 0x0C});
    Frame();
    // The refill has no shadow members, so the slot used before must be switched off again and not
    // keep its old name.
    EXPECT_FALSE(view->shadowHeadList[0].slot->ActiveSelf());
    EXPECT_TRUE(view->windyHeadList[0].slot->ActiveSelf());
    // A count-down started anew would be back near five seconds.
    EXPECT_LT(view->leftTime(), 3.0f);
}

TEST_F(HundredTest, TheRankListShowsItsSlotsAndTheMarkerOfTheCamp) {
    auto& mediator = Mediator<ActivityHundredRankInfoMediator>();
    // Sets the proxy's wave to 2 of 3. The ranking record has no wave, so the "2/3" checked below
    // can only come from there.
    Feed({0xC1, 0x5D, 0x01, 0x1E, 0x0A, 0x14, 0x02, 0x03});
    struct Case {
        std::int32_t camp;
        glm::vec3 marker;
    };
    for (const Case& c : {Case{0, {}}, Case{1, {-160, -25, 0}}, Case{2, {160, -25, 0}}}) {
        // The camp is set on the proxy directly, since the record does not say which side the
        // player is on.
        raid().camp = c.camp;
        NotifyFacade(N::SHOW_ACTIVITY_HUNDRED_RANKINFO, Ranking(120, 90, 7, 2));
        ActivityHundredRankInfoView* view = Loaded(mediator);
        ASSERT_NE(view, nullptr);
        Frame();
        const glm::vec3 marker = view->campLight->GetGameObject().GetTransform().LocalPosition();
        // Camp 0 has no position of its own, so the marker only has to be at neither camp's place.
        if (c.camp == 0)
            EXPECT_TRUE(marker != glm::vec3(-160, -25, 0) && marker != glm::vec3(160, -25, 0))
                << "as laid out";
        else
            EXPECT_EQ(marker, c.marker) << c.camp;
        EXPECT_EQ(view->waveText->text, "2/3");
        EXPECT_EQ(view->shadowScoreText->text, "120");
        EXPECT_EQ(view->myScoreText->text, "7");
        const HundredRankSlots& ranks = view->ranks;
        // Seven shadow entries fill every slot, while two windy entries leave the windy slots from
        // index 2 on hidden. Names and scores are hidden together.
        for (std::size_t i = 0; i < HundredRankSlots::kSlots; ++i) {
            EXPECT_TRUE(Shown(ranks.shadowNameList[i])) << i;
            EXPECT_EQ(Shown(ranks.windyNameList[i]), i < 2) << i;
            EXPECT_EQ(Shown(ranks.windyScoreList[i]), i < 2) << i;
        }
        EXPECT_EQ(ranks.shadowNameList[4]->text, "影4");
        // Index 4 is the fifth entry, and 100 - 4 is 96.
        EXPECT_EQ(ranks.shadowScoreList[4]->text, "96");
        Click(view->closeButton);
        EXPECT_EQ(mediator.view(), nullptr);
        Frame();
    }
}

TEST_F(HundredTest, TheFinalResultIsWonOnATieForEitherCampAndLeavesCampZeroAsLaidOut) {
    auto& mediator = Mediator<ActivityHundredResultInfoMediator>();
    struct Case {
        std::int32_t camp;
        std::int32_t shadow, windy;
        const char* result;
        const char* shadowCamp;
        float marker;
    };
    // Equal scores win for both camps; losing takes a strictly lower score, 90 against 100, seen
    // once from each side. The shadow picture is lit for camp 1 and grey for camp 2 whatever the
    // outcome. Camp 0 gets no pictures and its marker stays at x = 0.
    const std::vector<Case> cases = {
        {1, 100, 100, "result_info_win", "result_camp_light", -160},
        {2, 100, 100, "result_info_win", "result_camp_grey", 160},
        {1, 90, 100, "result_info_lost", "result_camp_light", -160},
        {2, 100, 90, "result_info_lost", "result_camp_grey", 160},
        {0, 100, 90, "", "", 0},
    };
    for (const Case& c : cases) {
        raid().camp = c.camp;
        NotifyFacade(N::SHOW_ACTIVITY_HUNDRED_RESULTINFO,
                     Ranking(c.shadow, c.windy, 1, 1, "105490|2,105490|1"));
        ActivityHundredResultInfoView* view = Loaded(mediator);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->resultImg->sprite.name, c.result) << c.camp;
        EXPECT_EQ(view->shadowResultCamp->sprite.name, c.shadowCamp) << c.camp;
        EXPECT_EQ(view->campLight->GetGameObject().GetTransform().LocalPosition().x, c.marker) << c.camp;
        // Both awards name the same item and still get a cell each; they are not added together.
        EXPECT_EQ(view->awardList->GetGameObject().ChildCount(), 2u);
        Click(view->closeButton);
        EXPECT_EQ(mediator.view(), nullptr);
        Frame();
    }
}

TEST_F(HundredTest, TheWaveResultPutsTheOwnTimesOnTheOwnCampAndShowsAnUnclearedWave) {
    auto& mediator = Mediator<ActivityHundredWaveInfoMediator>();
    struct Case {
        std::int32_t camp;
        const char* shadowTime;
        const char* windyTime;
        const char* shadowWave;
        float marker;
    };
    // The record speaks of the own side and the other side, so the camp decides which column each
    // goes to. The own side is at wave 2 with time -1, the other at wave 1 with 65 seconds. For
    // camp 1 the shadow column shows 未完成 and 2/3; for camp 2 it shows 01:05 and 1/3. Camp 0 leaves
    // the columns empty.
    for (const Case& c : {Case{1, "未完成", "01:05", "2/3", 15}, Case{2, "01:05", "未完成", "1/3", 230},
                          Case{0, "", "", "", 0}}) {
        raid().camp = c.camp;
        // Of the award's pieces only "105490|2" makes a cell: "bad" is no item entry, 999 has no
        // row in the item table, and the closing comma leaves an empty piece.
        NotifyFacade(N::SHOW_ACTIVITY_HUNDRED_WAVEINFO,
                     ActivityHundredWaveInfoVO{0, 2, -1, 1, 65, 3, 120, "105490|2,bad,999|1,", 1});
        ActivityHundredWaveInfoView* view = Loaded(mediator);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->title->sprite.name, "win");
        EXPECT_EQ(view->title->sprite.atlas, "SpriteSheet/battle_field_ui_02");
        EXPECT_EQ(view->flag->sprite.name, "result_win");
        EXPECT_EQ(view->waveText->text, "第2关");
        EXPECT_EQ(view->shadowTimeText->text, c.shadowTime) << c.camp;
        EXPECT_EQ(view->windyTimeText->text, c.windyTime) << c.camp;
        EXPECT_EQ(view->shadowWaveText->text, c.shadowWave) << c.camp;
        EXPECT_EQ(view->campLight->GetGameObject().GetTransform().LocalPosition().x, c.marker) << c.camp;
        EXPECT_EQ(view->awardScoreText->text, "120");
        EXPECT_EQ(view->awardList->GetGameObject().ChildCount(), 1u) << "entries without an item add no cell";
        Click(view->closeButton);
        EXPECT_EQ(mediator.view(), nullptr);
        Frame();
    }
    // A failed wave hides its wave text.
    NotifyFacade(N::SHOW_ACTIVITY_HUNDRED_WAVEINFO, ActivityHundredWaveInfoVO{1, 2, 30, 2, 40, 3, 0, "", 0});
    ActivityHundredWaveInfoView* view = Loaded(mediator);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->title->sprite.name, "bai");
    EXPECT_EQ(view->flag->sprite.name, "result_lost");
    EXPECT_FALSE(view->waveText->GetGameObject().ActiveSelf());
    EXPECT_EQ(view->awardList->GetGameObject().ChildCount(), 0u);
}

}  // namespace
