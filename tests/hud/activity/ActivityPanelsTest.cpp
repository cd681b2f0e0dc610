// The arena and camp battlefield panel, its start countdown, the camp battlefield's map and the
// guard panel: what each notification draws, and how their timers stop and go.

#include <gtest/gtest.h>

#include <sstream>

#include "core/records/ScenePo.h"
#include "features/dungeons/MainDungeonProxy.h"
#include "host/log/UserLines.h"
#include "host/widgets/Selectable.h"
#include "hud/HudDump.h"
#include "hud/activity/MGZDMiniMapView.h"
#include "hud/activity/QOVActivityPanelBattleFieldView.h"
#include "support/SceneOutline.h"
#include "tests/hud/activity/PanelsFixture.h"
#include "util/kit/KitLiteSeams.h"

namespace panels_test {
namespace {

// Each row sets the left side only; the right side stays at 10 points, so its text must come out
// the same in every round.
TEST_F(PanelsTest, CampScoresAreCappedAtTheMaximumAndFillTheirBars) {
    struct Case {
        std::int32_t score;
        std::int32_t captured;
        const char* text;
        float width;
        bool firstFlag, thirdFlag;
    };
    OpenWithHero();
    facade->SendNotification("UI_QOVACTIVITY_PANEL_BATTLE_HSZD_INFO", std::int32_t{103});
    // The bar is 97 wide when full and follows the capped score: 3500 counts as 3000 and gives 97,
    // 1500 gives 97 * 1500 / 3000 = 48.5. Flags light up from Qi0 by the number captured, so 1
    // lights Qi0 but not Qi2, and 3 lights both.
    for (const Case c :
         {Case{3500, 3, "3000/3000", 97, true, true}, Case{3000, 1, "3000/3000", 97, true, false},
          Case{1500, 0, "1500/3000", 48.5f, false, false}, Case{0, 0, "0/3000", 0, false, false}}) {
        SCOPED_TRACE(c.score);
        battle.curMingGuangInfo = MingGuangInfo{c.score, 10, c.captured, 0};
        // The record alone changes nothing on screen; the panel reads it when this notification
        // arrives.
        facade->SendNotification("UI_QOVACTIVITY_PANEL_BATTLE_REFRESH_HSZD_INFO");
        EXPECT_EQ(TextOf(std::string(kBattle) + "gb_hszd_info/txt_hszd_leftNum"), c.text);
        EXPECT_FLOAT_EQ(WidthOf(std::string(kBattle) + "gb_hszd_info/img_hszd_leftHp"), c.width);
        EXPECT_EQ(ActiveAt(std::string(kBattle) + "gb_hszd_info/LeftQi/Qi0"), c.firstFlag);
        EXPECT_EQ(ActiveAt(std::string(kBattle) + "gb_hszd_info/LeftQi/Qi2"), c.thirdFlag);
        EXPECT_EQ(TextOf(std::string(kBattle) + "gb_hszd_info/txt_hszd_rightNum"), "10/3000");
    }
}

TEST_F(PanelsTest, ShowingTheBattlefieldAgainResetsScoresBarsAndFlags) {
    OpenWithHero();
    facade->SendNotification("UI_QOVACTIVITY_PANEL_BATTLE_HSZD_INFO", std::int32_t{103});
    // Both sides get scores and flags above zero first, so the zeros expected below can only come
    // from the second show.
    battle.curMingGuangInfo = MingGuangInfo{2000, 2500, 2, 3};
    facade->SendNotification("UI_QOVACTIVITY_PANEL_BATTLE_REFRESH_HSZD_INFO");
    heard.clear();
    facade->SendNotification("UI_QOVACTIVITY_PANEL_BATTLE_HSZD_INFO");
    for (const char* side : {"left", "right"}) {
        const std::string at = std::string(kBattle) + "gb_hszd_info/txt_hszd_" + side + "Num";
        EXPECT_EQ(TextOf(at), "0/3000");
        EXPECT_FLOAT_EQ(WidthOf(std::string(kBattle) + "gb_hszd_info/img_hszd_" + side + "Hp"), 0);
    }
    // The right side had three flags captured, so Qi0 was lit before the panel was shown again.
    EXPECT_FALSE(ActiveAt(std::string(kBattle) + "gb_hszd_info/RightQi/Qi0"));
    EXPECT_EQ(TextOf(std::string(kBattle) + "gb_hszd_info/txt_hszd_time"), "--:--");
    EXPECT_EQ(Mediator().BattleSceneId(), 103) << "a show without a scene id keeps the last one";
}

// The clock text is written on a frame from the record under key 1, so each change of the record
// or of the time needs a frame before the text is read.
TEST_F(PanelsTest, TheBattleTimeShowsNoTimeBeforeTheStartAndAfterTheEnd) {
    OpenWithHero();
    facade->SendNotification("UI_QOVACTIVITY_PANEL_BATTLE_INFO", std::int32_t{93});
    const std::string time = std::string(kBattle) + "gb_ssd_info/txt_info_time";
    EXPECT_EQ(TextOf(time), "--:--");
    EXPECT_EQ(TextOf(std::string(kBattle) + "gb_ssd_info/txt_info_left"), "0");
    Frame();
    EXPECT_EQ(TextOf(time), "--:--") << "without a time record nothing is written";

    // 187.5 seconds are shown as whole seconds: 187 is 3 minutes and 7 seconds. The extra half
    // second keeps a short frame from tipping the text over to 03:06. After 100 seconds 87.5 are
    // left, shown as 01:27, and 90 more take the record 2.5 seconds past its end.
    battle.DictTimeRecord[1] = ExactTimeRecord(187.5f);
    Frame();
    EXPECT_EQ(TextOf(time), "03:07");
    Seconds(100);
    EXPECT_EQ(TextOf(time), "01:27");
    Seconds(90);
    EXPECT_EQ(TextOf(time), "--:--") << "an outdated record shows no time";
    // A start time arriving after the record has run out does not bring the clock back by itself.
    facade->SendNotification("UI_QOVACTIVITY_PANEL_BATTLE_START_TIME", std::int32_t{30});
    EXPECT_EQ(TextOf(time), "--:--");
}

TEST_F(PanelsTest, ArenaKillsShowEachSidesOwnKillsAndTheOwnCampIsMarked) {
    OpenWithHero();
    facade->SendNotification("UI_QOVACTIVITY_PANEL_BATTLE_INFO");
    // The record counts deaths while the panel shows kills, so the numbers cross over: the 5
    // deaths on the right are the left side's kills. Unequal numbers make a mix-up of the sides
    // visible.
    battle.leftDieNum = 2;
    battle.rightDieNum = 5;
    facade->SendNotification("UI_QOVACTIVITY_PANEL_BATTLE_REFRESH_INFO");
    EXPECT_EQ(TextOf(std::string(kBattle) + "gb_ssd_info/txt_info_left"), "5");
    EXPECT_EQ(TextOf(std::string(kBattle) + "gb_ssd_info/txt_info_right"), "2");
    EXPECT_EQ(Count("UI_QOVACTIVITY_PANEL_BATTLE_CLOSE_MATCHING_UI"), 0) << "the journal does not listen";
    // Both marks are checked for each camp, because going from camp 1 to camp 2 must also turn the
    // left mark off.
    for (const auto& [camp, left, right] : {std::tuple{1, true, false}, std::tuple{2, false, true}}) {
        battle.myHSZDCamp = camp;
        facade->SendNotification("UI_QOVACTIVITY_PANEL_BATTLE_HSZD_CAMP_INFO");
        EXPECT_EQ(ActiveAt(std::string(kBattle) + "gb_hszd_info/gb_hszd_myLeft"), left);
        EXPECT_EQ(ActiveAt(std::string(kBattle) + "gb_hszd_info/gb_hszd_myRight"), right);
    }
}

// The mediator's timer doubles as the mark that this visit has had its countdown: while it is
// held, further ready times are dropped, even after it has stopped. Only hiding the panel clears
// it.
TEST_F(PanelsTest, TheStartCountdownRunsOncePerVisitAndStaysUntilThePanelIsHidden) {
    OpenWithHero();
    facade->SendNotification("UI_QOVACTIVITY_PANEL_BATTLE_INFO", std::int32_t{93});
    facade->SendNotification("UI_QOVACTIVITY_PANEL_BATTLE_READY_TIME", std::int32_t{4});
    EXPECT_EQ(Mediator().BattleReadyTimer(), nullptr) << "under five seconds there is no countdown";
    facade->SendNotification("UI_QOVACTIVITY_PANEL_BATTLE_READY_TIME");
    EXPECT_EQ(Mediator().BattleReadyTimer(), nullptr) << "nor without a body";

    facade->SendNotification("UI_QOVACTIVITY_PANEL_BATTLE_READY_TIME", std::int32_t{5});
    // The test keeps its own reference, so it can still examine the timer after the mediator has
    // let go of it.
    const std::shared_ptr<Timer> first = Mediator().BattleReadyTimer();
    ASSERT_NE(first, nullptr);
    // Starting the countdown shows no digit yet; it only sets the three to ten times its size,
    // ready for the first tick.
    EXPECT_FALSE(ActiveAt(std::string(kBattle) + "gb_time/img_three"));
    EXPECT_EQ(Child(std::string(kBattle) + "gb_time/img_three").GetTransform().LocalScale(),
              glm::vec3(10, 10, 10));
    facade->SendNotification("UI_QOVACTIVITY_PANEL_BATTLE_READY_TIME", std::int32_t{9});
    EXPECT_EQ(Mediator().BattleReadyTimer(), first) << "a second ready time is ignored";
    // The timer ticks once a second. Waiting half a second first puts every later check midway
    // between two ticks, at 0.5, 1.5 and 7.5 seconds, so small frame differences cannot change the
    // result.
    Seconds(0.5);
    EXPECT_FALSE(ActiveAt(std::string(kBattle) + "gb_time/img_three"));
    Seconds(1);
    EXPECT_TRUE(ActiveAt(std::string(kBattle) + "gb_time/img_three"))
        << "five seconds before the start, on the first tick, the three shows";
    Seconds(6);
    EXPECT_FALSE(ActiveAt(std::string(kBattle) + "gb_time")) << "three, two, one, start, once";
    EXPECT_FALSE(first->isRuning) << "stopped below zero";
    EXPECT_TRUE(Listed(first)) << "but kept, which blocks another countdown";
    // Eight seconds would be enough for a countdown, so it is the finished but still held timer
    // that turns this one down.
    facade->SendNotification("UI_QOVACTIVITY_PANEL_BATTLE_READY_TIME", std::int32_t{8});
    EXPECT_EQ(Mediator().BattleReadyTimer(), first);

    // Leaving the activity scenes hides the panel and deletes the countdown.
    SceneController::curScenePo = SceneRow(10);
    // The scene record is only read when setDatas runs, so scene 10 has to be in place before this
    // call.
    Mediator().setDatas();
    EXPECT_EQ(Mediator().BattleReadyTimer(), nullptr);
    EXPECT_FALSE(Listed(first));
    EXPECT_FALSE(ActiveAt("CenterTop/QOVActivity_Panel_Battle_BattleFieldView"));
    EXPECT_FALSE(ActiveAt(std::string(kBattle) + "gb_ssd_info"));
    EXPECT_EQ(TextOf(std::string(kBattle) + "gb_hszd_list_info/txt_info_jiBaiNum"), "0");
    facade->SendNotification("UI_QOVACTIVITY_PANEL_BATTLE_READY_TIME", std::int32_t{8});
    EXPECT_NE(Mediator().BattleReadyTimer(), nullptr) << "the next visit counts down again";
}

// The countdown has a side effect in one scene only: when the tick for five seconds comes,
// START_DO_NOVICE is sent.
TEST_F(PanelsTest, TheTrialArenaStartsItsNoviceStepAtFiveSeconds) {
    // Parameter 177 names the trial arena's scene, the one the player is in.
    WriteTables({{"SystemParam", R"(<SystemParam id="177" param="93"/>)"}});
    // The scene id is answered here with 93, the same number as in parameter 177 above; the two
    // must agree for the scene to count as the trial arena.
    seams.Set(KitLiteSeams::Instance().currentSceneId, []() -> std::optional<std::int32_t> { return 93; });
    Listen({"START_DO_NOVICE"});
    OpenWithHero();
    facade->SendNotification("UI_QOVACTIVITY_PANEL_BATTLE_INFO", std::int32_t{93});
    // Starting from six, the first tick stands for six seconds to go and the second for five.
    // After 1.5 seconds one tick has passed and nothing is sent; after 2.5 seconds the second has
    // passed and the step starts.
    facade->SendNotification("UI_QOVACTIVITY_PANEL_BATTLE_READY_TIME", std::int32_t{6});
    Seconds(1.5);
    EXPECT_TRUE(novice.empty()) << "six seconds to go";
    Seconds(1);
    ASSERT_EQ(novice.size(), 1u);
    EXPECT_EQ(*novice[0].BodyAs<std::int32_t>(), 344);
}

// Opening the map sends one request at once and starts a timer for the rest; closing it must end
// that timer, or the client would go on asking for a map nobody sees.
TEST_F(PanelsTest, TheCampMapAsksForPositionsEveryTwoSecondsUntilClosed) {
    OpenWithHero(2);
    facade->SendNotification("BIND_CLOSE_EVENT_MGZD_MINI_MAP");
    facade->SendNotification("OPEN_MGZD_MINI_MAP");
    EXPECT_TRUE(ActiveAt("MGZDMiniMap"));
    EXPECT_EQ(sent, (std::vector<int>{19491}));
    Seconds(4.5);
    // One request on opening, then one at 2 and one at 4 seconds, makes three within 4.5 seconds.
    EXPECT_EQ(sent, (std::vector<int>{19491, 19491, 19491}));
    const std::shared_ptr<Timer> timer = Mediator().MiniMapTimer();
    ASSERT_NE(timer, nullptr);

    Child("MGZDMiniMap/btn_close").GetComponent<host::Button>()->onClick.Invoke();
    EXPECT_FALSE(ActiveAt("MGZDMiniMap"));
    EXPECT_EQ(Mediator().MiniMapTimer(), nullptr) << "stopped, deleted and forgotten";
    EXPECT_FALSE(Listed(timer));
    // Four seconds are long enough for two more requests, so an unchanged count of three shows
    // that the timer really stopped.
    Seconds(4);
    EXPECT_EQ(sent.size(), 3u);

    facade->SendNotification("OPEN_MGZD_MINI_MAP");
    // The old timer is still held by this test, so the new one cannot happen to get the same
    // address.
    EXPECT_NE(Mediator().MiniMapTimer(), timer) << "opening again makes a new timer";
}

// A marker's place is the camp's anchor on the map plus the scaled distance of the point from the
// camp's anchor in the world. The hero's own camp picks the anchors, not the camp of the point.
TEST_F(PanelsTest, MarkersArePlacedFromTheHerosCampAnchors) {
    struct Case {
        std::int32_t camp;
        MiniMapPointInfo point;
        glm::vec3 at;
        const char* shown;
    };
    OpenWithHero();
    facade->SendNotification("BIND_CLOSE_EVENT_MGZD_MINI_MAP");
    host::GameObject& gbPoint = Child("MGZDMiniMap/gb_point");
    // The first row sits on camp 2's world anchor and lands on its map anchor (166, -180). The
    // second is 299 and 150 away from it and lands 2 to the right and 4 below. Camp 0 has no
    // anchors, so the marker stays at the origin. The last two values of a point choose the image:
    // the fifth gives img_self and wins over the fourth, which gives img_team; with both at 0 it
    // is img_camp.
    for (const Case c : {Case{2, {30800, 0, 31500, 0, 0}, {166, -180, 0}, "img_camp"},
                         Case{2, {31099, 0, 31650, 1, 0}, {166 + 2 * 1, -180 - 2 * 2, 0}, "img_team"},
                         Case{1, {14400, 0, 15700, 1, 1}, {-166, 150, 0}, "img_self"},
                         Case{0, {30800, 0, 31500, 0, 1}, {0, 0, 0}, "img_self"}}) {
        SCOPED_TRACE(c.camp);
        heroRecord->camp = c.camp;
        // The list may hold empty records, as the server's slots can be; the second entry here
        // must be passed over without shifting or dropping the first.
        battle.miniMapPointList = std::vector<std::optional<MiniMapPointInfo>>{c.point, std::nullopt};
        facade->SendNotification("REFRESH_MGZD_MINI_MAP_DATA");
        Frame();
        ASSERT_EQ(Mediator().MiniMapMarkCount(), 1u) << "a missing record makes no marker";
        ASSERT_EQ(gbPoint.ChildCount(), 1u) << "a redraw replaces the markers";
        host::GameObject& marker = gbPoint.GetChild(0);
        EXPECT_EQ(marker.GetTransform().LocalPosition(), c.at);
        // All three images are checked, so exactly one may be on in each marker.
        for (const char* image : {"img_self", "img_team", "img_camp"})
            EXPECT_EQ(marker.FindChild(image)->ActiveSelf(), std::string(image) == c.shown) << image;
    }
}

// The monster id decides the slot, not the place in the list: tens digit minus one, for digits 1
// to 5.
TEST_F(PanelsTest, FlagsGoToTheSlotOfTheirTensDigit) {
    WriteTables(
        {{"NewMonster",
          R"(<NewMonster id="5020" name="东旗" miniMapIcon="qi_red"/><NewMonster id="5003" name="无槽"/>)"
          R"(<NewMonster id="5090" name="远旗"/>)"}});
    OpenWithHero(1);
    // 5020 has tens digit 2 and goes to slot 1. 5003 has 0 and 5090 has 9, both outside the five
    // slots. 5040 would go to slot 3, but it has no row in the monster table, so that slot stays
    // at id 0.
    battle.miniMapQiZhiList = std::vector<std::int32_t>{5020, 5003, 5090, 5040};
    facade->SendNotification("REFRESH_MGZD_MINI_MAP_DATA");
    auto* map = Child("MGZDMiniMap").GetComponent<MGZDMiniMapView>();
    ASSERT_NE(map, nullptr);
    // The size is asserted first because the checks below index the list directly.
    ASSERT_EQ(map->mapInfoList.size(), 5u);
    EXPECT_EQ(map->mapInfoList[1]->id, 5020);
    EXPECT_EQ(map->mapInfoList[1]->txt_name->text, "东旗");
    for (std::size_t slot : {0u, 2u, 3u, 4u}) EXPECT_EQ(map->mapInfoList[slot]->id, 0) << slot;
}

TEST_F(PanelsTest, AFlagTapWalksTheHeroOnlyToAWellFormedPosition) {
    // Parameter 169 holds one entry for each flag slot, with commas between slots and bars between
    // the numbers of a position. Slot 0 gets 1000|0|2000, the only entry with three readable
    // numbers; slot 2, for example, gets 12|13.
    WriteTables({{"SystemParam", R"(<SystemParam id="169" param="1000|0|2000,,12|13,abc|1|2"/>)"}});
    OpenWithHero(1);
    facade->SendNotification("BIND_CLOSE_EVENT_MGZD_MINI_MAP");
    auto* map = Child("MGZDMiniMap").GetComponent<MGZDMiniMapView>();
    ASSERT_NE(map, nullptr);
    for (std::size_t slot = 0; slot < map->mapInfoList.size(); ++slot) {
        EXPECT_EQ(map->mapInfoList[slot]->index, static_cast<std::int32_t>(slot));
        // The second to fifth entries are empty, short, not numbers or missing: nothing happens,
        // and nothing fails.
        map->mapInfoList[slot]->btn_onClick->onClick.Invoke();
    }
}

// The boss name is found through two tables: the current dungeon 300 names monster 7001 in
// losePara1, and that monster's row gives the name. The dungeon id must therefore be set before
// the panel is drawn.
TEST_F(PanelsTest, TheNewGuardPanelShowsTheBossAndWaveAndHidesOnTheFinish) {
    WriteTables({{"Dungeon", R"(<Dungeon id="300" name="守卫" losePara1="7001"/>)"},
                 {"NewMonster", R"(<NewMonster id="7001" name="城门"/>)"}});
    facade->RegisterProxy(std::make_unique<MainDungeonProxy>());
    MainDungeonProxy::Current()->SetDungeonID(300);
    OpenWithHero();
    // The first value is the boss's health in percent; 50 draws the bar 62 wide.
    facade->SendNotification("DEFEND_FB_NEW_INFO", DefendDungeonNewData{50, 2, 5, 17});
    EXPECT_TRUE(ActiveAt("rightTop/DefendFBNewView"));
    EXPECT_EQ(TextOf("rightTop/DefendFBNewView/Text_Boss"), "城门");
    EXPECT_FLOAT_EQ(WidthOf("rightTop/DefendFBNewView/Image_Hp"), 62);
    EXPECT_EQ(TextOf("rightTop/DefendFBNewView/Text_Prompt"), "DefendFBNew_gwsl");
    // Both objects are put into the opposite of the state expected after the finish, so the
    // notification has to change them for the checks to pass.
    Child("rightTop/DefendFBView").SetActive(true);
    Child("OtherEntrysPrefab").SetActive(false);
    facade->SendNotification("CMD_RAID_FINISH_OUT");
    EXPECT_FALSE(ActiveAt("rightTop/DefendFBNewView"));
    EXPECT_FALSE(ActiveAt("rightTop/DefendFBView"));
    EXPECT_TRUE(ActiveAt("OtherEntrysPrefab"));

    SceneController::isInDungeon = true;
    // The same data that opened the panel above is sent again, so only the flag can be what keeps
    // it hidden.
    facade->SendNotification("DEFEND_FB_NEW_INFO", DefendDungeonNewData{50, 2, 5, 17});
    EXPECT_FALSE(ActiveAt("rightTop/DefendFBNewView")) << "nothing while the in-dungeon flag is set";
}

TEST_F(PanelsTest, TheOwnStandingsAndTheOldGuardPanelFollowTheirRecords) {
    // The guard view tells each record it draws.
    std::vector<std::string> drawn;
    // The view's drawing is observed through the line it logs. The sink refers to the local list,
    // so it must not stay in place after this test ends.
    host::UserLines::SetSink([&drawn](const std::string& line) {
        if (line.starts_with("guard: wave")) drawn.push_back(line);
    });
    OpenWithHero();
    // The standings record is optional and starts out empty; it has to be created before its
    // fields are set.
    battle.curMingGuangListInfo.emplace();
    battle.curMingGuangListInfo->killnum = 7;
    battle.curMingGuangListInfo->assist = 3;
    battle.curMingGuangListInfo->contrib = 120;
    facade->SendNotification("UI_QOVACTIVITY_PANEL_BATTLE_REFRESH_HSZD_LIST_INFO");
    EXPECT_EQ(TextOf(std::string(kBattle) + "gb_hszd_list_info/txt_info_jiBaiNum"), "7");
    EXPECT_EQ(TextOf(std::string(kBattle) + "gb_hszd_list_info/txt_info_zhuGongNum"), "3");
    EXPECT_EQ(TextOf(std::string(kBattle) + "gb_hszd_list_info/txt_info_gongXianValue"), "120");

    // This record says wave 1 and the later one wave 2, so a line from the wrong record would be
    // noticed.
    facade->SendNotification("CMD_RAID_GUARD_INFO_OUT", DungeonGuardData{80, 1, 3, 9, 20});
    EXPECT_TRUE(drawn.empty()) << "the guard view is hidden";
    Child("rightTop/DefendFBView").SetActive(true);
    facade->SendNotification("CMD_RAID_GUARD_INFO_OUT", DungeonGuardData{80, 2, 3, 9, 20});
    ASSERT_EQ(drawn.size(), 1u);
    // Only the start of the line is compared: wave 2 of 3, 9 monsters and 80 percent come from the
    // first four values, and whatever follows them is left open.
    EXPECT_TRUE(drawn[0].starts_with("guard: wave 2/3, 9 monsters, boss 80%")) << drawn[0];
    host::UserLines::ResetForTests();
}

// On() puts the view on a bare object and builds its children; called again on the same object, it
// returns the view already there instead of adding a second one.
TEST_F(PanelsTest, ABattlePanelWithoutLayoutBuildsEveryChildInOrderButTheStandingsList) {
    host::GameObject& root = host::GameObject::Create("QOVActivity_Panel_Battle_BattleFieldView");
    QOVActivityPanelBattleFieldView* panel = QOVActivityPanelBattleFieldView::On(&root);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(QOVActivityPanelBattleFieldView::On(&root), panel);
    // The outline fixes names, nesting, order and component kinds in one string, so adding, moving
    // or renaming a child of the built panel means changing it here as well.
    EXPECT_EQ(test::Outline(root),
              "QOVActivity_Panel_Battle_BattleFieldView(gb_ssd_info:r(txt_info_time:Text "
              "txt_info_left:Text txt_info_right:Text) "
              "gb_hszd_info:r(gb_hszd_myLeft:r(txt_myLeft:Text) gb_hszd_myRight:r(txt_myRight:Text) "
              "img_hszd_leftHp:Image img_hszd_rightHp:Image LeftQi:r(Qi0:Image Qi1:Image Qi2:Image) "
              "RightQi:r(Qi0:Image Qi1:Image Qi2:Image) txt_hszd_time:Text txt_hszd_leftNum:Text "
              "txt_hszd_rightNum:Text) gb_gangWars_info:r(txt_gangWars_time:Text "
              "txt_gangWars_left_num:Text txt_gangWars_right_num:Text txt_gangWars_left_gangName:Text "
              "txt_gangWars_right_gangName:Text) gb_gangWarsFinal_info:r(txt_gangWarsFinal_time:Text "
              "txt_gangWarsFinal_left_num:Text txt_gangWarsFinal_left_name:Text "
              "txt_gangWarsFinal_left_buffNum:Text txt_gangWarsFinal_right_num:Text "
              "txt_gangWarsFinal_right_name:Text txt_gangWarsFinal_right_buffNum:Text "
              "img_gangWarsFinal_left_icon:Image img_gangWarsFinal_right_icon:Image) "
              "gb_time:r(img_start:Image img_one:Image img_two:Image img_three:Image) "
              "gb_hszd_list_info:r(txt_info_jiBaiNum:Text txt_info_zhuGongNum:Text "
              "txt_info_gongXianValue:Text txt_info_title:Text txt_info_my_prompt:Text "
              "txt_info_my_prompt1:Text txt_info_my_prompt2:Text txt_info_prompt:Text "
              "txt_info_prompt1:Text txt_info_prompt2:Text txt_info_prompt3:Text "
              "txt_info_prompt4:Text) gb_texiao:r img_bg:Image btn_list:Button,Image)");
    EXPECT_FALSE(panel->scroll_list);
    // The flag lists follow the child names, so index 2 must be the image on Qi2; the score tests
    // rely on that order.
    ASSERT_EQ(panel->hszdRightQiList.size(), 3u);
    EXPECT_EQ(panel->hszdRightQiList[2].Get(),
              root.FindChild("gb_hszd_info/RightQi/Qi2")->GetComponent<host::Image>());
}

TEST_F(PanelsTest, TheDumpListsEveryPanelWithItsCountdownTexts) {
    OpenWithHero();
    facade->SendNotification("UI_QOVACTIVITY_PANEL_BATTLE_HSZD_INFO", std::int32_t{103});
    std::ostringstream out;
    HudDump::Write(out);
    const std::string dump = out.str();
    // Each line is searched for on its own, so the order of the panels is not checked. The line
    // break at the end of each text makes sure that nothing more follows on that line, and hidden
    // panels must be listed too.
    for (const char* line :
         {"hud: panel BattleField shown readyTimer=none\n",
          "hud: panel BattleField camps time=--:-- left=0/3000 right=0/3000 flags=0/0\n",
          "hud: panel MGZDMiniMap hidden marks=0 timer=none\n", "hud: panel GangWars_Info hidden\n",
          "hud: panel GangWarsFinalBattleInfo hidden\n", "hud: panel DragonBattleInfoView hidden\n",
          "hud: panel ParkourItem hidden\n"})
        EXPECT_NE(dump.find(line), std::string::npos) << line << dump;
}

}  // namespace
}  // namespace panels_test
