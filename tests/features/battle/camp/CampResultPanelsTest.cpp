// The kill banners and the streak panel on the manual clock: one banner at a time, 2 s each, in
// arrival order; the player's own name never shows; the streak's number and title; the guild-war
// broadcasts and the finals' rule.

#include "core/seam/SeamOverride.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/battle/camp/result/MainCampFightResultMediator.h"
#include "host/anim/Animator.h"
#include "host/widgets/Graphic.h"
#include "hud/activity/PanelSeams.h"
#include "hud/guildwar/GuildBattleModel.h"
#include "tests/features/battle/camp/CampFixture.h"
#include "util/kit/KitLiteSeams.h"

namespace {

// Sends kill results, streaks and guild-war broadcasts as notifications and watches one mediator
// open, queue and close its two panels as the manual clock advances. Results that arrive while a
// banner is up wait in the mediator's queue, which Queued() counts without the one on show. The
// views come and go, so the helpers fetch them anew from the mediator at each call and answer an
// empty string when there is none.
class CampResultPanelsTest : public CampTest {
protected:
    void SetUp() override {
        CampTest::SetUp();
        mediator_ = &Mediator<MainCampFightResultMediator>();
    }
    void Result(std::int32_t type, const std::string& name) {
        NotifyFacade(N::OPEN_CAMPFIGHTRESULTPANEL, CampFightResultVO{type, name, 3, 1});
    }
    // The banner's text (empty while none is open).
    std::string Banner() {
        MainCampFightResultPanel* view = mediator_->resultView();
        return view ? view->m_TxtTitle->text : "";
    }
    // The number is read from the name of a child under the number root. The last child is taken,
    // so the newest number is returned even if an older one is still there.
    std::string Number() {
        MainCampkillcountPanel* view = mediator_->killCountView();
        if (!view || !view->m_GoNumRoot || view->m_GoNumRoot->ChildCount() == 0) return "";
        return view->m_GoNumRoot->GetChild(view->m_GoNumRoot->ChildCount() - 1).Name();
    }

    // Not owned here; fetched again for each test once the base fixture is set up.
    MainCampFightResultMediator* mediator_ = nullptr;
};

TEST_F(CampResultPanelsTest, ThreeResultsWithinTwoSecondsShowTwoSecondsApartInOrder) {
    Result(1, "甲");
    Seconds(0.5);
    // These two arrive half a second into the first banner and must wait rather than replace it.
    Result(2, "乙");
    Result(0, "丙");
    Frame();
    EXPECT_NE(Banner().find("甲"), std::string::npos);
    EXPECT_EQ(mediator_->resultView()->m_ImgBg->sprite.name, "main_blue_bgitem");
    EXPECT_EQ(mediator_->Queued(), 2u);
    Seconds(1.4);
    EXPECT_NE(Banner().find("甲"), std::string::npos) << "still the first at 1.9 s";
    // 0.5 + 1.4 + 0.3 = 2.2 s after the first result, so its 2 s are over and the second has taken
    // its place.
    Seconds(0.3);
    EXPECT_NE(Banner().find("乙"), std::string::npos);
    Seconds(1.8);
    EXPECT_NE(Banner().find("乙"), std::string::npos);
    Seconds(0.3);
    EXPECT_NE(Banner().find("丙"), std::string::npos);
    EXPECT_EQ(mediator_->resultView()->m_ImgBg->sprite.name, "main_red_bgitem");
    // About 6.5 s in all, past the 6 s that three banners need.
    Seconds(2.2);
    EXPECT_EQ(mediator_->resultView(), nullptr);
    EXPECT_EQ(mediator_->Queued(), 0u);
}

TEST_F(CampResultPanelsTest, TheOwnNameNeverShows) {
    Result(0, kSelfName);
    Seconds(0.2);
    EXPECT_EQ(mediator_->resultView(), nullptr);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(CampResultPanelsTest, InTheTrialDungeonEachKillCountsOnceWhenItArrivesAlsoWhenItWaits) {
    // The counting depends on the scene, so the seam reports the trial dungeon's id 1001.
    seams.Set(KitLiteSeams::Instance().currentSceneId, [] { return std::optional<std::int32_t>(1001); });
    Result(1, "甲");
    Result(1, "乙");
    Result(0, "丙");
    Result(2, "丁");
    // No time has passed yet: the first result may be on show, but the other three are counted
    // while still waiting. Type 1 raises the kill count and type 0 the death count.
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UI_QOVACTIVITY_PANEL_BATTLE_SELF_KILL_COUNT,
                                                 N::UI_QOVACTIVITY_PANEL_BATTLE_SELF_KILL_COUNT,
                                                 N::UI_QOVACTIVITY_PANEL_BATTLE_SELF_BE_KILL_COUNT}))
        << "type 2 counts as neither";
    // At 2 s each the fourth banner opens after about 6 s, so by now the queue is empty although
    // that banner's time is still running.
    Seconds(6.5);
    EXPECT_TRUE(Heard().empty()) << "the queued ones are not counted again";
    EXPECT_EQ(mediator_->Queued(), 0u);
}

