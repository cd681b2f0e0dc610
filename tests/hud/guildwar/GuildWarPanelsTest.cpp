// The guild-war panels: the preliminaries' pairing countdown and battle counters, the finals'
// pairing, battle events and revive countdown, the seven-days raid's stage time, and the refreshes
// that wait for their panel.

#include <gtest/gtest.h>

#include "core/records/ScenePo.h"
#include "tests/hud/activity/PanelsFixture.h"

namespace panels_test {
namespace {

constexpr const char* kInfo = "rightTop/GangWars_Info/";
constexpr const char* kFinals = "GangWarsFinalBattleInfo/";

// The guild-war refreshes carry no body: the mediator draws whatever the records in war hold at
// that moment, so a test fills them before it sends the notification.
class GuildWarPanelsTest : public PanelsTest {
protected:
    // The HUD must be open before the info panel is asked for, and the body decides: true shows
    // it, false hides it.
    void OpenWaiting() {
        OpenWithHero();
        facade->SendNotification("GANG_WARS_SHOW_OR_HIDE_INFO", true);
    }
};

// The waiting record has 340 as its second field, drawn in txt_jiFen, and 3 seconds as its last,
// drawn as 00:03. The label is then read at 1.5, 2.5, 3.5 and 4.5 seconds, giving 2, 1, 0 and 0.
TEST_F(GuildWarPanelsTest, ThePairingTimeCountsDownToZeroAndThenStops) {
    war.isOpenGangWarsPre = true;
    war.guildBattlePreWaitCountVo = GuildBattlePreWaitCountVo{12, 340, 2, 3};
    OpenWaiting();
    facade->SendNotification("GANG_WARS_UPDATE_INFO");
    const std::string time = std::string(kInfo) + "gb_yusai/txt_time";
    EXPECT_EQ(TextOf(time), "GuildBattle_ddpp 00:03");
    EXPECT_EQ(TextOf(std::string(kInfo) + "gb_yusai/txt_num"), "GuildBattle_rcz");
    EXPECT_EQ(TextOf(std::string(kInfo) + "gb_yusai/txt_jiFen"), "340");
    // A second reference keeps the timer alive after the mediator drops its own, so Listed can
    // still be asked about it.
    const std::shared_ptr<Timer> timer = Mediator().GangWarsInfoTimer();
    ASSERT_NE(timer, nullptr);
    std::vector<std::string> shown;
    // The half second puts the readings midway between ticks, so a frame slightly early or late
    // can't change the text read.
    Seconds(0.5);
    for (int second = 0; second < 4; ++second) {
        Seconds(1);
        shown.push_back(TextOf(time));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"GuildBattle_ddpp 00:02", "GuildBattle_ddpp 00:01",
                                               "GuildBattle_ddpp 00:00", "GuildBattle_ddpp 00:00"}));
    EXPECT_EQ(Mediator().GangWarsInfoTimer(), nullptr) << "stopped, deleted and forgotten";
    EXPECT_FALSE(Listed(timer));
}

TEST_F(GuildWarPanelsTest, APairingTimeOfZeroShowsTheEndTextAndStartsNoTimer) {
    war.isOpenGangWarsPre = true;
    // The last field is the time, and 0 takes another branch than a countdown arriving at zero:
    // GuildBattle_hdjs is shown, not the GuildBattle_ddpp 00:00 that a running timer ends on.
    war.guildBattlePreWaitCountVo = GuildBattlePreWaitCountVo{1, 0, 1, 0};
    OpenWaiting();
    facade->SendNotification("GANG_WARS_UPDATE_INFO");
    EXPECT_EQ(TextOf(std::string(kInfo) + "gb_yusai/txt_time"), "GuildBattle_hdjs");
    EXPECT_EQ(Mediator().GangWarsInfoTimer(), nullptr);
}

