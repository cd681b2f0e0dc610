// The welfare model: the tab list, the red points, the online-time states and the fund and bowl
// rules, driven through their operations and the decoders' literal bytes.

#include <gtest/gtest.h>

#include <algorithm>

#include "host/prefs/Prefs.h"

#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/welfare/WelfareProxy.h"
#include "tests/features/welfare/WelfareModelFixture.h"
#include "world/scene/SceneController.h"

namespace {

using welfare_test::N;
using welfare_test::WelfareModelTest;
using State = OnlineAwardState;

// BtnStateList holds one entry per tab, indexed by tab number, 1 for shown and 0 for hidden. The
// flags and the closed systems are set before the list is laid out, because the layout reads them
// at that moment.
TEST_F(WelfareModelTest, TheTabListFollowsEachFlagAndTheSystemsInTabOrder) {
    welfare->IsSevenDayOpen = 0;
    closed = {WelfareProxy::kLoginRewardSystem};
    welfare->initData(0);
    // Entry 0 is off because IsSevenDayOpen was cleared, and entry 7 because the login reward
    // system is listed as closed.
    EXPECT_EQ(welfare->BtnStateList, (std::vector<std::int32_t>{0, 1, 1, 0, 0, 0, 1, 0}));
    // The window falls back to the first shown tab; the model still asks for tab 0.
    EXPECT_EQ(Heard(), (std::vector<std::pair<std::string, std::int64_t>>{{N::SHOW_FULI_VIEW, 0},
                                                                          {N::WELFAREREADPOINT, -1}}));

    welfare->IsSevenDayOpen = 1;
    welfare->IsOPenAwardFind = 1;
    welfare->ShowView(5);
    welfare->IsShowOnLineAward = 1;
    closed.clear();
    // The flags changed above do not touch the list by themselves; this call lays it out again
    // from their present values.
    welfare->IsShowOtherWelfareBtn();
    EXPECT_EQ(welfare->BtnStateList, (std::vector<std::int32_t>{1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(welfare->GroupId, 5);
    EXPECT_TRUE(Heard().empty()) << "laying out the tabs raises nothing";

    // Every fund box and the seventh bowl day taken: both tabs leave, whatever their systems say.
    welfare->responseFundInfos(true, std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7});
    // The arguments are bought, same-day and the ids taken. Ids 101 to 107 are the seven bowl
    // days, so nothing is left to take on either tab.
    welfare->responseLoginRewardInfo(true, true,
                                     std::vector<std::int32_t>{101, 102, 103, 104, 105, 106, 107});
    welfare->IsShowOtherWelfareBtn();
    EXPECT_EQ(welfare->BtnStateList[6], 0);
    EXPECT_EQ(welfare->BtnStateList[7], 0);
}

// The cases run against one model, so each builds on the points left by those before it and their
// order matters. After {1, 1} and {5, 1}, clearing tab 5 leaves the dot on because tab 1 still
// holds 1; it goes off only with the last case. A value of 2 is stored but does not light the dot.
TEST_F(WelfareModelTest, TheHudDotIsOnOnlyWhileSomeTabHoldsTheValueOne) {
    struct Case {
        std::int32_t id, state, hud;
    } cases[] = {{1, 1, 1}, {1, 2, 0}, {3, 0, 0}, {5, 1, 1}, {1, 1, 1}, {5, 0, 1}, {1, 0, 0}};
    for (const Case& c : cases) {
        welfare->setReadPoint(c.id, c.state);
        // Heard() hands over the notifications since its previous call and forgets them, so the
        // two expected here belong to this one setReadPoint.
        const auto heard = Heard();
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_EQ(heard[0], (std::pair<std::string, std::int64_t>{N::WELFARE_RED_POINT, c.hud}))
            << "tab " << c.id << " set to " << c.state;
        EXPECT_EQ(heard[1].first, N::WELFAREREADPOINT);
        EXPECT_EQ(welfare->DicTabRedPoint.at(c.id), c.state);
    }
}

// The thresholds are 600, 1800 and 3600 seconds, and a threshold counts as met when the time
// equals it: 599 earns nothing, 600 earns the first. The received text lists taken indexes, not
// times. In "0,x,,7,1" the letter, the empty piece and the index 7, which has no threshold, are
// skipped, leaving 0 and 1 taken.
TEST_F(WelfareModelTest, OnlineStatesFollowTheTimeAndTheTakenIndexes) {
    struct Case {
        std::int64_t time;
        std::string received;
        std::vector<State> states;
        // The field reached is the next threshold still ahead, so 1900 gives 3600, and 0 once the
        // last is passed. The red point is 1 when at least one state is CanReceived.
        std::int32_t reached, redPoint;
    } cases[] = {
        {599, "", {State::UnReceived, State::UnReceived, State::UnReceived}, 600, 0},
        {600, "", {State::CanReceived, State::UnReceived, State::UnReceived}, 1800, 1},
        {1900, "0", {State::Received, State::CanReceived, State::UnReceived}, 3600, 1},
        {4000, "", {State::CanReceived, State::CanReceived, State::CanReceived}, 0, 1},
        {4000, "0,x,,7,1", {State::Received, State::Received, State::CanReceived}, 0, 1},
    };
    for (const Case& c : cases) {
        // The taken indexes must be in place before refreshView, which works out the states from
        // them and the time together.
        welfare->onLineAward = c.received;
        welfare->refreshView(c.time);
        EXPECT_EQ(welfare->onlineAwardState, c.states) << c.time << " \"" << c.received << "\"";
        EXPECT_EQ(welfare->reached, c.reached) << c.time;
        EXPECT_EQ(welfare->DicTabRedPoint.at(5), c.redPoint) << c.time;
        const auto heard = Heard();
        ASSERT_FALSE(heard.empty());
        // Other notifications may come first; what is fixed is that the view refresh comes last
        // and carries the time.
        EXPECT_EQ(heard.back(), (std::pair<std::string, std::int64_t>{N::ShowOrRefreshView, c.time}));
    }
}

TEST_F(WelfareModelTest, A29002NamingEveryThresholdClosesTheOnlineTab) {
    // show 1, time 100, received "0,1,2"
    Feed({0x4A, 0x71, 0x01, 0x64, 0, 0, 0, 0, 0, 0, 0, 0x05, 0x00, '0', ',', '1', ',', '2'});
    EXPECT_EQ(welfare->IsShowOnLineAward, 0);
    EXPECT_EQ(Names(), std::vector<std::string>{N::CLOASEONLINEVIEW});

    // show 0: nothing more is read, the tab closes.
    welfare->IsShowOnLineAward = 1;
    Feed({0x4A, 0x71, 0x00});
    EXPECT_EQ(welfare->IsShowOnLineAward, 0);
    EXPECT_EQ(Names(), std::vector<std::string>{N::CLOASEONLINEVIEW});

    // 29003 gives the reward of a threshold; the others keep parameter 353's.
    Feed({0x4B, 0x71, 0x01, 0x00, 0x88, 0x0E, 0x05, 0x00, '9', '9', '|', '1', '0'});
    EXPECT_EQ(welfare->OnlineRewardAt(0), "100002|1000");
    EXPECT_EQ(welfare->OnlineRewardAt(1), "99|10");
    EXPECT_EQ(welfare->OnlineRewardAt(2), "100003|30");
    EXPECT_EQ(welfare->OnlineRewardAt(3), "");

    welfare->onLineAward = "";
    // At 100 seconds with nothing taken, all three states start as UnReceived. ChangeState then
    // marks the entry of the given threshold without comparing it with the time.
    welfare->AddOnLineState(100);
    welfare->ChangeState(1800);
    EXPECT_EQ(welfare->onlineAwardState,
              (std::vector<State>{State::UnReceived, State::CanReceived, State::UnReceived}));
    welfare->ChangeState(7);  // no such threshold: the first
    EXPECT_EQ(welfare->onlineAwardState[0], State::CanReceived);
}

TEST_F(WelfareModelTest, TheFundTurnsBoughtOnceItsRowsExistAndCountsItsTakes) {
    // Not bought on the first report: the rows are built, nothing is raised.
    Feed({0x60, 0x3B, 0x01, 0x00});
    ASSERT_TRUE(welfare->listFunds);
    EXPECT_EQ(welfare->listFunds->size(), 7u);
    EXPECT_FALSE(welfare->levelFundActive);
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(welfare->getLevelFundVO(1)->getState(), 0);

    // Bought with row 1 taken: the purchase is announced after the take.
    Feed({0x60, 0x3B, 0x01, 0x01, 0x03, 0x00, '1', ',', 'z'});
    EXPECT_TRUE(welfare->levelFundActive);
    EXPECT_EQ(Heard(), (std::vector<std::pair<std::string, std::int64_t>>{{N::TAKE_LEVEL_FUND_REWARD, 1},
                                                                          {N::WELFARE_RED_POINT, 1},
                                                                          {N::WELFAREREADPOINT, -1},
                                                                          {N::ACTIVE_FUND_SUCCESS, -1}}));
    // Fund row states run 0 not bought, 1 level too low, 2 ready to take, 3 taken.
    EXPECT_EQ(welfare->getLevelFundVO(1)->getState(), 3);
    EXPECT_EQ(welfare->getLevelFundVO(2)->getState(), 2);
    EXPECT_EQ(welfare->getLevelFundVO(3)->getState(), 1) << "level 30 over the role's 25";

    // Row 1 is refused as taken and row 3 for its level, while id 99 has no row and ends without a
    // tip, hence two tips for three calls.
    welfare->requestTakeFund(1);
    welfare->requestTakeFund(3);
    welfare->requestTakeFund(99);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"该基金已领取", "条件未达成"}));