TEST_F(CampResultPanelsTest, TheStreakDrawsItsNumberAndItsTitle) {
    struct Case {
        std::int32_t streak;
        const char* number;
        bool title;
        const char* sprite;
    };
    // A streak of 1 has a number but no title; 120 is drawn as 99 and takes the title sprite
    // ending in 8.
    const std::vector<Case> cases = {{1, "1", false, ""},
                                     {5, "5", true, "main_campkillcount_5"},
                                     {120, "99", true, "main_campkillcount_8"}};
    for (const Case& c : cases) {
        NotifyFacade(N::OPEN_CAMPKILLCOUNTPANEL, c.streak);
        Seconds(0.2);
        ASSERT_NE(mediator_->killCountView(), nullptr) << c.streak;
        MainCampkillcountPanel& view = *mediator_->killCountView();
        EXPECT_EQ(Number(), c.number) << c.streak;
        EXPECT_EQ(Shown(&view.m_ImgTitle->GetGameObject()), c.title) << c.streak;
        if (c.title) {
            EXPECT_EQ(view.m_ImgTitle->sprite.name, c.sprite);
            EXPECT_TRUE(view.m_AniContainer->IsTriggerSet("UpdateCount"));
            // Cleared by hand, so the next titled streak has to set the trigger itself to pass.
            view.m_AniContainer->ResetTrigger("UpdateCount");
        }
    }
    EXPECT_EQ(mediator_->killCountView()->m_GoNumRoot->ChildCount(), 1u) << "the old number goes";
    // Each streak restarts the 2.05 s.
    Seconds(1.8);
    // 2.0 s after the last streak but 2.4 s after the first: a timer that was not restarted would
    // have closed the panel by now.
    EXPECT_NE(mediator_->killCountView(), nullptr);
    Seconds(0.4);
    EXPECT_EQ(mediator_->killCountView(), nullptr);
}

TEST_F(CampResultPanelsTest, GuildWarBroadcastsWaitTheirTurnAndTheFinalsShowOnlyTheKillersOwn) {
    GuildBattleModel war;
    war.guildBattlePreKillInfoVo = GuildBattlePreKillInfoVo{1, 3, 2, "刀客", "剑客", 1, 1, 2, 1};
    // The broadcast notification has no body; the record is read from this model, which the test
    // owns and edits in place.
    seams.Set(PanelSeams::Instance().guildBattleModel, [&war] { return &war; });
    NotifyFacade(N::GANG_WARS_BATTLE_KILL_INFO);
    war.guildBattlePreKillInfoVo->playerName2 = "枪客";
    NotifyFacade(N::GANG_WARS_BATTLE_KILL_INFO);
    Seconds(0.2);
    EXPECT_TRUE(mediator_->isPlayGangWarsInfo);
    // The model already names 枪客, so the first broadcast has to keep the names it arrived with.
    EXPECT_NE(Banner().find("剑客"), std::string::npos);
    ASSERT_NE(mediator_->killCountView(), nullptr) << "the killer's streak";
    EXPECT_EQ(Number(), "2");
    Seconds(2.1);
    EXPECT_NE(Banner().find("枪客"), std::string::npos) << "the second broadcast after the first";

    // In the finals a broadcast in which the player is not the killer stays away.
    Seconds(2.5);
    // The finals flag lives in this proxy, so it is registered before the flag is set; the
    // broadcasts above ran without it.
    capture->RegisterProxy(std::make_unique<QOVActivityProxy>());
    QOVActivityProxy::Current()->isOpenGangWarsFinal = true;
    mediator_->GoOnGangWarsBattleKillInfo();
    NotifyFacade(N::GANG_WARS_BATTLE_KILL_INFO);
    Seconds(0.2);
    EXPECT_EQ(mediator_->resultView(), nullptr);
    // playerName1 is the killer. With the player's own name there, the same broadcast passes the
    // finals' rule.
    war.guildBattlePreKillInfoVo->playerName1 = kSelfName;
    NotifyFacade(N::GANG_WARS_BATTLE_KILL_INFO);
    Seconds(0.2);
    EXPECT_NE(mediator_->resultView(), nullptr);
}

}  // namespace
