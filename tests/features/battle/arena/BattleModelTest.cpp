// The arena and battlefield model on its own: the requests as the server receives them, the box
// queue, the tips of the broadcasts and task answers, the time records, the per-login reset and the
// camps told by world id.

#include "BattleFixture.h"

#include <sstream>

#include "features/battle/arena/BattleModelDump.h"
#include "features/battle/arena/QOVActivityBattleHSZDInfo.h"
#include "host/widgets/Graphic.h"
#include "support/SceneOutline.h"
#include "ui/tips/ActivityIndicator.h"
#include "world/characters/Character.h"

namespace {

using Model = QOVActivityBattleProxy;

// Each expected message starts with four length bytes, high byte first, that count what follows;
// then come a two-byte code and the arguments, low byte first. Arena ready in match 7 has 2 + 4 =
// 6 bytes after the length: E9 4E, then 07 0 0 0. With curTeamId 0 the two arena replies to a
// match send nothing, while the battlefield pair still goes out with four zero bytes.
TEST_F(BattleTest, RequestsGoOutInTheirWireFormsAndTheArenaNeedsAFoundMatch) {
    struct Case {
        const char* what;
        std::int32_t teamId;
        std::function<void(Model&)> send;
        std::vector<Bytes> sent;
    };
    const std::vector<Case> cases = {
        {"arena start", 0, [](Model&) { Model::RequestArenaBeginMatch(); }, {{0, 0, 0, 2, 0xEA, 0x4E}}},
        {"arena stop", 0, [](Model&) { Model::RequestArenaEndMatch(); }, {{0, 0, 0, 2, 0xEB, 0x4E}}},
        {"arena ready without a match", 0, [](Model& m) { m.RequestArenaReady(); }, {}},
        {"arena refusal without a match", 0, [](Model& m) { m.RequestArenaMatchCancel(); }, {}},
        {"arena ready in match 7",
         7,
         [](Model& m) { m.RequestArenaReady(); },
         {{0, 0, 0, 6, 0xE9, 0x4E, 0x07, 0, 0, 0}}},
        {"arena refusal in match 7",
         7,
         [](Model& m) { m.RequestArenaMatchCancel(); },
         {{0, 0, 0, 6, 0xEE, 0x4E, 0x07, 0, 0, 0}}},
        {"battlefield ready sends id 0 too",
         0,
         [](Model& m) { m.RequestMingGuangReady(); },
         {{0, 0, 0, 6, 0x10, 0x4C, 0, 0, 0, 0}}},
        {"battlefield refusal sends id 0 too",
         0,
         [](Model& m) { m.RequestMingGuangReadyCancell(); },
         {{0, 0, 0, 6, 0x11, 0x4C, 0, 0, 0, 0}}},
        {"battlefield start and stop",
         0,
         [](Model&) {
             // Two calls in one row pin the order as well: the start message has to come out ahead
             // of the stop message.
             Model::RequestMingGuangBeginMatch();
             Model::RequestMingGuangEndMatch();
         },
         {{0, 0, 0, 2, 0x0E, 0x4C}, {0, 0, 0, 2, 0x0F, 0x4C}}},
        {"endorse 3 is one byte",
         0,
         [](Model&) { Model::RequestMingGuangEndorse(3); },
         {{0, 0, 0, 3, 0x1A, 0x4C, 0x03}}},
        {"standings, positions and boxes",
         0,
         [](Model&) {
             Model::RequestMingGuangInfoList();
             Model::RequestMingGuangGetCampListPos();
             Model::RequestAreanBoxInfo();
         },
         {{0, 0, 0, 2, 0x17, 0x4C}, {0, 0, 0, 2, 0x23, 0x4C}, {0, 0, 0, 2, 0xF1, 0x4E}}},
        {"the task requests",
         0,
         [](Model&) {
             Model::RequestMingGuangTaskList();
             Model::RequestMingGuangGetAward(12);
             Model::RequestMingGuangAcceptList();
             Model::RequestMingGuangAcceptOne(3);
             Model::RequestMingGuangDropTask(12);
         },
         {{0, 0, 0, 2, 0x1E, 0x4C},
          {0, 0, 0, 6, 0x1F, 0x4C, 12, 0, 0, 0},
          {0, 0, 0, 2, 0x20, 0x4C},
          {0, 0, 0, 6, 0x21, 0x4C, 3, 0, 0, 0},
          {0, 0, 0, 6, 0x22, 0x4C, 12, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        // Set on each pass because the replies take the match id from the model; a 7 left by an
        // earlier row would otherwise leak into the rows that expect id 0.
        battle().curTeamId = c.teamId;
        c.send(battle());
        // Sent() hands over only what went out since its last call, so a row is compared with its
        // own messages alone and an empty list means nothing was sent.
        EXPECT_EQ(Sent(), c.sent) << c.what;
    }
}

// The rows form one story on a single model, so their order matters. Task 12 is put in before the
// loop, accept 1 adds 13, award 1 takes 12 away and drop 1 takes 13 away, which gives the task
// counts 1, 2, 1 and 0. Moving a row changes what the rows below it must expect.
TEST_F(BattleTest, TaskRequestsShowTheBusyIndicatorAndEveryTaskAnswerHidesIt) {
    struct Case {
        const char* what;
        std::function<void(Model&)> answer;
        std::vector<std::string> tips;
        std::vector<std::string> heard;
        std::size_t tasks;
    };
    // The first argument of offer, accept, award and drop is the result code. In these rows 1 is
    // success and is announced to listeners, while other codes leave the tasks alone and at most
    // show a tip; offer 3 and drop 7 show none. Award 1 for the unknown id 99 is still announced,
    // though the count stays at 2.
    const std::vector<Case> cases = {
        {"list",
         [](Model& m) { m.MingGuangTaskList(1); },
         {},
         {N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_REDPOING_INFO, N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_DATA},
         1},
        {"offer 2", [](Model& m) { m.MingGuangAcceptList(2, {4}); }, {"今日已无可接"}, {}, 1},
        {"offer 3", [](Model& m) { m.MingGuangAcceptList(3, {4}); }, {}, {}, 1},
        {"accept 1",
         [](Model& m) { m.MingGuangAcceptOne(1, 2, 13, 4, 0, 0, 2); },
         {},
         {N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_REDPOING_INFO, N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_DATA},
         2},
        {"accept 2", [](Model& m) { m.MingGuangAcceptOne(2, 9, 14, 4, 0, 0, 3); }, {"ID错误"}, {}, 2},
        {"accept 3", [](Model& m) { m.MingGuangAcceptOne(3, 9, 14, 4, 0, 0, 3); }, {"今日已接"}, {}, 2},
        {"award 3", [](Model& m) { m.MingGuangGetAward(3, 12); }, {"未达到条件"}, {}, 2},
        {"award 1 of an unknown id",
         [](Model& m) { m.MingGuangGetAward(1, 99); },
         {},
         {N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_REDPOING_INFO, N::UI_QOVACTIVITY_PANEL_BATTLE_GET_TASK_AWARD},
         2},
        {"award 1",
         [](Model& m) { m.MingGuangGetAward(1, 12); },
         {},
         {N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_REDPOING_INFO, N::UI_QOVACTIVITY_PANEL_BATTLE_GET_TASK_AWARD},
         1},
        {"drop 2", [](Model& m) { m.MingGuangDropTask(2, 13); }, {"ID错误"}, {}, 1},
        {"drop 7", [](Model& m) { m.MingGuangDropTask(7, 13); }, {}, {}, 1},
        {"drop 1",
         [](Model& m) { m.MingGuangDropTask(1, 13); },
         {},
         {N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_REDPOING_INFO, N::UI_QOVACTIVITY_PANEL_BATTLE_DROPTASK},
         0},
    };
    battle().SetTaskData(12, 3, 1, 1, 1);
    for (const Case& c : cases) {
        // Put up by hand so that the answer has something to hide. Without this and the ASSERT
        // below, a row could pass merely because the indicator was never shown.
        Model::ShowNetwork();
        ASSERT_TRUE(ActivityIndicator::IsShown()) << c.what;
        // Drops what setup or the row before announced, so that the comparison sees this answer's
        // notifications only.
        capture->ClearHeard();
        c.answer(battle());
        EXPECT_FALSE(ActivityIndicator::IsShown()) << c.what;
        EXPECT_EQ(Tips(), c.tips) << c.what;
        EXPECT_EQ(Heard(), c.heard) << c.what;
        EXPECT_EQ(battle().mingGuangTaskList.size(), c.tasks) << c.what;
    }
    // The second argument of an acceptance is the new count: accept 1 brings 2, and the 9 carried
    // by both refusals must not be stored.
    EXPECT_EQ(battle().taskTimes, 2) << "a refused acceptance keeps the count";
    // The list is present but empty, which differs from the missing list that Reset leaves. The 4
    // carried by both refused offers must not show up in it.
    EXPECT_EQ(battle().acceptList, std::optional(std::vector<std::int32_t>{}))
        << "a refused offer keeps the list";
    // The last row left the indicator hidden, so it can only be up again because of this request,
    // which gets no answer here.
    Model::RequestMingGuangAcceptList();
    EXPECT_TRUE(ActivityIndicator::IsShown()) << "a task request is busy";
    Sent();
}

// The answer to opening a box carries no index, so the model keeps a queue of requested indexes
// and takes the one in front when an answer arrives. Asking for box 2 twice sends two messages but
// queues it once; the first answer turns the states 1, 1, 1 into 1, 1, 0, and the second finds
// nothing to do.
TEST_F(BattleTest, ABoxAskedTwiceIsQueuedOnceAndOnlyTheFirstAnswerOpensIt) {
    battle().ArenaBoxInfo(1, 1, 1);
    battle().RequestAreanOpenBox(2);
    battle().RequestAreanOpenBox(2);
    EXPECT_EQ(battle().openBoxIndexList, (std::vector<std::int32_t>{2}));
    EXPECT_EQ(Sent().size(), 2u) << "sent in every case";
    capture->ClearHeard();
    battle().ArenaOpenBox();
    EXPECT_EQ(battle().boxInfoList, (std::vector<std::int32_t>{1, 1, 0}));
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UI_QOVACTIVITY_PANEL_BATTLE_BOX_INFO}));
    battle().ArenaOpenBox();
    EXPECT_TRUE(Heard().empty()) << "nothing queued";
    // There are three boxes, so index 5 fits none of them. It must still leave the queue, or it
    // would stay in front and be taken for the box of the next answer.
    battle().RequestAreanOpenBox(5);
    battle().ArenaOpenBox();
    EXPECT_TRUE(battle().openBoxIndexList.empty()) << "an invalid index is only dequeued";
    EXPECT_TRUE(Heard().empty());
    Sent();

    // Only state 1 means a box can be received: neither -1 nor 0 counts, one 1 among the boxes is
    // enough, and an empty list gives false.
    const struct {
        std::vector<std::int32_t> states;
        bool ready;
    } boxes[] = {{{-1, 0, -1}, false}, {{0, 1, -1}, true}, {{}, false}};
    for (const auto& b : boxes) {
        battle().boxInfoList = b.states;
        EXPECT_EQ(battle().haveBoxToReceive(), b.ready) << ::testing::PrintToString(b.states);
    }
    // Two separate conditions give false here. A count of 1 rules a new task out, and with the
    // count back at 0 the missing unlock model still does.
    battle().taskTimes = 1;
    EXPECT_FALSE(battle().haveMingGuangTaskToAccept()) << "a task taken today";
    battle().taskTimes = 0;
    EXPECT_FALSE(battle().haveMingGuangTaskToAccept()) << "without the unlock model";
}

// A streak of 3 shows no tip, 7 shows one wording and 12 another; the call with an empty name and
// 4 also stays silent. In the score broadcasts camp 0 is red and camp 1 blue, unlike the standings
// rows, where 0 is drawn blue. The player name <b>d loses its leading bracket before it is put
// between the colour tags, so it cannot open a tag of its own.
TEST_F(BattleTest, StreaksCampsAndCapturesTipWithTheirKeys) {
    battle().MingGuangContinueKillNumbroad("a", 3);
    battle().MingGuangContinueKillNumbroad("b", 7);
    battle().MingGuangContinueKillNumbroad("c", 12);
    battle().MingGuangContinueKillNumbroad("", 4);
    battle().MingGuangCampScorebroad(0);
    battle().MingGuangCampScorebroad(1);
    battle().MingGuangCapturebroad(1, "<b>d", 123456, 1, 1);
    EXPECT_EQ(Tips(), (std::vector<std::string>{
                          "b连杀7",
                          "c超神",
                          "<color=#FF0000>红方</color>即将获胜",
                          "<color=#23d4fe>蓝方</color>即将获胜",
                          "<color=#23d4fe>蓝方</color>的<color=#00FF00>" + Escaped("b>d") + "</color>夺下了",
                      }));
}

TEST_F(BattleTest, TimeRecordsScoresAndTheResetKeepWhatThePartsSay) {
    capture->ClearHeard();
    battle().ArenaStatus(1, 1, 60);
    battle().ArenaStatus(1, 1, 30);
    battle().ArenaStatus(2, 0, 20);
    battle().ArenaStatus(2, 5, 20);
    // Four status calls give three notifications: both calls of the first phase announce the start
    // time, but only one of the two calls of the second phase announces the ready time.
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UI_QOVACTIVITY_PANEL_BATTLE_START_TIME,
                                                 N::UI_QOVACTIVITY_PANEL_BATTLE_START_TIME,
                                                 N::UI_QOVACTIVITY_PANEL_BATTLE_READY_TIME}));
    ASSERT_EQ(battle().DictTimeRecord.size(), 1u) << "the ready phase records no time";
    // The margin of half a second allows for time that passes between the call and the reading,
    // and is far too small to accept the replaced 60.
    EXPECT_NEAR(battle().DictTimeRecord.at(1).GetRemainSec(), 30, 0.5)
        << "the second record replaces the first";

    // The third argument is the info type. Type 0 sets both the score and the shown score to 1200;
    // type 1 then moves the score alone to 1300.
    battle().ArenaInfo(1200, 3, 0);
    battle().ArenaInfo(1300, 4, 1);
    EXPECT_EQ(battle().ssd_score, 1300);
    EXPECT_EQ(battle().ssd_show_score, 1200) << "info type 1 leaves the shown score";

    // Fills the model before Reset, so that the empty containers checked below were really cleared
    // and the kept numbers are not just defaults.
    battle().MingGuangMyScore(800, 2);
    battle().ArenaKillInfo(3, 5);
    battle().MingGuangCamp(900, 2);
    battle().curTeamId = 7;
    battle().taskTimes = 1;
    battle().MingGuangTotalScoreInfo(1, 2, 0, 1);
    battle().SetTaskData(1, 2, 0, 0, 1);
    battle().ArenaBoxInfo(1, 0, -1);
    battle().Reset();
    EXPECT_FALSE(battle().curMingGuangInfo);
    EXPECT_FALSE(battle().curMingGuangListInfo);
    EXPECT_FALSE(battle().acceptList);
    EXPECT_FALSE(battle().miniMapPointList);
    EXPECT_TRUE(battle().DictTimeRecord.empty());
    EXPECT_TRUE(battle().roleCampDict.empty());
    EXPECT_TRUE(battle().mingGuangTaskList.empty());
    EXPECT_TRUE(battle().boxInfoList.empty());
    // Reset drops the records and lists but keeps these plain values, so code that runs after a
    // new login still finds the old scores, match id and task count until the server sends others.
    EXPECT_EQ(battle().ssd_score, 1300);
    EXPECT_EQ(battle().hszd_score, 800);
    EXPECT_EQ(battle().leftDieNum, 3);
    EXPECT_EQ(battle().curTeamId, 7);
    EXPECT_EQ(battle().taskTimes, 1);

    // Fed without the length bytes: 16 4C is code 19478, low byte first, and the 06 00 in the body
    // becomes camp2score 6. Reset left the optional empty, so the handler has to create the record
    // before filling it.
    ASSERT_TRUE(FeedMessage(table, {0x16, 0x4C, 0x05, 0x00, 0x06, 0x00, 0x01, 0x02}));
    ASSERT_TRUE(battle().curMingGuangInfo) << "the first 19478 after a reset";
    EXPECT_EQ(battle().curMingGuangInfo->camp2score, 6);
    ASSERT_TRUE(FeedMessage(table, {0x17, 0x4C, 0x04, 0x05, 0x06, 0x00}));
    ASSERT_TRUE(battle().curMingGuangListInfo) << "the first 19479 after a reset";
    EXPECT_EQ(battle().curMingGuangListInfo->contrib, 6);
}