// A refresh with nowhere to draw must be remembered, carried out when GANG_WARS_SHOW_OR_HIDE_INFO
// comes with true, and then forgotten. The stages are checked in turn: nothing after the HUD
// opens, the figures after the show, the old figures after a second show.
TEST_F(GuildWarPanelsTest, ARefreshBeforeItsPanelExistsIsReplayedOnceAtItsShow) {
    struct Case {
        const char* refresh;
        const char* text;
        const char* expected;
    };
    war.isOpenGangWarsPre = true;
    war.isOpenGangWarsFinal = true;
    war.guildBattlePreWaitCountVo = GuildBattlePreWaitCountVo{7, 90, 1, 30};
    war.guildBattleFinalInfoVo = GuildBattleFinalInfoVo{45, 1, "青龙", 8, "白虎", 9};
    // The first part of parameter 209, cut at the bars, is the number after the slash: 8 waiting
    // players of the left guild become 8/20.
    WriteTables({{"SystemParam", R"(<SystemParam id="209" param="20|a|b|600"/>)"}});
    // Both refreshes arrive while there is no HUD.
    facade->SendNotification("GANG_WARS_UPDATE_INFO");
    facade->SendNotification("GANG_WARS_UPDATE_FINAL_INFO");
    OpenWithHero();
    const std::vector<Case> cases{Case{"GANG_WARS_UPDATE_INFO", "gb_yusai/txt_jiFen", "90"},
                                  Case{"GANG_WARS_UPDATE_FINAL_INFO", "gb_juesai/txt_js_leftNum", "8/20"}};
    for (const Case& c : cases) {
        const host::GameObject* drawn = View()->GetGameObject().FindChild(std::string(kInfo) + c.text);
        const host::Text* text = drawn ? drawn->GetComponent<host::Text>() : nullptr;
        EXPECT_TRUE(!text || text->text.empty()) << c.refresh << ": not drawn before the show";
    }
    facade->SendNotification("GANG_WARS_SHOW_OR_HIDE_INFO", true);
    for (const Case& c : cases) EXPECT_EQ(TextOf(std::string(kInfo) + c.text), c.expected) << c.refresh;
    EXPECT_EQ(TextOf(std::string(kInfo) + "gb_juesai/txt_js_time"), "GuildBattle_bzbjs（00:45）");
    EXPECT_TRUE(ActiveAt(std::string(kInfo) + "gb_juesai"));

    // Replayed once: a later show draws nothing new.
    war.guildBattlePreWaitCountVo->score = 91;
    // The score is now 91 in war but no refresh has been sent, so a replay left over from the
    // first show would give itself away by drawing 91.
    facade->SendNotification("GANG_WARS_SHOW_OR_HIDE_INFO", false);
    EXPECT_EQ(Mediator().GangWarsInfoTimer(), nullptr) << "hiding stops the pairing timers";
    EXPECT_EQ(Mediator().GangWarsFinalInfoTimer(), nullptr);
    facade->SendNotification("GANG_WARS_SHOW_OR_HIDE_INFO", true);
    EXPECT_EQ(TextOf(std::string(kInfo) + "gb_yusai/txt_jiFen"), "90");
    facade->SendNotification("GANG_WARS_SHOW_OR_HIDE_INFO");
    EXPECT_TRUE(ActiveAt("rightTop/GangWars_Info")) << "a show without a body is ignored";
}

TEST_F(GuildWarPanelsTest, TheFinalsPairingRunsOutWithZeroInParentheses) {
    war.isOpenGangWarsFinal = true;
    war.guildBattleFinalInfoVo = GuildBattleFinalInfoVo{2, 2, "青龙", 8, "白虎", 9};
    WriteTables({{"SystemParam", R"(<SystemParam id="209" param="20"/>)"}});
    OpenWaiting();
    facade->SendNotification("GANG_WARS_UPDATE_FINAL_INFO");
    const std::string time = std::string(kInfo) + "gb_juesai/txt_js_time";
    EXPECT_EQ(TextOf(time), "GuildBattle_bzjs（00:02）");
    Seconds(2.5);
    EXPECT_EQ(TextOf(time), "GuildBattle_bzjs（00:00）");
    Seconds(1);
    EXPECT_EQ(TextOf(time), "GuildBattle_bzjs（00:00）");
    EXPECT_EQ(Mediator().GangWarsFinalInfoTimer(), nullptr);

    // The waiting count of the player's own guild goes on the left.
    for (const auto& [guild, path] :
         {std::pair{0, "gb_juesai/txt_js_leftNum"}, std::pair{77, "gb_juesai/txt_js_rightNum"}}) {
        // Guild 0 lands on the left and guild 77 on the right. The refresh reads guild and count
        // from this record, so it is replaced on each pass.
        war.guildBattleFinalWaitPlayerCountVo = GuildBattleFinalWaitPlayerCountVo{guild, 15};
        facade->SendNotification("GANG_WARS_FINAL_UPDATE_WAIT_PLAYER_COUNT");
        EXPECT_EQ(TextOf(std::string(kInfo) + path), "15/20");
    }
}