    // The last take closes the window.
    RoleInfoProxy::Current()->roleBaseInfo().level = 80;
    // Row 1 is already taken, so these six replies complete the seven. The close must appear once
    // and last, which shows that the earlier takes did not raise it.
    for (std::uint8_t id = 2; id <= 7; ++id) Feed({0x61, 0x3B, id});
    EXPECT_TRUE(welfare->isAllFunTaked());
    const auto names = Names();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), N::CLOSE_FULI_VIEW);
    EXPECT_EQ(std::count(names.begin(), names.end(), N::CLOSE_FULI_VIEW), 1);
}

TEST_F(WelfareModelTest, TheBowlBoughtAfterANotBoughtReportRaisesItsActivation) {
    Feed({0x60, 0x3B, 0x02, 0x00});
    ASSERT_TRUE(welfare->listLoginRewards);
    EXPECT_TRUE(welfare->sameDay) << "a not-bought report stores the same-day flag";
    EXPECT_TRUE(Heard().empty());

    // Bought, nothing taken, today's day open.
    Feed({0x60, 0x3B, 0x02, 0x01, 0x00, 0x00, 0x00});
    EXPECT_TRUE(welfare->loginRewardActive);
    EXPECT_FALSE(welfare->sameDay);
    const auto names = Names();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), N::ACTIVE_LOGIN_REWARD);
    EXPECT_EQ(welfare->getLatestLoginReward(), 101);
    // Bowl days number their states differently from fund rows: here 1 is ready to take and 2 is
    // still waiting.
    EXPECT_EQ(welfare->getLoginRewardVO(101)->getState(), 1);
    EXPECT_EQ(welfare->getLoginRewardVO(102)->getState(), 2);

    // A second bought report is no purchase.
    Feed({0x60, 0x3B, 0x02, 0x01, 0x00, 0x00, 0x00});
    const auto again = Names();
    EXPECT_EQ(std::count(again.begin(), again.end(), N::ACTIVE_LOGIN_REWARD), 0);
}

