// The guild lord's treasure boxes and result: the box panel's set-up from the kill time, its waves
// to the win window, the win window's awards and closing, and the lost fight's window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/clock/GameApp.h"
#include "core/records/ScenePo.h"
#include "features/guildwar/boss/GangBossResultMediator.h"
#include "features/guildwar/boss/GangLingZhu_BoxMediator.h"
#include "features/guildwar/boss/GangLingzhu_planmedaitor.h"
#include "features/items/widgets/ItemCellView.h"
#include "host/mvc/Mediator.h"
#include "tests/features/guildwar/GuildActivitiesFixture.h"
#include "world/scene/SceneController.h"

namespace {

// Plays the time after a guild lord's fight on a fixed clock: box waves, win window, leaving the
// scene, or the failure window. The tests set the kill time lord().sec in seconds, send a box
// count or a result, and step the engine. Panels are checked directly, and the Outcomes mediator
// records what the screens raise for others. Set-up needs the boss scene and the chosen boss row,
// both given in SetUp.
constexpr std::int64_t kNowMs = 1'780'000'000'000;
// 1,780,000,000 still fits a signed 32-bit integer, so the narrowing loses nothing.
constexpr std::int32_t kNowSeconds = static_cast<std::int32_t>(kNowMs / 1000);

// Hears what the box and result screens raise for others.
class Outcomes : public host::Mediator {
public:
    // Writes into the fixture's vector by reference, so that vector must outlive the mediator.
    explicit Outcomes(std::vector<std::string>& into) : host::Mediator("GangBossOutcomes"), into_(into) {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {NotificationConstant::GANGLINGZHU_PLANVIEW_HIDE, NotificationConstant::GANG_BOSS_WIN_VIEW,
                NotificationConstant::CHALLENGEFAILUREVIEW_OPEN, NotificationConstant::GANG_BOXVIEWHIDE};
    }
    void HandleNotification(const host::Notification& n) override { into_.push_back(n.Name()); }

private:
    std::vector<std::string>& into_;
};

class GangLingZhuBoxTest : public GuildActivitiesTest {
protected:
    void SetUp() override {
        GuildActivitiesTest::SetUp();
        // Twelve boxes a wave, 30 s apart, three waves. The x|1 pair in damageAward is malformed
        // on purpose, which leaves two good awards. The scenes differ in subType, and the boss
        // fight belongs to 1040.
        WriteTables(
            {{"GuildBoss",
              Records(R"(<R id="2" name="玄冰领主" award="9001|2,9002|1" damageAward="9003|1,x|1,9004|5" )"
                      R"(treasureNum="12" treasureInterval="30" treasureFreshNum="3"/>)")},
             {"Scene",
              Records(
                  R"(<R id="1030" name="帮会领地" subType="1"/><R id="1040" name="领主" subType="3"/>)")}});
        capture->RegisterMediator(std::make_unique<GangLingZhu_BoxMediator>());
        capture->RegisterMediator(std::make_unique<GangBossResultMediator>());
        capture->RegisterMediator(std::make_unique<Outcomes>(outcomes));
        role().guildId = 12;
        role().setName("侠客");
        lord().challengeGuildBossId = 2;
        GameApp::SetCurrentTime(kNowMs);
        Enter(1040);
    }
    void TearDown() override {
        SceneController::curScenePo.reset();
        GuildActivitiesTest::TearDown();
    }
    static void Enter(std::int32_t scene) {
        SceneController::curScenePo = *StaticDataManager::Instance().GetStaticData<ScenePo>(scene);
    }
    GangLingZhu_BoxMediator& boxes() {
        return *capture->RetrieveMediator<GangLingZhu_BoxMediator>(GangLingZhu_BoxMediator::NAME);
    }
    GangBossResultMediator& result() {
        return *capture->RetrieveMediator<GangBossResultMediator>(GangBossResultMediator::NAME);
    }
    void Count(std::int32_t n) {
        capture->SendNotification(N::GANG_BOXNUM_UPFATE, n);
        Frames();
    }
    // Plays the game on by whole seconds, four frames a second.
    void Seconds(int seconds) {
        // Steps of a quarter second let timers tick as they would in play, where one big jump
        // might skip some.
        for (int i = 0; i < seconds * 4; ++i) {
            clock_.Advance(0.25);
            engine_.Step();
        }
    }
    // Swapping empties the record, so each call returns what was raised since the last; a bare
    // call simply discards it.
    std::vector<std::string> Outcome() {
        std::vector<std::string> heard;
        heard.swap(outcomes);
        return heard;
    }
    // Children without an ItemCellView are passed over, so a layout object or template in the
    // parent does not count.
    static std::vector<ItemCellView*> Cells(host::GameObject& parent) {
        std::vector<ItemCellView*> cells;
        for (std::size_t i = 0; i < parent.ChildCount(); ++i)
            if (auto* cell = parent.GetChild(i).GetComponent<ItemCellView>()) cells.push_back(cell);
        return cells;
    }
    std::vector<std::string> outcomes;
};

TEST_F(GangLingZhuBoxTest, AFirstCountOfNoneIsIgnoredAndTwelveOpensThePanelAndClosesTheFightPanel) {
    // With 30 s waves, 45 s is one full wave and half of the next: wave 2, with 60 - 45 = 15 s to
    // go.
    lord().sec = kNowSeconds - 45;
    Count(0);
    EXPECT_EQ(boxes().mypanel(), nullptr);
    EXPECT_TRUE(Outcome().empty());
    Count(12);
    ASSERT_NE(boxes().mypanel(), nullptr);
    EXPECT_EQ(Outcome(), std::vector<std::string>{N::GANGLINGZHU_PLANVIEW_HIDE});
    // The server's first box count serves as the news of victory, so opening the panel sets both
    // flags.
    EXPECT_TRUE(lord().isEnd);
    EXPECT_TRUE(lord().IsSuccess);
    // 45 s after the kill: wave 2 of 3, 15 s to the next.
    GangLingzhu_BoxView& view = *boxes().mypanel();
    EXPECT_EQ(view.Text_bxbc->text, "第2/3波");
    EXPECT_EQ(view.Text_bxsysl->text, "12");
    EXPECT_EQ(view.Text_jlxybbx->text, "00:15");
    EXPECT_EQ(view.Text_lzmz->text, "玄冰领主");
    // Later counts only update the open panel.
    Count(7);
    EXPECT_EQ(view.Text_bxsysl->text, "7");
    EXPECT_TRUE(Outcome().empty());
}

TEST_F(GangLingZhuBoxTest, SetUpInTheKillSecondTheThreeWavesRunAboutNinetyOneSecondsToTheWinWindow) {
    lord().sec = kNowSeconds;
    Count(5);
    GangLingzhu_BoxView& view = *boxes().mypanel();
    EXPECT_EQ(view.Text_bxbc->text, "") << "no wave before the first tick";
    EXPECT_EQ(view.Text_jlxybbx->text, "00:30");
    Seconds(1);
    EXPECT_EQ(view.Text_bxbc->text, "第1/3波");
    // The count of 5 that opened the panel gives way to the table's 12 when the first wave begins.
    EXPECT_EQ(view.Text_bxsysl->text, "12");
    Seconds(30);
    EXPECT_EQ(view.Text_bxbc->text, "第2/3波");
    Seconds(30);
    EXPECT_EQ(view.Text_bxbc->text, "第3/3波");
    EXPECT_EQ(view.Text_bxffwb->text, "距离宝箱结束:");
    Outcome();
    // 1 + 30 + 30 + 28 makes 89 s, just short of three waves of 30 s. The next 3 s go past the end
    // at about 91 s.
    Seconds(28);
    EXPECT_TRUE(view.GetGameObject().ActiveSelf()) << "still open at 89 s";
    EXPECT_TRUE(Outcome().empty());
    Seconds(3);
    // The panel is hidden and not destroyed, so view is still valid for the checks below.
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
    EXPECT_EQ(view.Text_bxffwb->text, "宝箱已发放完毕");
    EXPECT_FALSE(view.Text_jlxybbx->GetGameObject().ActiveSelf());
    EXPECT_EQ(Outcome(), std::vector<std::string>{N::GANG_BOSS_WIN_VIEW});
    EXPECT_NE(result().mypanel(), nullptr) << "the win window opened";
}

TEST_F(GangLingZhuBoxTest, TheWinWindowShowsTheDamageAwardsOnlyToTheThreeBest) {
    struct Case {
        std::int32_t rank;
        bool hint;
        std::size_t damageCells;
    };
    // Rank 4 is just outside the best three and sees the hint instead of awards. Rank 2 sees cells
    // for 9003 and 9004.
    for (const Case c : {Case{4, true, 0}, Case{2, false, 2}}) {
        // The result opens the failure window instead when this flag is false.
        lord().IsSuccess = true;
        // The pair is the fight's length and the player's rank; 75 s is shown as 1分15秒.
        capture->SendNotification(N::GANG_BOSS_RESULT, std::array<std::int32_t, 2>{75, c.rank});
        capture->SendNotification(N::GANG_BOSS_WIN_VIEW);
        Frames();
        ASSERT_NE(result().mypanel(), nullptr);
        GangLingzhu_PanelWinView& view = *result().mypanel();
        EXPECT_EQ(view.Text_name->text, "恭喜侠客挑战成功!奖励已发放至帮会宝阁！");
        EXPECT_EQ(view.time->text, "1分15秒");
        EXPECT_EQ(view.Text_grshpm->text, std::to_string(c.rank));
        EXPECT_EQ(view.text_tips->GetGameObject().ActiveSelf(), c.hint) << c.rank;
        const std::vector<ItemCellView*> awards = Cells(*view.awardPerent);
        ASSERT_EQ(awards.size(), 2u);
        EXPECT_EQ(awards[0]->imgItemIcon->sprite.name, "9001_big");
        EXPECT_EQ(awards[0]->GetGameObject().GetTransform().LocalScale(), glm::vec3(1, 1, 1));
        const std::vector<ItemCellView*> damage = Cells(*view.damageAward);
        ASSERT_EQ(damage.size(), c.damageCells) << "the bad pair x|1 is left out";
        for (ItemCellView* cell : damage)
            EXPECT_EQ(cell->GetGameObject().GetTransform().LocalScale(), glm::vec3(0.55f, 0.55f, 1));
        // Closes the window so that the next rank gets a new one, then drops any leave request
        // this caused.
        result().HideViewUI();
        Frames();
        Sent(17211, 17211);
    }
}

TEST_F(GangLingZhuBoxTest, TheWinWindowClosesAfterFifteenSecondsAndLeavesTheSceneOnce) {
    lord().IsSuccess = true;
    capture->SendNotification(N::GANG_BOSS_RESULT, std::array<std::int32_t, 2>{75, 1});
    capture->SendNotification(N::GANG_BOSS_WIN_VIEW);
    Frames();
    ASSERT_NE(result().mypanel(), nullptr);
    Outcome();
    // Checked at 14 s and 16 s, one second either side of the limit, so small timing shifts do not
    // matter.
    Seconds(14);
    EXPECT_NE(result().mypanel(), nullptr);
    Seconds(2);
    EXPECT_EQ(result().mypanel(), nullptr);
    EXPECT_EQ(Outcome(), std::vector<std::string>{N::GANG_BOXVIEWHIDE});
    // Runs on past the closing, so a timer that kept firing would show up as a second leave frame.
    Seconds(3);
    EXPECT_EQ(Sent(17211, 17211), (std::vector<Bytes>{{0, 0, 0, 2, 0x3B, 0x43}}));
}

TEST_F(GangLingZhuBoxTest, OutsideTheBossSceneResultsAndBoxesAreIgnoredALossInItOpensTheFailedWindow) {
    capture->RegisterMediator(std::make_unique<GangLingzhu_planmedaitor>());
    // Scene 1030 is guild ground but has the wrong subType, so both the result and the box count
    // are ignored there.
    Enter(1030);
    lord().IsSuccess = false;
    capture->SendNotification(N::GANG_BOSS_RESULT, std::array<std::int32_t, 2>{75, 1});
    Count(12);
    EXPECT_EQ(boxes().mypanel(), nullptr);
    EXPECT_TRUE(Outcome().empty());
    Enter(1040);
    capture->SendNotification(N::GANG_CHALLENGEVIEW);
    Frames();
    auto* fight = capture->RetrieveMediator<GangLingzhu_planmedaitor>(GangLingzhu_planmedaitor::NAME);
    ASSERT_NE(fight->mypanel(), nullptr);
    // Discards whatever opening the fight panel raised, leaving the two effects of the loss.
    Outcome();
    capture->SendNotification(N::GANG_BOSS_RESULT, std::array<std::int32_t, 2>{75, 1});
    Frames();
    EXPECT_EQ(Outcome(),
              (std::vector<std::string>{N::CHALLENGEFAILUREVIEW_OPEN, N::GANGLINGZHU_PLANVIEW_HIDE}));
    // The fight panel goes because its mediator hears the hide notification raised by the result.
    EXPECT_EQ(fight->mypanel(), nullptr);
}

TEST_F(GangLingZhuBoxTest, ASecondFightAfterTheActivityOpensAgainSetsTheKeptPanelUpAfresh) {
    lord().sec = kNowSeconds - 45;
    Count(12);
    ASSERT_NE(boxes().mypanel(), nullptr);
    // Hiding keeps the panel object, so whether it is set up again cannot depend on the panel
    // being null.
    capture->SendNotification(N::GANG_BOXVIEWHIDE);
    EXPECT_FALSE(boxes().mypanel()->GetGameObject().ActiveSelf());
    Count(9);
    EXPECT_FALSE(boxes().mypanel()->GetGameObject().ActiveSelf()) << "the same fight only counts";
    // Marks a new activity; without it the next count would only update the hidden panel, as the 9
    // did.
    lord().OnActivityOpened();
    // 75 s holds two full waves of 30 s, so the panel has to come up in wave 3.
    lord().sec = kNowSeconds - 75;
    Outcome();
    Count(6);
    GangLingzhu_BoxView& view = *boxes().mypanel();
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
    EXPECT_EQ(view.Text_bxbc->text, "第3/3波");
    EXPECT_EQ(view.Text_bxsysl->text, "6");
    EXPECT_EQ(Outcome(), std::vector<std::string>{N::GANGLINGZHU_PLANVIEW_HIDE});
}

}  // namespace