// isSameCamp takes a role id, finds that role's character in the scene and looks up its camp by
// the character's world id. Here role 7 is world id 901 and the hero is 900. A lookup that finds
// nothing counts as camp 0, which is why two unknown sides compare as equal.
TEST_F(BattleTest, CampsAreToldByWorldIdAndARoleIsAskedAsItsSceneCharacter) {
    Model& b = battle();
    EXPECT_TRUE(b.isSameCamp(7)) << "no hero and nobody told: 0 equals 0";
    HeroIn(3103);
    host::GameObject& object = host::GameObject::Create("other");
    Character& other = object.AddComponent<Character>();
    other.characterVo = std::make_shared<CharacterVo>();
    other.characterVo->id = 901;
    other.characterVo->roleId = 7;
    controller_->addCharacter(other);

    capture->ClearHeard();
    // Another character's camp is stored quietly; only the hero's own, under 900, changes
    // myHSZDCamp and is announced.
    b.MingGuangCamp(901, 2);
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(b.myHSZDCamp, 0);
    b.MingGuangCamp(900, 1);
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UI_QOVACTIVITY_PANEL_BATTLE_HSZD_CAMP_INFO}));
    EXPECT_EQ(b.myHSZDCamp, 1);
    EXPECT_FALSE(b.isSameCamp(7));
    EXPECT_TRUE(b.isSameCamp(kSelf));
    // The hero is in camp 1 by now, so the 0 of an unknown role no longer matches as it did at the
    // start.
    EXPECT_FALSE(b.isSameCamp(8)) << "a role without a character counts camp 0";
    b.MingGuangCamp(901, 1);
    EXPECT_TRUE(b.isSameCamp(7));
    // This files camp 2 under world id 7. Role 7 still resolves to 901 with camp 1, so the answer
    // stays true; a lookup by role id would find 2 and turn it false.
    b.MingGuangCamp(7, 2);
    EXPECT_TRUE(b.isSameCamp(7)) << "a role id is no key of the camps";
}

}  // namespace