// The activation needs a change from not bought to bought seen within one login. Here no earlier
// report built the days, so a bowl bought long ago is not announced again.
TEST_F(WelfareModelTest, TheFirstBoughtReportAfterLoginBuildsTheDaysAndRaisesNothing) {
    Feed({0x60, 0x3B, 0x02, 0x01, 0x03, 0x00, '1', '0', '1', 0x01});
    EXPECT_TRUE(welfare->loginRewardActive);
    EXPECT_TRUE(welfare->getLoginRewardVO(101)->taked);
    EXPECT_EQ(welfare->getLoginRewardVO(102)->getState(), 2) << "today's taken: no day is today's";
    for (const std::string& name : Names()) EXPECT_NE(name, N::ACTIVE_LOGIN_REWARD);
}

TEST_F(WelfareModelTest, BowlTakesAreCheckedInOrderAndTheLastDayClosesTheWindow) {
    // The refusals come in this order: not bought, already taken, an earlier day still open, then
    // today's take already used. Day 102 passes them all and gives no tip.
    welfare->requestTakeLoginReward(101);
    welfare->responseLoginRewardInfo(true, false, std::vector<std::int32_t>{101});
    welfare->requestTakeLoginReward(101);
    welfare->requestTakeLoginReward(103);
    welfare->requestTakeLoginReward(102);  // sent
    Feed({0x61, 0x3B, 0x66});              // 15201 day 102
    EXPECT_TRUE(welfare->sameDay);
    welfare->requestTakeLoginReward(103);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"聚宝盆还未激活", "奖励已领取", "需要先领取前面的奖励",
                                                "请明日再来领取"}));
    EXPECT_TRUE(welfare->getLoginRewardVO(102)->taked);
    EXPECT_FALSE(welfare->getLoginRewardVO(102)->isToday);

    // A new report with the same-day flag off lets the last day be taken.
    welfare->responseLoginRewardInfo(true, false, std::vector<std::int32_t>{101, 102, 103, 104, 105, 106});
    Heard();
    Feed({0x61, 0x3B, 0x6B});  // day 107
    EXPECT_TRUE(welfare->isAllLoginRewardTake());
    EXPECT_EQ(Names().back(), N::CLOSE_FULI_VIEW);
    // Day 107 is itself taken, yet the tip says the whole bowl is finished, so that check comes
    // before the one for a single day.
    welfare->requestTakeLoginReward(107);
    EXPECT_EQ(Tips().back(), "聚宝盆已领完");

    // A row of another kind, or none: nothing changes.
    Heard();
    Feed({0x61, 0x3B, 0x63});
    EXPECT_TRUE(Heard().empty());
}

