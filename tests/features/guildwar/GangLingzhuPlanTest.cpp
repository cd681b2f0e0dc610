// The guild lord's fight panel: the count-down before the boss, the appearance's announcement, the
// fight timer, the two rankings with the own row, the list's height and the panel's closing.

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "base/time/DateTime.h"
#include "core/clock/GameApp.h"
#include "core/records/IdValueVO.h"
#include "features/guild/model/GangMemberVO.h"
#include "features/guildwar/boss/GangLingzhuRankItem.h"
#include "features/guildwar/boss/GangLingzhu_planmedaitor.h"
#include "features/guildwar/boss/InspireViewMediator.h"
#include "tests/features/guildwar/GuildActivitiesFixture.h"
#include "ui/list/DynamicInfinityListRenderer.h"
#include "ui/pointer/PointerClickListener.h"

namespace {

using Plan = GangLingZhuProxy::GangPlanRank;
using Harm = GangLingZhuProxy::GangHarmRank;

// Opens the guild lord's fight panel at a chosen server time and checks what it shows before the
// boss, during the fight and at its end. The opening time decides the course: before 00:05 the
// panel counts down, after it the fight timer runs from the seconds already passed. Rankings are
// placed in the shared model first and the panel reads them from there. Clicks and notifications
// take effect in the frames that follow, so most tests step the engine before they look.
class GangLingzhuPlanTest : public GuildActivitiesTest {
protected:
    void SetUp() override {
        GuildActivitiesTest::SetUp();
        // Times are in seconds: boss 2 unlocks the next one within 180 and the fight ends at 600.
        // Boss 3 differs in its unlock time of 0, which is what keeps the timer from running.
        WriteTables({{"GuildBoss", Records(R"(<R id="2" name="玄冰领主" unlockTime="180" failTime="600"/>)"
                                           R"(<R id="3" name="赤焰领主" unlockTime="0" failTime="600"/>)")}});
        capture->RegisterMediator(std::make_unique<GangLingzhu_planmedaitor>());
        role().guildId = 12;
        role().setName("侠客");
        lord().challengeGuildBossId = 2;
    }
    // The server clock at a local time of day; the boss shows at 00:05 (no activity model here).
    static std::int64_t At(std::int32_t hour, std::int32_t minute, std::int32_t second) {
        const std::int64_t local =
            DateTime{.year = 2026, .month = 5, .day = 4, .hour = hour, .minute = minute, .second = second}
                .MillisecondsSince1970();
        return local - GameApp::convertToDateTime(0).MillisecondsSince1970();
    }
    GangLingzhu_planmedaitor& plan() {
        return *capture->RetrieveMediator<GangLingzhu_planmedaitor>(GangLingzhu_planmedaitor::NAME);
    }
    GangLingZhu_PlanView& view() { return *plan().mypanel(); }
    static void Click(host::Button* button) {
        host::PointerEventData data;
        // The listener is called directly, so no pointer position or hit test is involved. The
        // button's object must already have its listener.
        button->GetGameObject().GetComponent<PointerClickListener>()->OnPointerClick(data);
    }
    void OpenAt(std::int64_t now) {
        GameApp::SetCurrentTime(now);
        capture->SendNotification(N::GANG_CHALLENGEVIEW);
        Frames();
        // A failed ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_NE(plan().mypanel(), nullptr);
    }
    // Plays the game on by whole seconds, in four frames a second; the server clock ticks with it.
    void Seconds(int seconds) {
        for (int second = 1; second <= seconds; ++second) {
            for (int frame = 0; frame < 4; ++frame) {
                // A quarter is exact in binary, so four frames add up to one second without
                // rounding drift.
                clock_.Advance(0.25);
                engine_.Step();
            }
        }
    }
    std::vector<std::string> Horn() {
        std::vector<std::string> texts;
        for (const host::Notification& n : NotesWithBodies())
            if (n.Name() == N::HORN_UI_SHOW)
                texts.push_back(std::any_cast<IdValueVO<std::string, std::string, bool>>(n.Body()).value1);
        return texts;
    }
    // Row i has rank i and progress 1000 * i. The second row gets guild 12, the role's own guild
    // from SetUp, and the others get 100 + i.
    static std::vector<Plan> Guilds(int count) {
        std::vector<Plan> rows;
        for (int i = 1; i <= count; ++i)
            rows.push_back({i, 1000 * i, i == 2 ? 12 : 100 + i, "帮" + std::to_string(i)});
        return rows;
    }
};

TEST_F(GangLingzhuPlanTest, TheRankTextsRoundToTwoDecimalsInTheShortestForm) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // Progress is in hundredths of a percent and the text shows what is left: 10000 - 2550 = 7450,
    // or 74.5%. Damage is divided by 10000, so 7500 reads 0.75k. Trailing zeros are dropped.
    const std::vector<Case> cases = {
        {GangLingzhuRankItem::LeftText(2550), "74.5%"},   {GangLingzhuRankItem::LeftText(3333), "66.67%"},
        {GangLingzhuRankItem::LeftText(8800), "12%"},     {GangLingzhuRankItem::LeftText(10000), "0%"},
        {GangLingzhuRankItem::DamageText(7500), "0.75k"}, {GangLingzhuRankItem::DamageText(30000), "3k"},
        {GangLingzhuRankItem::DamageText(0), "0k"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST_F(GangLingzhuPlanTest, BeforeTheBossItCountsDownAndAnnouncesTheWholeMinute) {
    // 62 s remain until 00:05, hence 01:02 on the panel. The four seconds played below cross the
    // mark of 60 s once, so there is one announcement.
    const std::int64_t start = At(0, 3, 58);
    OpenAt(start);
    EXPECT_FALSE(plan().isStart);
    EXPECT_TRUE(view().Gam_xinxi->ActiveSelf());
    EXPECT_FALSE(view().Gam_lzwxs->ActiveSelf());
    EXPECT_EQ(view().Text_wxstime->text, "01:02");
    Seconds(4);
    const std::string text = "距离帮会领主开始还有1分钟，帮会成员速速归来一同抵御领主来袭！";
    EXPECT_EQ(Horn(), std::vector<std::string>{text});
    EXPECT_EQ(plan().str, text);
    // Closing before the boss is out brings the count-down tips back.
    Notes();
    // The notes of the opening were cleared just above, so the one found after this comes from the
    // closing.
    capture->SendNotification(N::GANGLINGZHU_PLANVIEW_HIDE);
    EXPECT_EQ(plan().mypanel(), nullptr);
    EXPECT_EQ(Notes(), std::vector<std::string>{N::GANGLINGZHU_OPEN});
}

TEST_F(GangLingzhuPlanTest, OpenedJustAfterTheAppearanceItAnnouncesTheBossAndRunsTheFight) {
    // Three seconds after the appearance the announcement is still made; the next test shows that
    // at ten seconds it is not. Its 10 and 3 minutes are the boss's 600 and 180 seconds.
    OpenAt(At(0, 5, 3));
    EXPECT_EQ(Horn(), std::vector<std::string>{
                          "领主已出现，在10分钟内击杀可获得击杀奖励，在3分钟内击杀可解锁下一阶领主"});
    EXPECT_TRUE(plan().isStart);
    EXPECT_TRUE(lord().isBeginChallenge);
    EXPECT_FALSE(view().Gam_xinxi->ActiveSelf());
    EXPECT_TRUE(view().Gam_lzxs->ActiveSelf());
    EXPECT_TRUE(view().Gam_lzwxs->ActiveSelf());
    EXPECT_EQ(plan().CurSelectButtonId, 1);
    // The selected tab has the jdk2 sprite and the dark text colour, the other tab the light one.
    EXPECT_EQ(view().Image_bhjd->sprite.name, "jdk2");
    EXPECT_EQ(view().Text_bhjd->text, "<color=#17334b>帮会进度</color>");
    EXPECT_EQ(view().Text_shpm->text, "<color=#c2d0db>伤害排名</color>");
}

TEST_F(GangLingzhuPlanTest, OpenedTenSecondsInTheTimerStartsAtTenAndClosesThePanelAtTheLimit) {
    const std::int64_t opened = At(0, 5, 10);
    OpenAt(opened);
    EXPECT_TRUE(Horn().empty()) << "no appearance announcement 10 s after it";
    EXPECT_EQ(view().Text_xstime->text, "00:10");
    Seconds(3);
    EXPECT_EQ(view().Text_xstime->text, "00:13");
    Notes();
    // The timer stands at 13, so 588 more seconds take it to 601, one past the limit of 600.
    Seconds(600 - 10 - 3 + 1);
    EXPECT_EQ(plan().mypanel(), nullptr) << "closed when the fight's limit passed";
    EXPECT_TRUE(Notes().empty()) << "a panel closed in the fight brings no tips back";
}

TEST_F(GangLingzhuPlanTest, ABossWithoutAnUnlockTimeRunsNoTimer) {
    lord().challengeGuildBossId = 3;
    const std::int64_t opened = At(0, 5, 10);
    OpenAt(opened);
    EXPECT_FALSE(plan().timerRunning);
    // The time passes 600 s after the appearance, yet the panel stays, since no timer is there to
    // close it.
    Seconds(600);
    ASSERT_NE(plan().mypanel(), nullptr) << "stays until a notification closes it";
    capture->SendNotification(N::GANGLINGZHU_PLANVIEW_HIDE);
    EXPECT_EQ(plan().mypanel(), nullptr);
}

TEST_F(GangLingzhuPlanTest, TheRankingsFillTheOwnRowAndTheTopFive) {
    auto member = std::make_shared<GangMemberVO>();
    member->roleId = 77;
    member->name = "青衣";
    // Damage rows carry a role id but no name, so the name of role 77 has to come from this member
    // list.
    gang().gangMemberList = {member};
    lord().PlanrankList = Guilds(6);
    // Index 1 is the own guild's row; its progress of 2550 gives the 74.5% expected below and also
    // sets curBossBlood.
    lord().PlanrankList[1].progress = 2550;
    lord().HarmrankList = {{1, 30000, 77}, {2, 7500, kSelf}, {3, 100, 78}};
    OpenAt(At(0, 5, 10));
    capture->SendNotification(N::GANG_BOSS_RANK_UPDATE);
    Frames();
    EXPECT_EQ(view().Text_ranking->text, "2");
    EXPECT_EQ(view().Text_name->text, "帮2");
    EXPECT_EQ(view().Text_jd->text, "74.5%");
    EXPECT_FLOAT_EQ(lord().curBossBlood, 74.5f);
    // Six guilds are cut to five rows, and at 30 a row the open list is 150 high. The three damage
    // rows further down make 90.
    EXPECT_EQ(view().ListRendererHarm->GetDataProvider()->size(), 5u);
    EXPECT_FLOAT_EQ(plan().ExpandedHeight(), 150);

    Click(view().Btn_shpm);
    Frames();
    EXPECT_EQ(plan().CurSelectButtonId, 2);
    EXPECT_EQ(view().Image_shpm->sprite.name, "jdk2");
    // The own row now shows the role instead of the guild, found by kSelf in second place.
    EXPECT_EQ(view().Text_name->text, "侠客");
    EXPECT_EQ(view().Text_jd->text, "0.75k");
    EXPECT_EQ(view().ListRendererHarm->GetDataProvider()->size(), 3u);
    EXPECT_FLOAT_EQ(plan().ExpandedHeight(), 90);
    std::vector<std::string> cells;
    for (DynamicInfinityItem* item : view().ListRendererHarm->Items())
        if (auto* cell = dynamic_cast<GangLingzhuRankItem*>(item); cell && item->GetGameObject().ActiveSelf())
            cells.push_back(cell->text_name->text + " " + cell->Text_jd->text);
    EXPECT_NE(std::find(cells.begin(), cells.end(), "青衣 3k"), cells.end());
}

TEST_F(GangLingzhuPlanTest, TheArrowFoldsTheListOpenAndShut) {
    lord().PlanrankList = Guilds(3);
    OpenAt(At(0, 5, 10));
    // The folded height is the base for both checks: the background must grow by exactly the
    // list's 90, three rows of 30, and return to it.
    const float collapsed = plan().viewportBGMinHeight;
    EXPECT_FLOAT_EQ(view().listLength->SizeDelta().y, 0);
    Click(view().Btn_Arrow);
    // Thirty frames give the fold time to finish, and the small tolerance below allows for
    // rounding in its steps.
    for (int i = 0; i < 30; ++i) Frames(1);
    EXPECT_TRUE(plan().IsdExpanded);
    EXPECT_NEAR(view().listLength->SizeDelta().y, 90, 0.01);
    EXPECT_NEAR(view().ViewBg->SizeDelta().y, collapsed + 90, 0.01);
    Click(view().Btn_Arrow);
    for (int i = 0; i < 30; ++i) Frames(1);
    EXPECT_FALSE(plan().IsdExpanded);
    EXPECT_NEAR(view().listLength->SizeDelta().y, 0, 0.01);
    EXPECT_NEAR(view().ViewBg->SizeDelta().y, collapsed, 0.01);
}

TEST_F(GangLingzhuPlanTest, TheInspireButtonOpensTheInspireWindowForTheTarget) {
    OpenAt(At(0, 5, 10));
    // The window's mediator must be registered before the click, or it could not receive the
    // request to open.
    capture->RegisterMediator(std::make_unique<InspireViewMediator>());
    Click(view().btn_Imspire);
    Frames();
    const auto* inspire = capture->RetrieveMediator<InspireViewMediator>(InspireViewMediator::NAME);
    EXPECT_EQ(inspire->CurBossId, 2);
    EXPECT_NE(inspire->mypanel(), nullptr);
}

}  // namespace
