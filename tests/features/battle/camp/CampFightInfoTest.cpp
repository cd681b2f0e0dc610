// The camp fight info panel and the stronghold bar as the HUD hands them over: the rank bar (a
// need of 0 fills it), the held strongholds, the capture tips, the bar's placement by the hero's
// stronghold, the panel's faces and clicks, and the two sides of a camp fight result.

#include <any>
#include <string>
#include <vector>

#include "features/battle/camp/fight/CampFightInfoMediator.h"
#include "features/quests/model/CampFightResultVO.h"
#include "host/log/UserLines.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Selectable.h"
#include "tests/features/battle/camp/CampFixture.h"
#include "util/kit/KitLite.h"

namespace {

// The two HUD objects start hidden and reach the mediator only through HandOver. Rank values are
// written straight into the camp record and announced by a notification, while stronghold scores
// are fed as message 18428. The counts and the bar's placement refresh on a frame period, so a
// test runs ToFrame before it reads them.
class CampFightInfoTest : public CampTest {
protected:
    void SetUp() override {
        CampTest::SetUp();
        host::GameObject& hud = host::GameObject::Create("MainUIPrefab");
        panelObject_ = &host::GameObject::Create("CampFightInfo", &hud);
        barObject_ = &host::GameObject::Create("CampPVPBar", &hud);
        // Both wait hidden in the HUD's layout.
        panelObject_->SetActive(false);
        barObject_->SetActive(false);
        mediator_ = &Mediator<CampFightInfoMediator>();
    }
    // The HUD's hand-over, as MainUIViewMediator makes it.
    void HandOver() {
        // The mediator is given handles to the two components, which GetOrAddComponent makes on
        // the first hand-over. The frame at the end lets them run once before a test looks at
        // them.
        NotifyFacade(
            N::OPEN_CAMPFIGHTINFO_PANEL,
            host::Handle<CampFightInfoPanel>(&panelObject_->GetOrAddComponent<CampFightInfoPanel>()));
        NotifyFacade(N::INIT_CAMPPVPBAR,
                     host::Handle<CampPVPBar>(&barObject_->GetOrAddComponent<CampPVPBar>()));
        Frame();
    }
    // Both accessors dereference what the mediator holds, so HandOver has to come first.
    CampFightInfoPanel& panel() { return *mediator_->panelView(); }
    CampPVPBar& bar() { return *mediator_->bar(); }
    // The six bytes are the progress of strongholds 1 to 3, then their owners. In {0, 100, 50, 1,
    // 2, 0} camp 1 owns the first, camp 2 the second and nobody the third.
    void Scores(std::vector<std::uint8_t> six) { Feed(18428, std::move(six)); }
    // Runs to the next frame count divisible by `period`, and the frame after.
    void ToFrame(long long period) {
        // The loop runs period + 1 frames because the starting count is unknown. With a period of
        // 10 and a count of 10, frames 11 to 21 run, which takes in 20 and the one after it; one
        // frame fewer would stop on 20 itself.
        for (int i = 0; i <= period; ++i) Frame();
    }