namespace {

// Bind looks for children by name and takes one only if it carries the expected widget; the others
// stay null. SetData has to skip those null elements, and the equal outlines before and after show
// that nothing was added to the row.
TEST_F(BattleTest, AStandingsRowFindsTheElementsItHasAndBuildsNone) {
    host::GameObject& row = host::GameObject::Create("row");
    host::Text& name = host::GameObject::Create("txt_name", &row).AddComponent<host::Text>();
    // An element whose object is there without its widget is not one.
    host::GameObject::Create("img_red", &row);
    auto& cell = row.AddComponent<QOVActivityBattleHSZDInfo>();
    cell.Bind();
    EXPECT_EQ(test::Outline(row), "row(txt_name:Text img_red)");
    EXPECT_EQ(cell.txt_name, &name);
    EXPECT_EQ(cell.img_red, nullptr);
    EXPECT_EQ(cell.txt_job, nullptr);
    cell.SetData(std::make_shared<MingGuangListInfo>(MingGuangListInfo{1, "萧远山", 3, 4, 0, 220}));
    EXPECT_EQ(name.text, "萧远山");
    EXPECT_EQ(test::Outline(row), "row(txt_name:Text img_red)");
    host::Engine::Destroy(row);
}

TEST_F(BattleTest, AStandingsRowDrawsItsPlayerAndLeavesOtherRecordsAlone) {
    host::GameObject& row = host::GameObject::Create("row");
    const auto child = [&row](const char* name) -> host::GameObject& {
        return host::GameObject::Create(name, &row);
    };
    host::Image& red = child("img_red").AddComponent<host::Image>();
    host::Image& blue = child("img_blue").AddComponent<host::Image>();
    host::Text& name = child("txt_name").AddComponent<host::Text>();
    host::Text& kills = child("txt_jiBaiNum").AddComponent<host::Text>();
    host::Text& contrib = child("txt_gongXianValue").AddComponent<host::Text>();
    // No career, no assists: each element is optional.
    auto& cell = row.AddComponent<QOVActivityBattleHSZDInfo>();

    // Camps 0 and 3 are there to show that the split is not a match on 1 and 2 alone: 0 goes with
    // blue and 3 with red, and exactly one of the two images is active each time.
    struct Case {
        std::int32_t camp;
        bool red, blue;
    };
    for (const Case& c :
         {Case{2, true, false}, Case{1, false, true}, Case{0, false, true}, Case{3, true, false}}) {
        // Bind is not called in this test, so SetData has to work on a row that nobody bound by
        // hand.
        cell.SetData(std::make_shared<MingGuangListInfo>(MingGuangListInfo{c.camp, "萧远山", 3, 4, 0, 220}));
        EXPECT_EQ(red.GetGameObject().ActiveSelf(), c.red) << c.camp;
        EXPECT_EQ(blue.GetGameObject().ActiveSelf(), c.blue) << c.camp;
    }
    EXPECT_EQ(name.text, "萧远山");
    EXPECT_EQ(kills.text, "4");
    EXPECT_EQ(contrib.text, "220");
    // SetData accepts a pointer to an unrelated struct, so the kind of record has to be told apart
    // inside the call, and a mismatch must leave the earlier texts standing.
    struct Other {
        int n = 0;
    };
    cell.SetData(std::make_shared<Other>());
    EXPECT_EQ(name.text, "萧远山") << "a record of another kind draws nothing";
    host::Engine::Destroy(row);
}

}  // namespace

