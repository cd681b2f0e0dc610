/*
 * Drives MainCenterMediator with notifications and checks what it sends, tips and changes in the
 * quest and team models. Tests write their tables first, then announce a scene load, a path end or
 * a quest change, and read back the messages the fixture listens for, so a name outside its Ears
 * list goes unnoticed. Timed behaviour is checked by moving the engine clock with At, and quest
 * progress by arming executors with Hold and reading them with Advanced, which arms them again.
 * Many tests run several cases in one fixture, so state is either cleared between cases or carried
 * over on purpose.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <queue>
#include <string>
#include <vector>

#include "camera/CameraController.h"
#include "camera/RotateCamera.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/items/model/ItemProxy.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/widgets/RenderTexture.h"
#include "hud/MainCenterSeams.h"
#include "hud/center/MainCenterFixture.h"
#include "ui/tips/PopTips.h"

namespace center_test {
namespace {

constexpr const char* kDangerTip = "进入危险场景，可能遭到其他玩家攻击！";
constexpr const char* kTeamProposal = "禁地战火纷飞，凶险异常，建议组队奔赴前线！";

// The last seven messages of an arrival, in order. Finding them at the end of what was heard is
// the sign that the arrival ran to its end, which in a dangerous scene comes only after its waits.
const std::vector<std::string> kClosingSteps = {N::HIDE_ACTIVITY_HUNDRED_RAIDMATCH,
                                                N::HIDE_ACTIVITY_HUNDRED_CAMPINFO,
                                                N::HIDE_ACTIVITY_HUNDRED_MONSTERINFO,
                                                N::HIDE_ACTIVITY_HUNDRED_WAVEINFO,
                                                N::HIDE_ACTIVITY_HUNDRED_RESULTINFO,
                                                N::HIDE_ACTIVITY_HUNDRED_RANKINFO,
                                                N::EQUIPMENT_LIST_CLOSE};

// The size test has to come first: with fewer names than the tail, names.end() - tail.size() would
// point before the beginning of the vector.
bool Ends(const std::vector<std::string>& names, const std::vector<std::string>& tail) {
    return names.size() >= tail.size() && std::equal(tail.begin(), tail.end(), names.end() - tail.size());
}

TEST_F(MainCenterTest, AnOrdinarySceneClosesTheOldPanelsInOrderAndEndsAtOnce) {
    // With no parameter rows, no activity parameter can name scene 1001, so just the common
    // closing messages are expected.
    WriteTables({{"SystemParam", ""}});
    Arrive(Scene(1001));
    const std::vector<std::string> expected = {N::CLOSE_TEAMTARGET_SELECTPANEL,
                                               N::CLOSE_NPCDIALOGPANEL,
                                               N::PARKOUR_OPEN_OR_CLOSE,
                                               N::DRAGON_HIDE_BATTLE_INFO_UI,
                                               N::DRAGON_CLOSE_RESULT_UI,
                                               N::GANG_WARS_FINAL_CLOSE_MINI_MAP_UI,
                                               N::GANG_WARS_FINAL_CLOSE_RESULT_UI,
                                               N::GANG_SEVEN_DAYS_BATTLE_CLOSE_UI,
                                               N::GANG_WARS_CLOSE_UI,
                                               N::GANG_WARS_BATTLE_RESULT_CLOSE_UI,
                                               N::CHANGE_NEWTASKPANEL_SHOW_HIDE,
                                               N::OPEN_TOVANDAORESULT_PANEL,
                                               N::MAIN_HINT_ALERT_MSG_BY_SCENE,
                                               N::SET_CAMPPVPBAR_VIS,
                                               N::SETFIHGTBOSSINFOVIS,
                                               N::CLOSE_TAKE_PHTOTPANEL,
                                               N::UPDATE_TOVAN_GOON_DEAD_INFO,
                                               N::UI_QOVACTIVITY_PANEL_BATTLE_GOON_MATCHING_TIME,
                                               N::SET_CAMPFIGHTINFOPANEL_VIS,
                                               N::CHALLENGEFAILUREVIEW_CLOSE,
                                               N::GANG_WARS_SHOW_OR_HIDE_INFO,
                                               N::GANG_WARS_FINAL_CLOSE_BATTLE_INFO,
                                               N::HIDE_ACTIVITY_HUNDRED_RAIDMATCH,
                                               N::HIDE_ACTIVITY_HUNDRED_CAMPINFO,
                                               N::HIDE_ACTIVITY_HUNDRED_MONSTERINFO,
                                               N::HIDE_ACTIVITY_HUNDRED_WAVEINFO,
                                               N::HIDE_ACTIVITY_HUNDRED_RESULTINFO,
                                               N::HIDE_ACTIVITY_HUNDRED_RANKINFO,
                                               N::EQUIPMENT_LIST_CLOSE};
    // The whole list is compared, so a changed order, a repeated message or an additional one that
    // the fixture listens for fails the test as much as a lost one.
    EXPECT_EQ(Heard(), expected);
    EXPECT_EQ(BodiesOf<std::int32_t>(N::MAIN_HINT_ALERT_MSG_BY_SCENE), std::vector<std::int32_t>{1001});
    EXPECT_EQ(BodiesOf<bool>(N::GANG_WARS_SHOW_OR_HIDE_INFO), std::vector<bool>{false});
    // SetUp zeroes this counter, and the test moves no clock after the arrival, so 1 means that
    // this arrival finished without a timed wait.
    EXPECT_EQ(MainCenterMediator::arrivalsFinished, 1);
}

TEST_F(MainCenterTest, DangerousScenesWarnAfterOneAndAHalfSecondsAndProposeATeamAfterThreeAndAHalf) {
    WriteTables(
        {{"SystemParam", ""},
         {"Team",
          R"(<R id="101" showMinLv="50" showMaxLv="60"/><R id="102" showMinLv="1" showMaxLv="100"/>)"}});
    // Level 20 lies outside row 101 (50 to 60) but inside row 102 (1 to 100), so a team target
    // exists in all the cases and cannot be the reason for a missing proposal.
    Role().roleBaseInfo().level = 20;
    struct Case {
        const char* name;
        std::int32_t subType;
        bool inTeam;
        bool proposal;
        std::vector<std::int32_t> campTypes;
        bool pvpBar;
    };
    // Sub type 5 gives camp type 0 and proposes a team only to a player without one. Sub type 6
    // gives camp type 1, turns the PvP bar on and makes no proposal, even to a player who is
    // alone.
    for (const Case& c : {Case{"camp war alone", 5, false, true, {0}, false},
                          Case{"camp war in a team", 5, true, false, {0}, false},
                          Case{"open field", 6, false, false, {1}, true}}) {
        SCOPED_TRACE(c.name);
        MessageBox::Hide();
        PopTips::ResetForTests();
        // The frames run before the heard messages are cleared, so anything sent while the
        // previous dialog goes away is not counted for this case.
        Frames(5);
        facade->heard.clear();
        // An empty team also clears the one seated by the case before. Without that, the open
        // field case would inherit the team and its missing proposal would prove nothing.
        SeatTeam(c.inTeam ? std::optional(Team{77, true}) : std::nullopt);
        // The clock runs on from case to case, so the times below are offsets from this arrival.
        // 1.4 and 1.55 enclose the wait of 1.5 seconds, 3.4 and 3.55 that of 3.5. At steps by at
        // most 1/30 second, so the 0.05 seconds after each deadline leave room for at least one
        // frame.
        const double start = engine->RealtimeSinceStartup();
        Arrive(Scene(4000 + c.subType, 4, c.subType));
        At(start + 1.4);
        EXPECT_FALSE(Tipped(kDangerTip));
        EXPECT_FALSE(Ends(Heard(), kClosingSteps));
        At(start + 1.55);
        EXPECT_TRUE(Tipped(kDangerTip));
        EXPECT_EQ(BodiesOf<std::int32_t>(N::SET_CAMPFIGHTINFOTYPE), c.campTypes);
        // The false comes from the common closing steps at the start of the arrival. The true of
        // the open field follows after the first wait, so both must be there and in this order.
        EXPECT_EQ(BodiesOf<bool>(N::SET_CAMPPVPBAR_VIS),
                  c.pvpBar ? (std::vector<bool>{false, true}) : std::vector<bool>{false});
        At(start + 3.4);
        EXPECT_FALSE(DialogShown());
        At(start + 3.55);
        Frames(5);
        EXPECT_EQ(DialogShown(), c.proposal);
        if (c.proposal) {
            EXPECT_EQ(DialogText(), kTeamProposal);
        }
        EXPECT_TRUE(Ends(Heard(), kClosingSteps));
        // Showing the proposal must not open the team platform by itself; that takes a click on
        // the dialog's OK button, as the next test does.
        EXPECT_EQ(CountOf(N::OPEN_TEAMPLATPANEL), 0);
    }
}

TEST_F(MainCenterTest, TheTeamProposalOpensThePlatformOnTheFirstTargetOfTheRolesLevel) {
    WriteTables(
        {{"SystemParam", ""},
         {"Team", R"(<R id="101" showMinLv="50" showMaxLv="60"/><R id="102" showMinLv="1" showMaxLv="100"/>)"
                  R"(<R id="103" showMinLv="1" showMaxLv="100"/>)"}});
    // Level 55 fits all three rows: 101 covers 50 to 60, 102 and 103 cover 1 to 100. The expected
    // target 101 therefore shows that table order decides, not merely that some row matched.
    Role().roleBaseInfo().level = 55;
    Arrive(Scene(4005, 4, 5));
    At(engine->RealtimeSinceStartup() + 3.6);
    Frames(5);
    ASSERT_TRUE(DialogShown());
    ClickDialog("BG/BtnOK");
    const TeamProxy::Filter& filter = TeamProxy::Current()->GetFilterAllTeamSelectVO();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->TargetID, 101) << "the platform's filter names the first target of the level";
    EXPECT_EQ(BodiesOf<std::int32_t>(N::OPEN_TEAMPLATPANEL), std::vector<std::int32_t>{0});

    // Nobody's level in range: no dialog.
    MessageBox::Hide();
    // The answered dialog has to be gone before the second arrival, because DialogShown only asks
    // whether the box is active and would take a leftover for a new proposal.
    Frames(5);
    // 200 is above each row's showMaxLv, 60 and 100, so no target can be offered although the
    // scene and the missing team are the same as before.
    Role().roleBaseInfo().level = 200;
    Arrive(Scene(4005, 4, 5));
    At(engine->RealtimeSinceStartup() + 3.6);
    Frames(5);
    EXPECT_FALSE(DialogShown());
}

TEST_F(MainCenterTest, TheGuildWarParameterClosesAndShowsByItsEighthAndNinthFields) {
    struct Case {
        const char* param;
        std::int32_t scene;
        int closes;
        bool shown;
    };
    // Field eight (index 7) names the scene that closes the battle info, field nine (index 8) the
    // one that shows it. With 2001 and 2002 in these places, scene 2002 shows without closing and
    // scene 2001 closes without showing. Seven fields of 2001 match nothing, since neither place
    // exists, and an x in the eighth field does not spoil the ninth.
    for (const Case& c :
         {Case{"1|2|3|4|5|6|7|2001", 2001, 1, false}, Case{"1|2|3|4|5|6|7|2001|2002", 2002, 0, true},
          Case{"1|2|3|4|5|6|7|2001|2002", 2001, 1, false},
          Case{"2001|2001|2001|2001|2001|2001|2001", 2001, 0, false}, Case{"", 2001, 0, false},
          Case{"1|2|3|4|5|6|7|x|2001", 2001, 0, true}}) {
        SCOPED_TRACE(std::string(c.param) + " in " + std::to_string(c.scene));
        WriteTables({{"SystemParam", std::string(R"(<R id="205" param=")") + c.param + R"("/>)"}});
        facade->heard.clear();
        Arrive(Scene(c.scene, 5));
        EXPECT_EQ(CountOf(N::GANG_WARS_BATTLE_INFO_CLOSE_UI), c.closes);
        EXPECT_EQ(BodiesOf<bool>(N::GANG_WARS_SHOW_OR_HIDE_INFO), std::vector<bool>{c.shown});
    }
}

TEST_F(MainCenterTest, TheActivityScenesOpenTheirPanels) {
    WriteTables(
        {{"SystemParam",
          R"(<R id="93" param="3093"/><R id="103" param="3103"/><R id="209" param="1|2|3|3209"/>)"
          R"(<R id="242" param="9001|9002|9003"/><R id="294" param="3001|3294"/><R id="319" param="3319"/>)"},
         {"Dungeon",
          R"(<R id="9001" sceneId="3999"/><R id="9002" sceneId="3242"/><R id="9003" sceneId="3242"/>)"}});
    struct Case {
        std::int32_t scene;
        std::vector<std::string> opened;
    };
    // Parameter 209 holds its scene as the last of four fields and 294 lists scenes directly, but
    // 242 lists dungeon ids, which lead to scenes through the Dungeon table. 9002 and 9003 both
    // lead to 3242, yet the panel is opened once. Scene 3319, named by parameter 319, opens none
    // of the panels watched here.
    for (const Case& c : {Case{3093,
                               {N::HIDE_DEFEND_FB_NEW_INFO, N::UI_QOVACTIVITY_PANEL_BATTLE_CLOSE_MATCHING_UI,
                                N::UI_QOVACTIVITY_PANEL_BATTLE_INFO}},
                          Case{3103,
                               {N::HIDE_DEFEND_FB_NEW_INFO, N::UI_QOVACTIVITY_PANEL_BATTLE_CLOSE_MATCHING_UI,
                                N::UI_QOVACTIVITY_PANEL_BATTLE_HSZD_INFO}},
                          Case{3209, {N::HIDE_DEFEND_FB_NEW_INFO, N::GANG_WARS_FINAL_OPEN_BATTLE_INFO}},
                          Case{3242, {N::HIDE_DEFEND_FB_NEW_INFO, N::GANG_SEVEN_DAYS_BATTLE_OPEN_UI}},
                          Case{3294,
                               {N::HIDE_DEFEND_FB_NEW_INFO, N::DRAGON_SHOW_BATTLE_INFO_UI,
                                N::UI_MAIN_DUNGEON_PANEL_ENTER_READY_DESTORY}},
                          Case{3319, {}}}) {
        SCOPED_TRACE(c.scene);
        facade->heard.clear();
        Arrive(Scene(c.scene, 6));
        std::vector<std::string> opened;
        // An arrival also sends the common closing messages, so just the names of interest are
        // kept, in the order they were heard. A panel message added to a case above must be added
        // to this condition too, or it is dropped before the comparison.
        for (const std::string& name : Heard())
            if (name == N::HIDE_DEFEND_FB_NEW_INFO ||
                name == N::UI_QOVACTIVITY_PANEL_BATTLE_CLOSE_MATCHING_UI ||
                name == N::UI_QOVACTIVITY_PANEL_BATTLE_INFO ||
                name == N::UI_QOVACTIVITY_PANEL_BATTLE_HSZD_INFO ||
                name == N::GANG_WARS_FINAL_OPEN_BATTLE_INFO || name == N::GANG_SEVEN_DAYS_BATTLE_OPEN_UI ||
                name == N::DRAGON_SHOW_BATTLE_INFO_UI || name == N::UI_MAIN_DUNGEON_PANEL_ENTER_READY_DESTORY)
                opened.push_back(name);
        EXPECT_EQ(opened, c.opened);
        // The body must carry the arrival scene. The loop has something to check only in case
        // 3093; in the others the comparison above has already shown that this message was not
        // sent.
        const std::vector<std::int32_t> scenes = BodiesOf<std::int32_t>(N::UI_QOVACTIVITY_PANEL_BATTLE_INFO);
        for (const std::int32_t scene : scenes) EXPECT_EQ(scene, 3093);
        // The finals close their panel everywhere but in their own scene.
        EXPECT_EQ(CountOf(N::GANG_WARS_FINAL_CLOSE_BATTLE_INFO), c.scene == 3209 ? 0 : 1);
    }
}

TEST_F(MainCenterTest, PathEndsForOneQuestWithinTwoSecondsAdvanceItOnce) {
    WriteTables({{"NewTask", JumpRow(7) + JumpRow(8)}});
    // Both executors run and stand at step 0, so one that moves on or ends shows up in Advanced.
    Hold({{7, true, 0}, {8, true, 0}});
    struct Case {
        double at;
        std::vector<std::int32_t> advanced;
    };
    const auto road = [](std::int32_t task) {
        auto vo = std::make_shared<AutoFindVo>();
        vo->taskId = task;
        return vo;
    };
    // The times are absolute and must rise, since At only moves the clock forward. The end at 11.5
    // comes 1.5 seconds after the accepted one at 10.0 and is ignored. 13.6 is 3.6 seconds after
    // the accepted end and 2.1 after the ignored one, so it counts from either.
    for (const Case& c : {Case{10.0, {7}}, Case{11.5, {}}, Case{13.6, {7}}}) {
        At(c.at);
        Say(N::CHARACTER_FINDROAD_FINISHED, road(7));
        // Reading the result also puts the executors back to step 0, so each path end is judged on
        // its own and not on top of the earlier advance.
        EXPECT_EQ(Advanced(), c.advanced) << "at " << c.at;
    }
    // Another quest keeps its own time.
    Say(N::CHARACTER_FINDROAD_FINISHED, road(8));
    EXPECT_EQ(Advanced(), (std::vector<std::int32_t>{8}));
    // Four path ends were announced, three for quest 7 and one for quest 8, but the cache keeps
    // one entry per quest.
    EXPECT_EQ(
        facade->RetrieveMediator<MainCenterMediator>(MainCenterMediator::NAME)->TaskAutoRoadCache().size(),
        2u);
}

TEST_F(MainCenterTest, AQuestsFirstPathEndInTheFirstTwoSecondsAfterStartUpAdvancesIt) {
    WriteTables({{"NewTask", JumpRow(9)}});
    Hold({{9, true, 0}});
    auto vo = std::make_shared<AutoFindVo>();
    vo->taskId = 9;
    // The quest has no earlier path end. If a missing entry were read as time 0, this end at 1.0
    // would fall within the two seconds and be swallowed, so absence has to be told apart from a
    // stored time.
    At(1.0);
    Say(N::CHARACTER_FINDROAD_FINISHED, vo);
    EXPECT_EQ(Advanced(), (std::vector<std::int32_t>{9}));
    // Now there is an entry from 1.0, and 1.5 seconds later is still too early.
    At(2.5);
    Say(N::CHARACTER_FINDROAD_FINISHED, vo);
    EXPECT_TRUE(Advanced().empty());
}

TEST_F(MainCenterTest, PathEndsAtNpcsOpenWhatTheirMenuKindSays) {
    WriteTables(
        {{"NewMonster", R"(<R id="11" function="11" npcType="2"/><R id="22" function="22" npcType="2"/>)"
                        R"(<R id="30" function="30" npcType="2"/><R id="40" function="0" npcType="2"/>)"
                        R"(<R id="50" function="abc" npcType="2"/>)"},
         {"NewTask", JumpRow(600, R"(endNpcId="60")")}});
    std::vector<std::any> planted;
    MainCenterSeams& neighbours = MainCenterSeams::Instance();
    // With a plant field reported, the hook below is expected at each path end, whatever the NPC's
    // menu kind, hence seven calls for the seven cases.
    seams.Set(neighbours.hasGuildPlantField, [] { return true; });
    seams.Set(neighbours.plantFieldFindPointFinish,
              [&](const std::any& parameter) { planted.push_back(parameter); });
    // The held quest 600 ends at NPC 60.
    Hold({{600, true, 0}});
    struct Case {
        std::int32_t npc;
        std::vector<std::string> heard;
    };
    // The function column picks the message: 11, 22 and 30 have one each, while 0 and the
    // unreadable abc have none. NPCs 60 and 99 have no monster row at all and must pass without a
    // message; 60 still matters as the end of quest 600.
    for (const Case& c : {Case{11, {N::OPEN_NPCDIALOGPANEL_BY_NPC}}, Case{22, {N::OPEN_LEARNJUMPFLYPANEL}},
                          Case{30, {N::START_RUN2NPC_AND_DOING_ACITVITY}}, Case{40, {}}, Case{50, {}},
                          Case{60, {}}, Case{99, {}}}) {
        facade->heard.clear();
        auto vo = std::make_shared<AutoFindVo>();
        vo->monsterId = c.npc;
        vo->targetUid = 5;
        vo->objParam = std::string("seed");
        Say(N::CHARACTER_FINDROAD_FINISHED, vo);
        // The run to the NPC of kind 30 comes back to the mediator itself; its NPC type 2 asks for
        // nothing more.
        EXPECT_EQ(Heard(), c.heard) << c.npc;
    }
    EXPECT_EQ(planted.size(), 7u);
    // any_cast succeeds only for the exact type held, so objParam is given a std::string above; a
    // bare literal would be stored as a const char pointer and this line would throw.
    EXPECT_EQ(std::any_cast<std::string>(planted.back()), "seed");
    // One start in all, from the path end at NPC 60. The false says that the quest was started
    // without its automatic flag, although its row allows automatic execution.
    EXPECT_EQ(started, (std::vector<Start>{{600, false}}));
    // Cleared so that the dialog request read below can only come from this second walk to NPC 11,
    // not from the first case of the loop.
    facade->heard.clear();
    auto vo = std::make_shared<AutoFindVo>();
    vo->monsterId = 11;
    vo->targetUid = 5;
    Say(N::CHARACTER_FINDROAD_FINISHED, vo);
    const std::vector<OpenNpcDialogVO> opened = BodiesOf<OpenNpcDialogVO>(N::OPEN_NPCDIALOGPANEL_BY_NPC);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].NpcId, 11);
    EXPECT_EQ(opened[0].NpcUid, 5);
}

TEST_F(MainCenterTest, TheExaminationNpcWhileItsActivityIsClosedTipsAndSwitchesNoAutoBattle) {
    // The hall's examination row opens at no time of the day; rewritten, it opens all day.
    facade->RegisterProxy(std::make_unique<QOVActivityProxy>());
    WriteTables({{"SystemParam", ""}, {"GameSystem", R"(<R id="5121" name="科举" openTime="0|00,0|00"/>)"}});
    auto vo = std::make_shared<AutoFindVo>();
    // The same request is sent twice and only the table changes in between, so the different
    // outcomes come from the opening time. Auto battle is asked for from the start, to show that a
    // refused visit does not switch it either.
    vo->taskId = -2;
    vo->monsterId = 3;
    vo->isAutoAttack = true;
    Say(N::CHARACTER_FINDROAD_FINISHED, vo);
    EXPECT_TRUE(Tipped("活动科举还未开启，请开启后再来吧"));
    EXPECT_TRUE(Heard().empty());

    WriteTables({{"SystemParam", ""}, {"GameSystem", R"(<R id="5121" name="科举"/>)"}});
    Say(N::CHARACTER_FINDROAD_FINISHED, vo);
    // Once the activity is open, its panel is requested before auto battle is switched.
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{N::IMPERAIL_EXAMINATION_OPEN, N::ROLE_CONTROL_SWITCH_AUTO_BATTLE}));
    EXPECT_EQ(BodiesOf<std::int32_t>(N::IMPERAIL_EXAMINATION_OPEN), std::vector<std::int32_t>{1});
}

TEST_F(MainCenterTest, TheMainLineStartsAfterALoadOnlyWhenAskedAndTheFlagIsClearedEitherWay) {
    WriteTables({{"SystemParam", ""}, {"NewTask", R"(<R id="10" taskType="2"/><R id="11" taskType="1"/>)"}});
    struct Case {
        std::vector<Held> tasks;
        bool flag;
        std::vector<std::int32_t> clicked;
    };
    // Only quest 11 has task type 1, the main line. Quest 10 alone gives nothing to click even
    // with the flag set, and both quests without the flag give nothing either; it takes the flag
    // and quest 11 together. Hold clears the heard messages, so clicks do not add up over the
    // cases.
    for (const Case& c :
         {Case{{{10}}, true, {}}, Case{{{10}, {11}}, false, {}}, Case{{{10}, {11}}, true, {11}}}) {
        Hold(c.tasks);
        NewTaskProxy& model = *NewTaskProxy::Current();
        model.BlNeedAutoExecuteMainLineTask = c.flag;
        Arrive(Scene(1001));
        // The manual click closes the NPC dialog and leads the way to the quest.
        EXPECT_EQ(BodiesOf<std::int32_t>(N::OnClick_Task_Navigation), c.clicked);
        // In the first case no main line quest was there to start, and the flag must be gone all
        // the same, or a later load would start one that nobody asked for.
        EXPECT_FALSE(model.BlNeedAutoExecuteMainLineTask);
    }
}

TEST_F(MainCenterTest, ANewMainLineQuestOutsideTheCamouflageSceneTakesTheHeroOutOfIt) {
    WriteTables({{"SystemParam", R"(<R id="366" param="1005"/>)"},
                 {"NewTask", R"(<R id="11" taskType="1" changeResource="3001" followNpcId="7|8"/>)"
                             R"(<R id="12" taskType="18"/><R id="13" taskType="1" changeResource=""/>)"}});
    Hero& hero = *SceneController::instance()->hero();
    struct Case {
        std::int32_t scene;
        std::int32_t task;
        bool camouflaged;
        std::vector<std::string> heard;
    };
    // The order matters, because the hero's state carries over. Quest 11 in scene 1005, named by
    // parameter 366, puts the camouflage on; quest 12, of another task type, leaves it on; quest
    // 11 outside that scene takes it off again. Quest 13 shows that being in the right scene is
    // not enough when changeResource is empty.
    for (const Case& c : {Case{1001, 11, false, {N::REMOVE_ONE_COMOUFLAGEMAINLINETASK}},
                          Case{1005, 13, false, {N::REMOVE_ONE_COMOUFLAGEMAINLINETASK}},
                          Case{1005, 11, true, {}}, Case{1001, 12, true, {N::OPEN_LEVELRUSHPANEL}},
                          Case{1001, 11, false, {N::REMOVE_ONE_COMOUFLAGEMAINLINETASK}}}) {
        SCOPED_TRACE(std::to_string(c.task) + " in " + std::to_string(c.scene));
        // The scene is set directly and not through Arrive, which would announce a load and mix
        // the arrival's messages into the exact list compared below.
        SceneController::curScenePo = Scene(c.scene);
        facade->heard.clear();
        Say(N::ADD_ONE_NEWTASK, c.task);
        Frames(3);
        EXPECT_EQ(Heard(), c.heard);
        EXPECT_EQ(hero.isCamouflageState, c.camouflaged);
    }
}

TEST_F(MainCenterTest, ACompletedQuestHidesTheNpcsItsOneFollowUpDoesNotShow) {
    WriteTables(
        {{"NewTask",
          R"(<R id="1" activeTasks="2" showNpcList="501|502|503|502"/><R id="2" showNpcList="502"/>)"
          R"(<R id="3" activeTasks="2|4" showNpcList="501"/><R id="4"/><R id="5" activeTasks=""/>)"}});
    // The quest model's queue of NPCs to keep hidden, emptied.
    const auto takeDisabled = [] {
        // Taken by reference, so popping empties the model's own queue and the next case starts
        // with none left over. A std::queue cannot be iterated, so reading it means emptying it.
        std::queue<std::int32_t>& queue = NewTaskProxy::Current()->m_NeedDisableNpcs;
        std::vector<std::int32_t> npcs;
        for (; !queue.empty(); queue.pop()) npcs.push_back(queue.front());
        return npcs;
    };
    struct Case {
        std::int32_t task;
        std::vector<std::int32_t> disabled;
    };
    // Quest 1 shows 501, 502, 503 and 502 again, and its follow-up 2 still shows 502, which leaves
    // 501 and 503 to hide. Quest 3 also shows an NPC that quest 2 does not, but with two
    // follow-ups nothing is hidden. Quest 5 has no follow-up and quest 99 no row.
    for (const Case& c : {Case{3, {}}, Case{5, {}}, Case{99, {}}, Case{1, {501, 503}}}) {
        Say(N::TASK_COMPLETE, c.task);
        EXPECT_EQ(takeDisabled(), c.disabled) << c.task;
    }
}

TEST_F(MainCenterTest, TheInterruptionPushesTheRunningQuestAndClearsEveryAutomaticFlag) {
    WriteTables({{"NewTask", JumpRow(42) + JumpRow(43)}});
    Hold({{42, true, 0}, {43, true, 0}});
    NewTaskProxy& model = *NewTaskProxy::Current();
    NewTaskFinishCondi::Get(42)->UpdateAutoExec(true);
    NewTaskFinishCondi::Get(43)->UpdateAutoExec(true);
    // This interruption carries a text and the one below has no body; the mediator has to accept
    // both forms.
    Say(N::INTERRUPT_TASK_AUTO_EXECUTION, std::string("touchcontroller"));
    // The first flagged quest is pushed; every executor loses its flag, so the second
    // interruption finds no running quest.
    EXPECT_FALSE(NewTaskFinishCondi::Find(42)->IsAutoExec());
    // Find returns null for a quest without an executor, so reading the flag through it relies on
    // the interruption clearing flags while leaving the executors registered.
    EXPECT_FALSE(NewTaskFinishCondi::Find(43)->IsAutoExec());
    Say(N::INTERRUPT_TASK_AUTO_EXECUTION);
    // Quest 43 was flagged too, but only the first flagged quest is remembered, and the second
    // interruption adds nothing.
    ASSERT_EQ(model.StackNewTaskAutoExecInterruptByStory.size(), 1u);
    EXPECT_EQ(model.StackNewTaskAutoExecInterruptByStory.top(), 42);
    // Each interruption: the model's reset tells the list, and the mediator does too.
    EXPECT_EQ(CountOf(N::UPDATA_NEWUNSUMBITEDTASKLISTS), 4);
}

TEST_F(MainCenterTest, BagChangesAdvanceTheFirstReadyHandInAndEveryGainQuest) {
    // A hand-in quest walks to its NPC once it advances.
    WriteTables(
        {{"NewTask", R"(<R id="1" taskCondition="703" para1="900" taskCondtionNum="3" endNpcId="77"/>)"
                     R"(<R id="2" taskCondition="703" para1="900" taskCondtionNum="2" endNpcId="77"/>)"
                     R"(<R id="3" taskCondition="703" para1="900" taskCondtionNum="1" endNpcId="77"/>)"
                     R"(<R id="4" taskCondition="794" para1="900" taskCondtionNum="2" endNpcId="0"/>)"
                     R"(<R id="5" taskCondition="794" para1="901" taskCondtionNum="1" endNpcId="0"/>)"
                     R"(<R id="6" taskCondition="794" para1="900" taskCondtionNum="1" endNpcId="0"/>)"},
         {"NewMonster", R"(<R id="77" name="掌柜" sceneId="1001"/>)"}});
    // The fixture's facade has no item model, so it is dropped and a new one built with a bag of
    // two pieces of item 900. The tables are written before this, and the proxies and the mediator
    // are registered anew.
    facade.reset();
    MakeFacade(
        [](login_test::ScreensFacade& f) {
            f.RegisterProxy(std::make_unique<RoleInfoProxy>());
            auto items = std::make_unique<ItemProxy>();
            ItemVO stack;
            stack.itemId = 900;
            stack.num = 2;
            items->parcel_itemList.push_back(std::make_shared<ItemVO>(stack));
            f.RegisterProxy(std::move(items));
            f.RegisterProxy(std::make_unique<NewTaskProxy>());
        },
        [](login_test::ScreensFacade& f) { f.RegisterMediator(std::make_unique<MainCenterMediator>()); },
        Ears());
    // Quest 2's executor does not run.
    Hold({{1, true, 0}, {2, false, 0}, {3, true, 0}, {4, true, 0}, {5, true, 0}, {6, true, 0}});
    // The quests and the bag are already the same as in the next round; only the current scene is
    // absent, and that alone must hold back all advances.
    Say(N::UPDATE_PARCEL_ITEM);
    EXPECT_TRUE(Advanced().empty()) << "no current scene";
    SceneController::curScenePo = Scene(1001);
    Say(N::UPDATE_PARCEL_ITEM);
    // With two pieces of item 900, hand-in quest 1 needs three and quest 2 has no running
    // executor, so 3 is the first ready one. Of the gain quests, 4 needs two and 6 needs one, so
    // both advance; 5 wants item 901, which the bag lacks.
    EXPECT_EQ(Advanced(), (std::vector<std::int32_t>{3, 4, 6}));
    SceneController::curScenePo = Scene(1003, 2);
    Say(N::UPDATE_PARCEL_ITEM);
    // In this scene of type 2 the hand-in quest stays where it is, while the gain quests advance
    // as before. The bag has not changed, so the scene makes the difference.
    EXPECT_EQ(Advanced(), (std::vector<std::int32_t>{4, 6}));
}

}  // namespace
TEST_F(MainCenterTest, TheNoviceMapsCameraTakesTheScenesAnglesWhenParameter475sQuestIsDone) {
    WriteTables({{"NewTask", R"(<R id="1" activeTasks="2" showNpcList=""/><R id="2" showNpcList=""/>)"
                             R"(<R id="6" activeTasks="2" showNpcList=""/>)"},
                 {"SystemParam", R"(<R id="475" param="1"/>)"}});
    CameraController& controller =
        host::GameObject::Create("CameraController").AddComponent<CameraController>();
    host::GameObject& rig = host::GameObject::Create("rotateCamera");
    RotateCamera& orbit = rig.AddComponent<RotateCamera>();
    rig.AddComponent<host::Camera>();
    // Links the controller to the orbit made here, so that a change made through the controller
    // can be read from orbit.initX.
    controller.rotateCamera = host::Handle<RotateCamera>(&orbit);
    struct Case {
        std::int32_t mapScene;
        std::int32_t task;
        int yaw;
    };
    // Only the named quest, and only in the novice map.
    for (const Case& c : {Case{91001, 1, 0}, Case{91007, 6, 0}, Case{91007, 1, 135}}) {
        SCOPED_TRACE(std::to_string(c.mapScene) + " " + std::to_string(c.task));
        // Set back to 0 so that a yaw of 0 afterwards means the camera was left alone.
        orbit.initX = 0;
        ScenePo scene = Scene(7001);
        scene.mapScence = c.mapScene;
        // The expected yaw of 135 is the first field of this text; the second is not checked here.
        scene.cameraInitView = "135|20";
        SceneController::curScenePo = scene;
        Say(N::TASK_COMPLETE, c.task);
        EXPECT_EQ(orbit.initX, c.yaw);
    }
    // The current scene is static and would outlast this test, so it is cleared by hand, and the
    // two objects created above are destroyed. The orbit reference belongs to the rig and must not
    // be used after this.
    SceneController::curScenePo.reset();
    host::Engine::Destroy(rig);
    host::Engine::Destroy(controller.GetGameObject());
}

}  // namespace center_test