TEST_F(WelfareModelTest, SixBowlDaysNeverCountAsAllTaken) {
    // The shorter table must be written before the response, which builds the days from it.
    WriteTables({{"MutualFund", Records(welfare_test::FundRows(6))}});
    welfare->responseLoginRewardInfo(true, false, std::vector<std::int32_t>{101, 102, 103, 104, 105, 106});
    // With no day left to take the latest id is 0, but completion also requires the seventh day,
    // so the tab stays.
    EXPECT_EQ(welfare->getLatestLoginReward(), 0);
    EXPECT_FALSE(welfare->isAllLoginRewardTake());
    welfare->IsShowOtherWelfareBtn();
    EXPECT_EQ(welfare->BtnStateList[7], 1);
}

TEST_F(WelfareModelTest, TheBowlRedPointShowsUntilViewedThenWhileADayWaits) {
    EXPECT_TRUE(welfare->isLoginRewardRedPointShow()) << "never viewed";
    welfare->saveLoginRewawrdViewed();
    EXPECT_EQ(host::Prefs::GetInt("4242_LoginReward"), 1);
    EXPECT_FALSE(welfare->isLoginRewardRedPointShow());
    // Bought with nothing taken, a day is ready, which brings the point back although the view
    // mark is saved.
    welfare->responseLoginRewardInfo(true, false, std::vector<std::int32_t>{});
    EXPECT_TRUE(welfare->isLoginRewardRedPointShow());
    closed = {WelfareProxy::kLoginRewardSystem};
    welfare->saveLoginRewawrdViewed();
    EXPECT_EQ(welfare->DicTabRedPoint.at(7), 0) << "a closed system shows no point";
}

TEST_F(WelfareModelTest, TheRefreshWaitsForTheSceneAndFillsTheModelsOwnPoints) {
    SceneController::loadingFinished = false;
    welfare->Request();
    EXPECT_TRUE(Heard().empty());

    SceneController::loadingFinished = true;
    welfare->IsHaveWelfare = 1;
    // A bought fund with no takes has a row ready at the role's level, which gives tab 6 its
    // point; tab 7 has one because the bowl was never viewed.
    welfare->responseFundInfos(true, std::vector<std::int32_t>{});
    Heard();
    welfare->Request();
    EXPECT_EQ(welfare->DicTabRedPoint,
              (std::map<std::int32_t, std::int32_t>{{4, 1}, {5, 0}, {6, 1}, {7, 1}}));
    // The flag is static and outlives this test, so it is put back for the tests that follow.
    SceneController::loadingFinished = false;
}

TEST_F(WelfareModelTest, TheResetForgetsTheLoginsDataAndKeepsTheOffers) {
    welfare->ShowView(5);
    welfare->IsShowOnLineAward = 1;
    welfare->IsSevenDayOpen = 0;
    welfare->responseFundInfos(true, std::vector<std::int32_t>{1});
    welfare->responseLoginRewardInfo(true, true, std::vector<std::int32_t>{101});
    welfare->initData(0);
    welfare->Reset();
    EXPECT_TRUE(welfare->BtnStateList.empty());
    EXPECT_TRUE(welfare->DicTabRedPoint.empty());
    EXPECT_FALSE(welfare->listFunds);
    EXPECT_FALSE(welfare->listLoginRewards);
    EXPECT_FALSE(welfare->levelFundActive || welfare->loginRewardActive || welfare->sameDay);
    // IsSevenDayOpen goes back to 1 instead of keeping the 0 set above, whereas IsShowOnLineAward
    // keeps the value it was given.
    EXPECT_EQ(welfare->IsSevenDayOpen, 1);
    EXPECT_EQ(welfare->IsHaveWelfare, 1);
    EXPECT_EQ(welfare->IsShowOnLineAward, 1);
}

}  // namespace