TEST_F(GuildWarPanelsTest, ThePreliminaryBattleShowsGuildsKillsAndItsTime) {
    OpenWithHero();
    // Despite the CLOSE_UI in its name, this notification leaves the preliminary battle's counters
    // active, as the next check shows.
    facade->SendNotification("GANG_WARS_BATTLE_INFO_CLOSE_UI");
    EXPECT_TRUE(ActiveAt(std::string(kBattle) + "gb_gangWars_info"));
    war.guildBattlePreEnterInfoVo = GuildBattlePreEnterInfoVo{"青龙", "白虎", 3, 4};
    // Status 1 is the fight itself with 125 seconds to go, drawn as 02:05, since 125 is 2 times 60
    // plus 5. After 2.5 seconds two ticks have passed, and 123 reads 02:03.
    war.guildBattlePreStatusVo = GuildBattlePreStatusVo{1, 125};
    // The status waited for the model: the entry's refresh replays it.
    facade->SendNotification("GANG_WARS_UPDATE_BATTLE_INFO");
    EXPECT_EQ(TextOf(std::string(kBattle) + "gb_gangWars_info/txt_gangWars_time"), "02:05");
    EXPECT_EQ(TextOf(std::string(kBattle) + "gb_gangWars_info/txt_gangWars_right_gangName"), "白虎");
    Seconds(2.5);
    EXPECT_EQ(TextOf(std::string(kBattle) + "gb_gangWars_info/txt_gangWars_time"), "02:03");
    EXPECT_EQ(Mediator().BattleReadyTimer(), nullptr) << "a fighting status starts no start countdown";

    struct Case {
        std::int32_t campKiller;
        const char* left;
        const char* right;
    };
    // The order matters: camp 2 scores first and sets the right side to 9 while the left keeps the
    // 3 from the entry record, then camp 1 brings the left to 11 while the right keeps that 9.
    for (const Case c : {Case{2, "3", "9"}, Case{1, "11", "9"}}) {
        GuildBattlePreKillInfoVo kill;
        kill.campKiller = c.campKiller;
        kill.teamKillNum = c.campKiller == 1 ? 11 : 9;
        war.guildBattlePreKillInfoVo = kill;
        facade->SendNotification("GANG_WARS_UPDATE_BATTLE_SHOW_INFO");
        EXPECT_EQ(TextOf(std::string(kBattle) + "gb_gangWars_info/txt_gangWars_left_num"), c.left);
        EXPECT_EQ(TextOf(std::string(kBattle) + "gb_gangWars_info/txt_gangWars_right_num"), c.right);
    }

    war.guildBattlePreStatusVo = GuildBattlePreStatusVo{0, 8};
    facade->SendNotification("GANG_WARS_UPDATE_BATTLE_TIME");
    EXPECT_NE(Mediator().BattleReadyTimer(), nullptr) << "the ready phase starts the start countdown";
}

