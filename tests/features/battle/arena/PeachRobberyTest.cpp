// The peach garden's panel on the manual clock: its captions and count-down through the phases, the
// PK mode it asks for in each, the counts it shows, and what closing it does.

#include "BattleFixture.h"
#include "core/bus/Notify.h"
#include "features/battle/peach/PeachRobberyMediator.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"

namespace {

class PeachRobberyTest : public BattleTest {
protected:
    // The start second of the run in the fixture's table: peace to 60 s, preparation to 90 s, the
    // battle to 690 s.
    static constexpr std::int32_t kStart = 1000;

    void SetUp() override {
        BattleTest::SetUp();
        TweenEffectController::CreateKept();
        capture->RegisterMediator(std::make_unique<PeachRobberyMediator>());
        mediator = dynamic_cast<PeachRobberyMediator*>(capture->RetrieveMediator(PeachRobberyMediator::NAME));
        battle().reachRobberyStartTime = kStart;
    }
    // Opens the panel with the server clock `elapsed` seconds into the run.
    PeachRobberyView& Open(std::int32_t elapsed) {
        GameApp::serverSecond = kStart + elapsed;
        NotifyFacade(N::UI_PEACH_ROBBERY_OPEN);
        for (int i = 0; i < 10 && !mediator->view(); ++i) Frame();
        EXPECT_NE(mediator->view(), nullptr);
        return *mediator->view();
    }
    // One run of the clock with the server clock `elapsed` seconds into the run.
    void At(std::int32_t elapsed) {
        GameApp::serverSecond = kStart + elapsed;
        Seconds(1.0);
    }
    std::int32_t& PkMode() { return hero_->characterVo->pkMode; }
    static Bytes Pk(std::uint8_t mode) {
        return {0x00, 0x00, 0x00, 0x06, 0x56, 0x04, mode, 0x00, 0x00, 0x00};
    }

    PeachRobberyMediator* mediator = nullptr;
};

TEST_F(PeachRobberyTest, ThePhasesCaptionTheCountDownAndAskForTheirPkMode) {
    HeroIn(3110);
    PkMode() = 1;
    PeachRobberyView& view = Open(10);
    EXPECT_EQ(view.txtActivityName->text, "武林殇");
    EXPECT_EQ(view.txtLine->text, "1线");
    EXPECT_EQ(view.txtCDTime->text, "和平时间");
    EXPECT_EQ(view.txtCDTimeValue->text, "00:50");
    EXPECT_EQ(mediator->actState, PeachRobberyMediator::kPeace);
    const std::vector<host::Notification>& heard = capture->Heard();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().Name(), N::HIDE_SECOND_RAW);
    EXPECT_EQ(*heard.back().BodyAs<bool>(), true);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{Pk(0)})) << "peace while the hero fights";

    struct Step {
        std::int32_t elapsed;
        std::int32_t heroMode;
        const char* caption;
        const char* remaining;
        std::int32_t state;
        std::vector<Bytes> sent;
    };
    const std::vector<Step> steps = {
        {30, 0, "和平时间", "00:30", PeachRobberyMediator::kPeace, {}},
        {70, 0, "准备时间", "00:20", PeachRobberyMediator::kPrepare, {Pk(1)}},
        {89, 1, "准备时间", "00:01", PeachRobberyMediator::kPrepare, {}},
        {100, 0, "剩余时间", "09:50", PeachRobberyMediator::kBattle, {Pk(1)}},
        {700, 1, "剩余时间", "00:00", PeachRobberyMediator::kBattle, {}},
    };
    for (const Step& step : steps) {
        PkMode() = step.heroMode;
        At(step.elapsed);
        EXPECT_EQ(view.txtCDTime->text, step.caption) << step.elapsed;
        EXPECT_EQ(view.txtCDTimeValue->text, step.remaining) << step.elapsed;
        EXPECT_EQ(mediator->actState, step.state) << step.elapsed;
        EXPECT_EQ(Sent(), step.sent) << step.elapsed;
    }
    EXPECT_FALSE(view.btnTeam->GetGameObject().ActiveSelf());
    EXPECT_FALSE(view.btnRaiders->GetGameObject().ActiveSelf());
    EXPECT_TRUE(view.boxMonster->ActiveSelf());
    EXPECT_TRUE(view.boxChest->ActiveSelf());
}

TEST_F(PeachRobberyTest, AStartAheadOrASceneWithoutItsRowLeavesTheOpeningTexts) {
    HeroIn(3110);
    PeachRobberyView& view = Open(-20);
    At(-19);
    EXPECT_EQ(view.txtCDTime->text, "准备时间");
    EXPECT_EQ(view.txtCDTimeValue->text, "");
    // The clock keeps running: once the start has come the phase shows.
    At(5);
    EXPECT_EQ(view.txtCDTime->text, "和平时间");
    NotifyFacade(N::UI_PEACH_ROBBERY_CLOSE);
    HeroIn(1001);
    PeachRobberyView& other = Open(30);
    EXPECT_EQ(other.txtCDTime->text, "准备时间") << "a scene without its row";
    EXPECT_EQ(other.txtMonsterCount->text, "0");
}

TEST_F(PeachRobberyTest, TheCountsFollowTheServerAndClosingAsksForPeace) {
    HeroIn(3110);
    PkMode() = 0;
    PeachRobberyView& view = Open(10);
    ASSERT_TRUE(FeedMessage(table, {0x2E, 0x44, 0x0C, 0x03, 0x1B}));
    EXPECT_EQ(view.txtMonsterCount->text, "12");
    EXPECT_EQ(view.txtChestCount->text, "3");
    EXPECT_EQ(view.txtPlayerCount->text, "27");
    Sent();
    capture->ClearHeard();
    battle().reachRobberyJoinTime = 900;
    NotifyFacade(N::UI_PEACH_ROBBERY_CLOSE);
    EXPECT_EQ(mediator->view(), nullptr);
    EXPECT_EQ(mediator->actState, PeachRobberyMediator::kClosed);
    ASSERT_FALSE(capture->Heard().empty());
    EXPECT_EQ(*capture->Heard().back().BodyAs<bool>(), false);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{Pk(0)})) << "whatever the hero's mode";
    EXPECT_EQ(battle().reachRobberyJoinTime, 0);
    EXPECT_EQ(battle().reachRobberyStartTime, 0);
    // A closed panel stops its clock and a second close does nothing.
    Seconds(2.0);
    NotifyFacade(N::UI_PEACH_ROBBERY_CLOSE);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PeachRobberyTest, ReopeningRunsOneClockAndTheTeamButtonOpensTheTeamPlatform) {
    HeroIn(3110);
    PkMode() = 1;
    Open(10);
    NotifyFacade(N::UI_PEACH_ROBBERY_CLOSE);
    battle().reachRobberyStartTime = kStart;
    Open(10);
    Sent();
    // One request a second while the hero's mode differs, not two.
    for (std::int32_t s = 11; s <= 13; ++s) At(s);
    EXPECT_EQ(Sent().size(), 3u);
    capture->ClearHeard();
    mediator->onTeamClick();
    const std::vector<host::Notification>& heard = capture->Heard();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].Name(), N::OPEN_TEAMPLATPANEL);
    EXPECT_EQ(*heard[0].BodyAs<std::int32_t>(), 0);
}

}  // namespace