    host::GameObject* panelObject_ = nullptr;
    host::GameObject* barObject_ = nullptr;
    CampFightInfoMediator* mediator_ = nullptr;
};

// The sprite numbers run opposite to the camps: camp 1 wears camp_name_bg2 and camp 2
// camp_name_bg1. The rank's title is its table name without the separator, so 小有名气|一段 reads
// 小有名气一段.
TEST_F(CampFightInfoTest, TheHandedOverPanelHidesAndShowsTheRankWithItsBar) {
    role().camp = 1;
    HandOver();
    EXPECT_FALSE(panelObject_->ActiveSelf());
    EXPECT_EQ(panel().m_GoContainer->sprite.name, "camp_name_bg2");
    EXPECT_TRUE(panel().m_TxtName->text.empty());

    // Rank 0 has no row: the panel is shown and left as it was.
    NotifyFacade(N::SET_CAMPFIGHTINFOPANEL_VIS, true);
    EXPECT_TRUE(panelObject_->ActiveSelf());
    EXPECT_TRUE(panel().m_TxtName->text.empty());

    struct Case {
        std::int32_t grade, exp;
        const char* title;
        float fill;
    };
    // The fill is the experience over the rank's need: 50 of 100 gives 0.5 and 800 of 800 gives 1.
    // Rank 1 needs 0, where a plain division would give NaN for 0/0 and infinity for 30/0.
    const std::vector<Case> cases = {{2, 50, "小有名气一段", 0.5f},
                                     {108, 800, "一代宗师八段", 1.0f},
                                     // A rank whose need is 0 shows a full bar, never a NaN.
                                     {1, 0, "初出茅庐", 1.0f},
                                     {1, 30, "初出茅庐", 1.0f}};
    for (const Case& c : cases) {
        vo().m_grade = c.grade;
        vo().m_exp = c.exp;
        // Writing the record tells nobody; this notification is what makes the panel read it
        // again.
        NotifyFacade(N::UPDATA_CAMPFIGHTINFO);
        EXPECT_EQ(panel().m_TxtName->text, c.title);
        EXPECT_FLOAT_EQ(panel().m_ImgBarAsset->fillAmount, c.fill) << c.grade << " " << c.exp;
    }

    role().camp = 2;
    NotifyFacade(N::CHANGE_CAMP);
    EXPECT_EQ(panel().m_GoContainer->sprite.name, "camp_name_bg1");
}

// Owner 1 counts for the blue text and owner 2 for the red one; a stronghold with owner 0 counts
// for neither, so the first scores give 1 and 1. The texts change on a periodic frame and not when
// the message arrives, hence ToFrame after each feed.
TEST_F(CampFightInfoTest, TheHeldStrongholdsCountTheOwnersEveryTenthFrame) {
    Scores({0, 100, 50, 1, 2, 0});
    HandOver();
    NotifyFacade(N::SET_CAMPFIGHTINFOPANEL_VIS, true);
    ToFrame(CampFightInfoPanel::kPeriodFrames);
    EXPECT_EQ(panel().m_TxtCtrlCampBlue->text, "已控制 1")
        << "stored before the hand-over, read all the same";
    EXPECT_EQ(panel().m_TxtCtrlCampRed->text, "已控制 1");
    Scores({100, 100, 100, 1, 1, 1});
    ToFrame(CampFightInfoPanel::kPeriodFrames);
    EXPECT_EQ(panel().m_TxtCtrlCampBlue->text, "已控制 3");
    EXPECT_EQ(panel().m_TxtCtrlCampRed->text, "已控制 0");
}

// The bar takes scores from the notification alone, so one sent before it was handed over is lost
// to it: it holds no scores and stays hidden. The panel's counts differ, as they read the stored
// array.
TEST_F(CampFightInfoTest, AScoreBeforeTheHandOverChangesNeitherWidget) {
    Scores({50, 50, 50, 0, 0, 0});
    HandOver();
    EXPECT_FALSE(bar().scores.has_value());
    EXPECT_FALSE(barObject_->ActiveSelf());
    EXPECT_TRUE(Tips().empty());
}

// The tips follow the change in progress, as the owner bytes stay 0 throughout. From 50 to 100 the
// first camp has taken stronghold 1, and from 50 to 0 the second camp has taken stronghold 2. Then
// 100 to 70 is only contested, and 0 to 0 is no change. Tips() empties the list, so each check
// sees just the tips of the last feed.
TEST_F(CampFightInfoTest, AStrongholdChangingHandsShowsItsCampsTip) {
    HandOver();
    Scores({50, 50, 0, 0, 0, 0});
    EXPECT_TRUE(barObject_->ActiveSelf()) << "a score shows the bar";
    EXPECT_TRUE(Tips().empty()) << "the first scores show no tip";
    Scores({100, 0, 0, 0, 0, 0});
    EXPECT_EQ(Tips(), (std::vector<std::string>{"<color=#59BFEB>仗剑占领一座阵营据点</color>",
                                                "<color=#DB794C>隐刃占领一座阵营据点</color>"}));
    Scores({70, 0, 0, 0, 0, 0});
    EXPECT_TRUE(Tips().empty()) << "a contested change, and 0 to 0, say nothing";
    NotifyFacade(N::SET_CAMPPVPBAR_VIS, false);
    EXPECT_FALSE(barObject_->ActiveSelf());
}

TEST_F(CampFightInfoTest, TheBarShowsTheProgressOfTheFirstStrongholdInRange) {
    HandOver();
    Scores({25, 75, 100, 0, 0, 0});
    struct Case {
        const char* what;
        std::int32_t scene;
        glm::vec3 at;
        bool shown;
        float fill;
    };
    // Table positions are hundredths of a metre: 2000|0 is x = 20, so a hero at x = 23 is 3 m away
    // and in range, while x = 10 is 10 m from strongholds 1 and 2 and hides the bar. Progress 25
    // and 75 show as 0.25 and 0.75. The last row stands right on stronghold 3 but in another
    // scene, so the place alone does not show the bar.
    const std::vector<Case> cases = {
        {"at stronghold 1", 5001, {1, 0, 1}, true, 0.25f},
        {"near stronghold 2", 5001, {23, 0, 0}, true, 0.75f},
        {"between them", 5001, {10, 0, 0}, false, 0},
        {"at stronghold 3 in a scene without strongholds", 1001, {40, 0, 0}, false, 0},
    };
    for (const Case& c : cases) {
        HeroAt(c.scene, c.at);
        ToFrame(CampPVPBar::kPeriodFrames);
        Seconds(0.5);
        EXPECT_EQ(Shown(bar().m_GoContainer), c.shown) << c.what;
        if (c.shown) {
            EXPECT_NEAR(bar().m_Blue->fillAmount, c.fill, 1e-4) << c.what;
        }
    }

    // Within range of strongholds 1 and 2 at once: the first wins.
    WriteCampTables("0|0,300|0,4000|0");
    // New tables take effect only once the loaded ones are dropped and the bar's two kept rows are
    // cleared; otherwise it would go on with the earlier positions. Strongholds 1 and 2 now lie at
    // x = 0 and x = 3, each 1.5 m from the hero, and the fill of 0.25 is that of stronghold 1.
    StaticDataManager::ResetForTests();
    bar().locatePosCfg = nullptr;
    bar().rangeCfg = nullptr;
    HeroAt(5001, {1.5f, 0, 0});
    ToFrame(CampPVPBar::kPeriodFrames);
    Seconds(0.5);
    EXPECT_TRUE(Shown(bar().m_GoContainer));
    EXPECT_NEAR(bar().m_Blue->fillAmount, 0.25f, 1e-4);
}

// A maximum of 0 or less gives a full bar whatever the value. Dividing would give -5 for
// RankFill(5, -1), which is no valid fill amount.
TEST_F(CampFightInfoTest, ABarMaximumThatIsNotAboveZeroFillsTheBar) {
    EXPECT_FLOAT_EQ(CampPVPBar::Fill(50, 100), 0.5f);
    EXPECT_FLOAT_EQ(CampPVPBar::Fill(50, 0), 1.0f);
    EXPECT_FLOAT_EQ(CampPVPBar::Fill(0, -3), 1.0f);
    EXPECT_FLOAT_EQ(CampFightInfoMediator::RankFill(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(CampFightInfoMediator::RankFill(5, -1), 1.0f);
}

// Type 0 switches to the camp face silently; type 1 switches to the other face and also asks for
// the first PvP panel.
TEST_F(CampFightInfoTest, TheFacesAndTheClicksOfThePanel) {
    HandOver();
    NotifyFacade(N::SET_CAMPFIGHTINFOTYPE, std::int32_t{0});
    EXPECT_TRUE(Shown(&panel().m_CampPVPFace->GetGameObject()));
    EXPECT_FALSE(Shown(&panel().m_OutPVPFace->GetGameObject()));
    EXPECT_TRUE(Heard().empty());
    NotifyFacade(N::SET_CAMPFIGHTINFOTYPE, std::int32_t{1});
    EXPECT_FALSE(Shown(&panel().m_CampPVPFace->GetGameObject()));
    EXPECT_TRUE(Shown(&panel().m_OutPVPFace->GetGameObject()));
    EXPECT_EQ(Heard(), std::vector<std::string>{N::OPEN_FIRSTPVP_PANEL});

    Click(panel().m_BtnNear);
    Click(panel().m_GoContainer);
    // The earlier Heard() emptied the capture, so these two entries come from the two clicks. The
    // capture is read directly here because Heard() gives names without bodies, and the bodies 2
    // and 3 matter.
    ASSERT_EQ(capture->Heard().size(), 2u);
    EXPECT_EQ(capture->Heard()[0].Name(), N::OPEN_TEAMPLATPANEL);
    EXPECT_EQ(std::any_cast<std::int32_t>(capture->Heard()[0].Body()), 2);
    EXPECT_EQ(capture->Heard()[1].Name(), N::UI_ACTIVITYHALLVIEW_OPEN);
    EXPECT_EQ(std::any_cast<std::int32_t>(capture->Heard()[1].Body()), 3);
    Click(panel().m_BtnChange);
    EXPECT_EQ(Tips(), std::vector<std::string>{"暂未开启"});
}

// A first value of 0 means the role was killed, so the other player stands on the left; 1 means
// the role made the kill and stands there itself. The result carries no camp: the other side's
// ring 2 follows from the role's camp 1. The role's own head uses its clan, 2.
TEST_F(CampFightInfoTest, AResultShowsTheKillerOnTheLeft) {
    role().camp = 1;
    role().clan = 2;
    const CampFightResultVO killed{0, "刀客", 5, 1};
    const CampFightResultVO credit{1, "刀客", 5, 1};
    EXPECT_EQ(killed.GetLeftCamp(), KitLite::GetCampRing(2));
    EXPECT_EQ(killed.GetRightCamp(), KitLite::GetCampRing(1));
    EXPECT_EQ(killed.GetLeftHead(), KitLite::GetHeadImgage(5, 1));
    EXPECT_EQ(killed.GetRightHead(), KitLite::GetHeadImgage(2, 0));
    EXPECT_EQ(credit.GetLeftCamp(), KitLite::GetCampRing(1));
    EXPECT_EQ(credit.GetRightCamp(), KitLite::GetCampRing(2));
    EXPECT_EQ(credit.GetLeftHead(), KitLite::GetHeadImgage(2, 0));
    EXPECT_EQ(credit.GetRightHead(), KitLite::GetHeadImgage(5, 1));
    EXPECT_EQ(CampFightResultVO(0, "<b>{1}</b>", 5, 1).ToString().find("<b>"), std::string::npos)
        << "another player's name is escaped";
}

TEST_F(CampFightInfoTest, ThePanelsLineNamesTheCountsOnlyOnceTheyAreShown) {
    std::vector<std::string> said;
    // The sink keeps a reference to the local list, so it is taken out again before the list goes
    // out of scope. The prefix test drops lines that other parts write.
    host::UserLines::SetSink([&said](const std::string& line) {
        if (line.starts_with("camp: fight panel")) said.push_back(line);
    });
    role().camp = 1;
    HandOver();
    vo().m_grade = 2;
    vo().m_exp = 100;
    NotifyFacade(N::SET_CAMPFIGHTINFOPANEL_VIS, true);
    // The arguments are experience 100, rank 2, 1 death and 4 kills, deaths before kills. The
    // answer causes the second line, the first to carry the counts.
    capture->RetrieveProxy<NewTaskProxy>()->OnResponseCampInfo(100, 2, 1, 4);
    host::UserLines::ResetForTests();

    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0], "camp: fight panel 小有名气一段, bar 100%") << "no blank counts before the table";
    EXPECT_EQ(said[1], "camp: fight panel 小有名气一段, bar 100%, kills 4, deaths 1");
}

}  // namespace