namespace {

// Each call feeds one of the lines looked for below. The box request is left unanswered so that 0
// is still queued, and no hero exists, so the model's own camp prints as 0 although 7101 has camp
// 2.
TEST_F(BattleTest, TheDumpPrintsScoresMatchTimesBoxesTasksAndCamps) {
    battle().ArenaInfo(1200, 3, 0);
    battle().MingGuangMyScore(800, 2);
    battle().curTeamId = 7;
    battle().ArenaKillInfo(3, 5);
    battle().ArenaStatus(1, 1, 300);
    battle().ArenaBoxInfo(1, 0, -1);
    battle().RequestAreanOpenBox(0);
    battle().MingGuangTaskList(1);
    battle().SetTaskData(12, 3, 1, 0, 2);
    battle().MingGuangCamp(7101, 2);
    battle().ArenaFinish(1, 3, 5, 2, 9104);
    Sent();
    std::ostringstream out;
    BattleModelDump::Write(out, *capture);
    const std::string text = out.str();
    // Lines are searched one by one, so their order and further lines in the dump do not matter.
    // The newline at the end of each keeps a longer value, such as wins 31 for wins 3, from
    // matching.
    for (const char* line :
         {"battle: arena score 1200 shown 1200 wins 3, battlefield score 800 wins 2\n",
          "battle: match 7, deaths 3:5, ready 0:0, camp 0\n", "battle: time record 1 300 s left\n",
          "battle: boxes [1 0 -1], queued [0]\n", "battle: tasks taken 1, on offer []\n",
          "battle: task 12 row 3 progress 1 state 0 slot 2\n", "battle: camp of 7101 is 2\n",
          "battle: arena result camp 1 wins 3:5\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << text;
}

}  // namespace