// The curse count is read back from the label itself, raised by one and written again as x and the
// number, so the test plants the old text in the label.
TEST_F(GuildWarPanelsTest, CursesAddOneToTheSideTheyHit) {
    struct Case {
        const char* guild;
        const char* before;
        const char* after;
        bool left;
    };
    OpenWithHero();
    war.guildBattleFinalBattleSceneEnterVo =
        GuildBattleFinalBattleSceneEnterVo{"青龙", 5, 0, "白虎", 6, 3, 0, 0, 0, 1};
    facade->SendNotification("GANG_WARS_FINAL_OPEN_BATTLE_INFO", std::int32_t{600});
    facade->SendNotification("GANG_WARS_FINAL_UPDATE_BATTLE_SCENE_INFO");
    EXPECT_EQ(TextOf(std::string(kBattle) + "gb_gangWarsFinal_info/txt_gangWarsFinal_left_num"),
              "5GuildBattle_r");
    // 白虎 is the right guild and goes from x3 to x4. 青龙 is the left, where an empty label and a
    // bare x both count as 0 and become x1. 玄武 is neither of the two and falls to the right side,
    // x12 to x13.
    for (const Case c : {Case{"白虎", "x3", "x4", false}, Case{"青龙", "", "x1", true},
                         Case{"青龙", "x", "x1", true}, Case{"玄武", "x12", "x13", false}}) {
        const std::string text = std::string(kBattle) + "gb_gangWarsFinal_info/txt_gangWarsFinal_" +
                                 (c.left ? "left" : "right") + "_buffNum";
        Child(text).GetComponent<host::Text>()->text = c.before;
        war.guildBattleFinalBattleMapCastInfoVo = GuildBattleFinalBattleMapCastInfoVo{0, c.guild};
        facade->SendNotification("GANG_WARS_FINAL_UPDATE_BATTLE_HUA_INFO");
        EXPECT_EQ(TextOf(text), c.after) << c.guild << ' ' << c.before;
    }
    EXPECT_EQ(Mediator().GetBuffNum("ab"), 0);
}

// The last field of the entry record, canReliveNum, decides what the start of the revive time
// does. With 1 the mediator sends the map notification and starts no timer; with 0 it opens
// gb_revive and counts down from 10.
TEST_F(GuildWarPanelsTest, KilledWithARevicveLeftOpensTheMapAndWithNoneCountsDownTen) {
    Listen({"GANG_WARS_FINAL_OPEN_MINI_MAP_UI", "GANG_WARS_FINAL_BATTLE_REVIVE"});
    OpenWithHero();
    facade->SendNotification("GANG_WARS_FINAL_OPEN_BATTLE_INFO", std::int32_t{600});
    EXPECT_EQ(sent, (std::vector<int>{19560})) << "the finals map positions asked at the show";
    war.guildBattleFinalBattleSceneEnterVo =
        GuildBattleFinalBattleSceneEnterVo{"青龙", 5, 0, "白虎", 6, 0, 0, 0, 0, 1};
    war.guildBattleFinalBattleKillerName = "刺客";
    facade->SendNotification("GANG_WARS_FINAL_BATTLE_START_REVIVE_TIME");
    ASSERT_EQ(novice.size(), 1u);
    EXPECT_EQ(novice[0].Name(), "GANG_WARS_FINAL_OPEN_MINI_MAP_UI");
    EXPECT_EQ(*novice[0].BodyAs<std::int32_t>(), 2);
    EXPECT_EQ(Mediator().GangWarsFinalBattleInfoTimer(), nullptr);

    war.guildBattleFinalBattleSceneEnterVo->canReliveNum = 0;
    // The last field gives the curse flower 20 seconds. The test then runs 0.5 plus 9 plus 1
    // seconds, which is ten ticks, so txt_huaTime stands at 00:10 when the revive countdown ends.
    war.guildBattleFinalBattleSceneInfo = GuildBattleFinalBattleSceneInfo{0, 0, 0, 0, 20};
    facade->SendNotification("GANG_WARS_FINAL_UPDATE_SCENE_INFO");
    facade->SendNotification("GANG_WARS_FINAL_BATTLE_START_REVIVE_TIME");
    EXPECT_TRUE(ActiveAt(std::string(kFinals) + "gb_revive"));
    EXPECT_EQ(TextOf(std::string(kFinals) + "gb_revive/txt_prompt"), "GuildBattle_nbsjblqz10mnxz");
    // The 10 is read before a tick has passed, then nine readings lead down to 1. The tenth tick
    // closes the panel and sends the revive, so 0 isn't among the readings.
    std::vector<std::string> shown{TextOf(std::string(kFinals) + "gb_revive/txt_reviveTime")};
    Seconds(0.5);
    for (int second = 0; second < 9; ++second) {
        Seconds(1);
        shown.push_back(TextOf(std::string(kFinals) + "gb_revive/txt_reviveTime"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    EXPECT_EQ(novice.size(), 1u);
    Seconds(1);
    EXPECT_FALSE(ActiveAt(std::string(kFinals) + "gb_revive"));
    ASSERT_EQ(novice.size(), 2u);
    EXPECT_EQ(novice[1].Name(), "GANG_WARS_FINAL_BATTLE_REVIVE");
    EXPECT_EQ(TextOf(std::string(kFinals) + "txt_huaTime"), "00:10") << "the curse flower counts on";
}

// One timer drives both the battle time and the revive countdown, and the battle time decides its
// end. With 2 seconds of battle against a revive of 10, the timer stops first and cuts the
// countdown off.
TEST_F(GuildWarPanelsTest, TheFinalsTimerStopsWhenItsEventsAreOverEvenDuringARevive) {
    Listen({"GANG_WARS_FINAL_BATTLE_REVIVE"});
    OpenWithHero();
    facade->SendNotification("GANG_WARS_FINAL_OPEN_BATTLE_INFO");
    war.guildBattleFinalBattleSceneEnterVo =
        GuildBattleFinalBattleSceneEnterVo{"青龙", 5, 0, "白虎", 6, 0, 0, 0, 0, 0};
    war.guildBattlePreStatusVo = GuildBattlePreStatusVo{1, 2};
    facade->SendNotification("GANG_WARS_FINAL_UPDATE_BATTLE_TIME_INFO");
    EXPECT_EQ(TextOf(std::string(kBattle) + "gb_gangWarsFinal_info/txt_gangWarsFinal_time"), "00:02");
    facade->SendNotification("GANG_WARS_FINAL_BATTLE_START_REVIVE_TIME");
    const std::shared_ptr<Timer> timer = Mediator().GangWarsFinalBattleInfoTimer();
    ASSERT_NE(timer, nullptr);
    Seconds(1.5);
    EXPECT_EQ(TextOf(std::string(kFinals) + "txt_zhangTime"), "GuildBattle_ysx");
    EXPECT_NE(Mediator().GangWarsFinalBattleInfoTimer(), nullptr);
    Seconds(1);
    EXPECT_EQ(TextOf(std::string(kBattle) + "gb_gangWarsFinal_info/txt_gangWarsFinal_time"), "00:00");
    EXPECT_EQ(Mediator().GangWarsFinalBattleInfoTimer(), nullptr) << "stopped at the end of the tick";
    EXPECT_FALSE(Listed(timer));
    Seconds(10);
    EXPECT_TRUE(novice.empty()) << "the revive countdown went with the timer";
    facade->SendNotification("GANG_WARS_FINAL_UPDATE_PK_INFO");
    EXPECT_EQ(TextOf(std::string(kBattle) + "gb_gangWarsFinal_info/txt_gangWarsFinal_time"), "--:--");
    facade->SendNotification("GANG_WARS_FINAL_CLOSE_BATTLE_INFO");
    EXPECT_FALSE(ActiveAt("GangWarsFinalBattleInfo"));
    EXPECT_FALSE(ActiveAt(std::string(kBattle) + "gb_gangWarsFinal_info"));
}

TEST_F(GuildWarPanelsTest, FinalsRefreshesBeforeTheHudAreReplayedAtTheFinalsShow) {
    // The sixth field, 2, is the right guild's curse count and becomes x2; the 300 seconds of the
    // status read 05:00. The show alone must draw both and start the timer.
    war.guildBattleFinalBattleSceneEnterVo =
        GuildBattleFinalBattleSceneEnterVo{"青龙", 5, 1, "白虎", 6, 2, 30, 0, 0, 2};
    war.guildBattlePreStatusVo = GuildBattlePreStatusVo{1, 300};
    facade->SendNotification("GANG_WARS_FINAL_UPDATE_BATTLE_SCENE_INFO");
    facade->SendNotification("GANG_WARS_FINAL_UPDATE_BATTLE_TIME_INFO");
    OpenWithHero();
    facade->SendNotification("GANG_WARS_FINAL_OPEN_BATTLE_INFO");
    EXPECT_EQ(TextOf(std::string(kBattle) + "gb_gangWarsFinal_info/txt_gangWarsFinal_right_buffNum"), "x2");
    EXPECT_EQ(TextOf(std::string(kBattle) + "gb_gangWarsFinal_info/txt_gangWarsFinal_time"), "05:00");
    EXPECT_NE(Mediator().GangWarsFinalBattleInfoTimer(), nullptr);
    EXPECT_EQ(TextOf(std::string(kFinals) + "txt_reviveNum"), "GuildBattle_syfhcs");
}

TEST_F(GuildWarPanelsTest, TheSevenDaysStageCountsItsElapsedTimeUpToTheLimit) {
    // The trailing bar adds no fourth stage, as the total stays 3. A stage is found by matching
    // the current scene with a row's sceneId, and its place in the list is its number: 9002
    // belongs to 802, hence 2/3.
    WriteTables({{"SystemParam", R"(<SystemParam id="242" param="801|802|803|"/>)"},
                 {"Dungeon", R"(<Dungeon id="801" sceneId="9001" limitTime="300000"/>)"
                             R"(<Dungeon id="802" sceneId="9002" limitTime="600000"/>)"
                             R"(<Dungeon id="803" sceneId="9003" limitTime="900000"/>)"}});
    Listen({"GANG_SEVEN_DAYS_GET_TIME"});
    OpenWithHero();
    for (const auto& [scene, stage] : {std::pair{9003, "3/3"}, std::pair{9002, "2/3"}}) {
        SceneController::curScenePo = SceneRow(scene);
        facade->SendNotification("GANG_SEVEN_DAYS_BATTLE_OPEN_UI");
        EXPECT_EQ(TextOf("rightTop/GangSevenDaysBattleInfo/txt_num_value"), stage);
    }
    EXPECT_EQ(novice.size(), 2u) << "each show asks the dungeon panel for the time left";
    // The body is the time left, not the time spent. Scene 9002 came last, so the limit is the
    // 600000 milliseconds of row 802, and 600 minus 100 gives 500 seconds elapsed, or 08:20. From
    // there 99 ticks lead to 09:59.
    facade->SendNotification("GANG_SEVEN_DAYS_TIME", std::int32_t{100});
    const std::string time = "rightTop/GangSevenDaysBattleInfo/txt_time_value";
    EXPECT_EQ(TextOf(time), "08:20");
    Seconds(99.5);
    EXPECT_EQ(TextOf(time), "09:59");
    Seconds(1);
    EXPECT_EQ(TextOf(time), "10:00");
    // On reaching the limit the timer is still there; a second later it is gone and the label
    // keeps 10:00, so the elapsed time doesn't pass the limit.
    EXPECT_NE(Mediator().GangSevenDaysBattleInfoTimer(), nullptr);
    Seconds(1);
    EXPECT_EQ(TextOf(time), "10:00");
    EXPECT_EQ(Mediator().GangSevenDaysBattleInfoTimer(), nullptr);

    facade->SendNotification("GANG_SEVEN_DAYS_TIME", std::int32_t{600});
    EXPECT_EQ(TextOf(time), "00:00");
    facade->SendNotification("GANG_SEVEN_DAYS_BATTLE_CLOSE_UI");
    EXPECT_FALSE(ActiveAt("rightTop/GangSevenDaysBattleInfo"));
    EXPECT_EQ(Mediator().GangSevenDaysBattleInfoTimer(), nullptr);
}

}  // namespace
}  // namespace panels_test
