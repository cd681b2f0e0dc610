// The arena, battlefield and peach-garden messages from their bytes to the battle model and its
// notifications, the messages cut short, and the peach garden's signup, key and vote.

#include <any>
#include <functional>

#include "BattleFixture.h"
#include "features/battle/arena/QOVActivityBattleRecords.h"

namespace {

using Check = std::function<void(const QOVActivityBattleProxy&)>;

// The body of the first heard notification of that name.
template <class T>
std::optional<T> BodyOf(const std::vector<host::Notification>& heard, const std::string& name) {
    // A notification of the right name whose body is not a T is passed over and the search goes
    // on, so an empty result means that none had such a body. The body is returned as a copy and
    // stays good after the capture is cleared.
    for (const host::Notification& n : heard)
        if (n.Name() == name)
            if (const T* body = n.BodyAs<T>()) return *body;
    return std::nullopt;
}

// Each case gives the bytes, the exact notifications in order and a look at the model. The model
// is shared and not reset in between, so a case may rest on the ones before it.
TEST_F(BattleTest, EachMessageFillsTheModelAndRaisesItsNotifications) {
    struct Case {
        const char* what;
        Bytes message;
        std::vector<std::string> heard;
        Check check;
    };
    // Keep the order: the 20210 case expects the boxes left by 20209, and 19489, 19487 and 19490
    // go on with the task list that 19486 began. In the messages the first two bytes are the id,
    // low byte first: 0xE8 0x4E is 20200.
    const std::vector<Case> cases = {
        {"20200 without members still opens matching and ready",
         {0xE8, 0x4E, 0x07, 0x00, 0x00},
         {N::UI_QOVACTIVITY_PANEL_BATTLE_MATCHING_UI, N::UI_QOVACTIVITY_PANEL_BATTLE_READY_UI},
         [](const QOVActivityBattleProxy& b) {
             // The team id is kept even though the member count is 0, and both panels are told to
             // open.
             EXPECT_EQ(b.curTeamId, 7);
             EXPECT_TRUE(b.matchingTeamList.empty());
         }},
        {"20200 reads clan before camp",
         {0xE8, 0x4E, 0x07, 0x01, 0x00, 0x09, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x00, 'A', 0x03, 0x02, 0x01},
         {N::UI_QOVACTIVITY_PANEL_BATTLE_MATCHING_UI, N::UI_QOVACTIVITY_PANEL_BATTLE_READY_UI},
         [](const QOVActivityBattleProxy& b) {
             // A member is an eight-byte role id, a name with a 16-bit length, then clan 3, camp 2
             // and gender 1. Clan and camp get different values here so that a swap would be
             // caught.
             ASSERT_EQ(b.matchingTeamList.size(), 1u);
             const TeamInfo& m = b.matchingTeamList[0];
             EXPECT_EQ(m.roleId, 9);
             EXPECT_EQ(m.name, "A");
             EXPECT_EQ(m.clan, 3);
             EXPECT_EQ(m.camp, 2);
             EXPECT_EQ(m.gender, 1);
         }},
        {"20208 reads camp before clan",
         {0xF0, 0x4E, 0x01, 0x02, 0x03, 9, 0, 0, 0, 0, 0,    0,    0,   8,    0,    0,  0, 0, 0,  0, 0,  //
          0x01, 0x00, 9,    0,    0,    0, 0, 0, 0, 0, 0x01, 0x00, 'B', 0x02, 0x05, 40, 3, 1, 25, 0, 12},
         {N::UI_QOVACTIVITY_PANEL_BATTLE_FINISH_INFO},
         [](const QOVActivityBattleProxy& b) {
             // The other order than in 20200: the bytes 0x02, 0x05 after the name are camp 2 and
             // then clan 5. Sharing one member reader between the two messages would exchange
             // them.
             ASSERT_EQ(b.arenaFinishList.size(), 1u);
             const TeamInfo& m = b.arenaFinishList[0];
             EXPECT_EQ(m.camp, 2);
             EXPECT_EQ(m.clan, 5);
             EXPECT_EQ(m.lv, 40);
             EXPECT_EQ(m.award, 25);
             EXPECT_EQ(m.zhangong, 12);
             ASSERT_TRUE(b.arenaFinishInfo);
             // The two eight-byte role ids before the member list, 9 and then 8, in the order in
             // which they travel.
             EXPECT_EQ(b.arenaFinishInfo->hunId, 9);
             EXPECT_EQ(b.arenaFinishInfo->shenId, 8);
             // Holds because the hero was put into scene 201004, the one parameter 93 names.
             EXPECT_TRUE(b.isGoOnMatchSSD) << "the arena scene of parameter 93";
         }},
        {"20204 type 0 sets the shown score",
         {0xEC, 0x4E, 0xAC, 0x02, 0x05, 0x00, 0x00},
         {N::UI_QOVACTIVITY_PANEL_BATTLE_SSD_REFRESH_INFO},
         [](const QOVActivityBattleProxy& b) {
             // The score 0xAC 0x02 takes seven bits a byte: 44 + 2 * 128 = 300. With type 0 the
             // shown score follows it at once.
             EXPECT_EQ(b.ssd_score, 300);
             EXPECT_EQ(b.ssd_show_score, 300);
             EXPECT_EQ(b.ssd_winnum, 5);
         }},
        {"20205 status 1 records the arena's time",
         {0xED, 0x4E, 0x01, 0x3C},
         {N::UI_QOVACTIVITY_PANEL_BATTLE_START_TIME},
         [](const QOVActivityBattleProxy& b) { EXPECT_EQ(b.DictTimeRecord.count(1), 1u); }},
        {"20205 status 0 is the ready time only",
         {0xED, 0x4E, 0x00, 0x0A},
         {N::UI_QOVACTIVITY_PANEL_BATTLE_READY_TIME},
         [](const QOVActivityBattleProxy&) {}},
        {"20205 another status does nothing",
         {0xED, 0x4E, 0x05, 0x0A},
         {},
         [](const QOVActivityBattleProxy&) {}},
        {"20207 kill counts",
         {0xEF, 0x4E, 0x02, 0x04},
         {N::UI_QOVACTIVITY_PANEL_BATTLE_REFRESH_INFO},
         [](const QOVActivityBattleProxy& b) {
             // The first byte is the left side's count, the second the right side's.
             EXPECT_EQ(b.leftDieNum, 2);
             EXPECT_EQ(b.rightDieNum, 4);
         }},
        {"20209 box states",
         {0xF1, 0x4E, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0},
         {N::UI_QOVACTIVITY_PANEL_BATTLE_BOX_INFO},
         [](const QOVActivityBattleProxy& b) {
             // Three 32-bit numbers with no count in front, so the message has a fixed length of
             // 14 bytes.
             EXPECT_EQ(b.boxInfoList, (std::vector<std::int32_t>{1, 0, 1}));
         }},
        {"20210 without an open request changes nothing",
         {0xF2, 0x4E},
         {},
         [](const QOVActivityBattleProxy& b) {
             // Still the states from the case before. No box was asked for, so the answer has none
             // to empty and nothing is announced.
             EXPECT_EQ(b.boxInfoList, (std::vector<std::int32_t>{1, 0, 1}));
         }},
        {"20211 is read and dropped",
         {0xF3, 0x4E, 0x01, 0x01, 0x00, 'x', 0x05},
         {},
         [](const QOVActivityBattleProxy&) {}},
        {"19472 the side counts",
         {0x10, 0x4C, 0x02, 0x04, 0x06},
         {N::UI_QOVACTIVITY_PANEL_BATTLE_MINGGUANG_READY},
         [](const QOVActivityBattleProxy& b) {
             // The first byte, 2, comes ahead of the counts; 4 is the blue side's and 6 the red
             // side's.
             EXPECT_EQ(b.lanNum, 4);
             EXPECT_EQ(b.hongNum, 6);
         }},
        {"19476 records the battlefield's time",
         {0x14, 0x4C, 0x01, 0x3C},
         {N::UI_QOVACTIVITY_PANEL_BATTLE_START_TIME},
         [](const QOVActivityBattleProxy& b) { EXPECT_EQ(b.DictTimeRecord.count(2), 1u); }},
        {"19477 another role's camp",
         {0x15, 0x4C, 0x05, 0x02},
         {},
         [](const QOVActivityBattleProxy& b) {
             // Role 5's camp is noted in the dictionary, while the player's own camp stays 0 and
             // no notification goes out.
             EXPECT_EQ(b.roleCampDict.at(5), 2);
             EXPECT_EQ(b.myHSZDCamp, 0);
         }},
        {"19477 the hero's role id is no world id: another's camp",
         {0x15, 0x4C, 0x02, 0x02},
         {},
         [](const QOVActivityBattleProxy& b) {
             // The id 2 equals the hero's role id, but his scene entity is 900. The camp is
             // therefore filed as another's, which would go wrong if the message were compared
             // with the role id.
             EXPECT_EQ(b.roleCampDict.at(2), 2);
             EXPECT_EQ(b.myHSZDCamp, 0);
         }},
        {"19478 scores are signed 16 bits",
         {0x16, 0x4C, 0xFF, 0x7F, 0x20, 0x03, 0x02, 0x01},
         {N::UI_QOVACTIVITY_PANEL_BATTLE_REFRESH_HSZD_INFO},
         [](const QOVActivityBattleProxy& b) {
             // Two fixed bytes, low byte first: 0xFF 0x7F is 32767, the largest signed 16-bit
             // value, and 0x20 0x03 is 800. Read seven bits a byte, as other messages are, the
             // first score would come out as 16383.
             ASSERT_TRUE(b.curMingGuangInfo);
             EXPECT_EQ(b.curMingGuangInfo->camp1score, 32767);
             EXPECT_EQ(b.curMingGuangInfo->camp2score, 800);
             EXPECT_EQ(b.curMingGuangInfo->camp1capture, 2);
             EXPECT_EQ(b.curMingGuangInfo->camp2capture, 1);
         }},
        {"19479 the own row and the list",
         {0x17, 0x4C, 3, 2, 0x96, 0x01, 0x01, 0x01, 0x01, 0x00, 'C', 0x04, 5, 1, 0x2C},
         {N::UI_QOVACTIVITY_PANEL_BATTLE_REFRESH_HSZD_LIST_INFO},
         [](const QOVActivityBattleProxy& b) {
             // The own row comes before the list and has no name. Its contribution 0x96 0x01 is 22
             // + 1 * 128 = 150, while the listed player's 0x2C is 44 in a single byte.
             ASSERT_TRUE(b.curMingGuangListInfo);
             EXPECT_EQ(b.curMingGuangListInfo->contrib, 150);
             ASSERT_TRUE(b.mingGuangList);
             ASSERT_EQ(b.mingGuangList->size(), 1u);
             EXPECT_EQ((*b.mingGuangList)[0]->name, "C");
             EXPECT_EQ((*b.mingGuangList)[0]->clan, 4);
             EXPECT_EQ((*b.mingGuangList)[0]->contrib, 44);
         }},
        {"19480 the honours and the winner",
         {0x18, 0x4C, 0x02, 0x01, 0x03, 0x01, 0x01, 0x00, 'D', 0x02, 0x01, 0x10, 0, 0, 0, 0, 0, 0, 0},
         {N::UI_QOVACTIVITY_PANEL_BATTLE_FINISH_INFO},
         [](const QOVActivityBattleProxy& b) {
             // The winning camp is the first byte. The honour's value is a 64-bit number at the
             // end, 0x10 = 16.
             EXPECT_EQ(b.winHSZDCamp, 2);
             EXPECT_TRUE(b.isGoOnMatchHSZD);
             ASSERT_EQ(b.mingGuangWinList.size(), 1u);
             EXPECT_EQ(b.mingGuangWinList[0].value, 16);
         }},
        {"19486 the tasks",
         {0x1E, 0x4C, 0x01, 0x01, 0x0B, 0x01, 0x02, 0x00, 0x01, 0x01},
         {N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_REDPOING_INFO, N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_DATA},
         [](const QOVActivityBattleProxy& b) {
             EXPECT_EQ(b.taskTimes, 1);
             ASSERT_EQ(b.mingGuangTaskList.size(), 1u);
             // 0x0B is task id 11, the one the 19487 case further down takes away.
             EXPECT_EQ(b.mingGuangTaskList[0].id, 11);
             EXPECT_EQ(b.mingGuangTaskList[0].progress, 2);
         }},
        {"19489 result 1 gives progress 0 and state 0",
         {0x21, 0x4C, 0x01, 0x02, 0x0C, 0x02, 0x02},
         {N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_REDPOING_INFO, N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_DATA},
         [](const QOVActivityBattleProxy& b) {
             // The accepted task joins the list behind the one from 19486. Progress and state are
             // set to 0, and the index 2 is the last byte.
             ASSERT_EQ(b.mingGuangTaskList.size(), 2u);
             EXPECT_EQ(b.mingGuangTaskList[1].id, 12);
             EXPECT_EQ(b.mingGuangTaskList[1].progress, 0);
             EXPECT_EQ(b.mingGuangTaskList[1].state, 0);
             EXPECT_EQ(b.mingGuangTaskList[1].index, 2);
         }},
        {"19487 a failure passes id 0 and reads no further",
         {0x1F, 0x4C, 0x02},
         {},
         [](const QOVActivityBattleProxy& b) { EXPECT_EQ(b.mingGuangTaskList.size(), 2u); }},
        {"19487 success removes the task",
         {0x1F, 0x4C, 0x01, 0x0B},
         {N::UI_QOVACTIVITY_PANEL_BATTLE_TASK_REDPOING_INFO, N::UI_QOVACTIVITY_PANEL_BATTLE_GET_TASK_AWARD},
         [](const QOVActivityBattleProxy& b) {
             // Task 11 was removed by its id, so 12, accepted just before, is the one that stays.
             ASSERT_EQ(b.mingGuangTaskList.size(), 1u);
             EXPECT_EQ(b.mingGuangTaskList[0].id, 12);
         }},
        {"19490 a failure passes id 0",
         {0x22, 0x4C, 0x02},
         {},
         [](const QOVActivityBattleProxy& b) { EXPECT_EQ(b.mingGuangTaskList.size(), 1u); }},
        {"19488 the tasks on offer",
         {0x20, 0x4C, 0x01, 0x02, 0x03, 0x04},
         {N::UI_QOVACTIVITY_PANEL_BATTLE_ACCEPT_TASK_DATA},
         [](const QOVActivityBattleProxy& b) {
             // The second byte is the count, 2, and the offered ids 3 and 4 follow.
             EXPECT_EQ(b.acceptList, (std::vector<std::int32_t>{3, 4}));
         }},
        {"19491 with both counts 0",
         {0x23, 0x4C, 0x00, 0x00},
         {N::REFRESH_MGZD_MINI_MAP_DATA},
         [](const QOVActivityBattleProxy& b) {
             // A map without points is an empty list and not a missing one: both pointers must be
             // set even when the counts are 0.
             ASSERT_TRUE(b.miniMapPointList);
             EXPECT_TRUE(b.miniMapPointList->empty());
             ASSERT_TRUE(b.miniMapQiZhiList);
             EXPECT_TRUE(b.miniMapQiZhiList->empty());
         }},
        {"19491 a point and a flag",
         {0x23, 0x4C, 0x01, 0x64, 0x00, 0xC8, 0x01, 0x00, 0x01, 0x01, 0x15},
         {N::REFRESH_MGZD_MINI_MAP_DATA},
         [](const QOVActivityBattleProxy& b) {
             // 0xC8 0x01 is 72 + 1 * 128 = 200. The two marks after it are told apart by their
             // values, 0 for the team and 1 for the player. Then a count of 1 and flag 21, 0x15.
             ASSERT_EQ(b.miniMapPointList->size(), 1u);
             EXPECT_EQ((*b.miniMapPointList)[0]->z, 200);
             EXPECT_EQ((*b.miniMapPointList)[0]->isTeam, 0);
             EXPECT_EQ((*b.miniMapPointList)[0]->isSelf, 1);
             EXPECT_EQ(*b.miniMapQiZhiList, (std::vector<std::int32_t>{21}));
         }},
        {"17454 the counters",
         {0x2E, 0x44, 0x0C, 0x03, 0x1B},
         {N::UI_PEACH_ROBBERY_CREATURE_REF},
         [](const QOVActivityBattleProxy& b) {
             ASSERT_TRUE(b.peachRobberyCreatureInfo);
             // The last of three single bytes, 0x1B = 27.
             EXPECT_EQ(b.peachRobberyCreatureInfo->playerNum, 27);
         }},
        {"17455 the start, quietly",
         {0x2F, 0x44, 0xE8, 0x03, 0x00, 0x00},
         {},
         [](const QOVActivityBattleProxy& b) { EXPECT_EQ(b.reachRobberyStartTime, 1000); }},
        {"17450 is consumed", {0x2A, 0x44}, {}, [](const QOVActivityBattleProxy&) {}},
    };
    // Before the loop, since two results depend on it: 20208 looks at the scene, and 19477
    // compares ids with the hero's entity.
    HeroIn(201004);
    for (const Case& c : cases) {
        // Clears whatever entering the scene or the previous case raised, so that each case is
        // judged by its own message.
        capture->ClearHeard();
        // Stops the whole test at the first message that is not taken, as later cases build on
        // what earlier ones leave.
        ASSERT_TRUE(FeedMessage(table, c.message)) << c.what;
        EXPECT_EQ(Heard(), c.heard) << c.what;
        c.check(battle());
    }
}

TEST_F(BattleTest, BodiesCarryTheValuesThePanelsReadAndTheOpenedBoxGoesToZero) {
    battle().ArenaBoxInfo(1, 1, 0);
    // Remembers the box index and sends the request. The answer 20210 carries no index, so what
    // was remembered here decides which box is emptied.
    battle().RequestAreanOpenBox(1);
    capture->ClearHeard();
    ASSERT_TRUE(FeedMessage(table, {0xF2, 0x4E}));
    // The index counts from 0: box 1 is the middle one, and 1, 1, 0 becomes 1, 0, 0.
    EXPECT_EQ(battle().boxInfoList, (std::vector<std::int32_t>{1, 0, 0}));
    // The index is taken once: a second answer finds none.
    ASSERT_TRUE(FeedMessage(table, {0xF2, 0x4E}));
    // One notification for two answers, so the second changed nothing.
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UI_QOVACTIVITY_PANEL_BATTLE_BOX_INFO}));
    ASSERT_TRUE(FeedMessage(table, {0xE9, 0x4E, 9, 0, 0, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(FeedMessage(table, {0xEB, 0x4E}));
    ASSERT_TRUE(FeedMessage(table, {0x0F, 0x4C}));
    ASSERT_TRUE(FeedMessage(table, {0xF4, 0x4E, 0x03}));
    // Read from the capture itself, since the fixture's Heard gives names alone and throws the
    // bodies away.
    const auto& heard = capture->Heard();
    EXPECT_EQ(BodyOf<std::int64_t>(heard, N::UI_QOVACTIVITY_PANEL_BATTLE_READY), 9);
    EXPECT_EQ(BodyOf<std::int32_t>(heard, N::BATTLE_ARENA_EVENT), 3);
    // Both cancel messages raise the same notification, and the body tells them apart: 20203 gives
    // 1 and 19471 gives 2, the keys under which the arena's and the battlefield's times are
    // recorded as well.
    std::vector<std::int32_t> cancelled;
    for (const host::Notification& n : heard)
        if (n.Name() == N::UI_QOVACTIVITY_PANEL_BATTLE_CANCEL_MATCHING)
            cancelled.push_back(*n.BodyAs<std::int32_t>());
    EXPECT_EQ(cancelled, (std::vector<std::int32_t>{1, 2})) << "the arena, then the battlefield";
    // A four-byte length of 6, high byte first, then the id 20210 and the box index as 32 bits,
    // both low byte first. The length counts what follows it: 2 + 4 bytes.
    EXPECT_TRUE(Sent() == (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x06, 0xF2, 0x4E, 0x01, 0x00, 0x00, 0x00}}));
}

TEST_F(BattleTest, AMessageCutShortRaisesNothingAndLeavesTheListsAsTheyWere) {
    // One row in each list beforehand, so that a list cleared too early shows as 0 and a half-read
    // row as 2.
    battle().SetMingGuangListInfo(1, "keep", 1, 1, 1, 1);
    battle().SetTeamInfo(1, "keep", 1, 1, 1);
    // Each message breaks off inside a field or before one that its earlier bytes call for. The
    // first announces two members and has just four of the eight bytes of the first one's role id.
    const std::vector<Bytes> cut = {
        {0xE8, 0x4E, 0x07, 0x02, 0x00, 0x09, 0, 0, 0},  // 20200: two members announced, one begun
        {0x17, 0x4C, 3, 2},                             // 19479 without its contribution
        {0x16, 0x4C, 0xFF},                             // 19478
        {0x1E, 0x4C, 0x01},                             // 19486 without its count
        {0x1F, 0x4C, 0x01},                             // 19487 success without the id
        {0x2B, 0x44, 0x00},                             // 17451
        {0x32, 0x44, 0x01},                             // 17458 without the role
    };
    for (const Bytes& message : cut) {
        capture->ClearHeard();
        // The low byte of the id names the failing message, and it differs in each entry. It is
        // cast to int because the stream would print the byte as a character.
        EXPECT_ANY_THROW(FeedMessage(table, message)) << int(message[0]);
        EXPECT_TRUE(Heard().empty()) << int(message[0]);
    }
    ASSERT_TRUE(battle().mingGuangList);
    // A decoder therefore has to read the whole message before it touches the list; clearing or
    // appending while still reading would fail here.
    EXPECT_EQ(battle().mingGuangList->size(), 1u);
    EXPECT_EQ(battle().matchingTeamList.size(), 1u);
    EXPECT_TRUE(Tips().empty());
}

TEST_F(BattleTest, BroadcastsNameTheCampsAndEscapeThePlayers) {
    // Four kills and twelve give a text, three do not, and neither does an empty name, however
    // many its kills. Two of these four calls should therefore show a tip.
    battle().MingGuangContinueKillNumbroad("<b>x", 4);
    battle().MingGuangContinueKillNumbroad("y", 12);
    battle().MingGuangContinueKillNumbroad("z", 3);
    battle().MingGuangContinueKillNumbroad("", 9);
    // The first argument picks the notice, 1 for a capture and 2 for a flag already held. The
    // fourth is the camp, 2 red and 1 blue, and the last the row of the flag table, where 99 does
    // not exist.
    battle().MingGuangCapturebroad(1, "w", 400005, 2, 1);
    battle().MingGuangCapturebroad(2, "w", 400005, 1, 1);
    battle().MingGuangCapturebroad(1, "w", 400005, 1, 99);
    const std::vector<std::string> tips = Tips();
    // Asserted before the entries are read, so that a missing tip ends the test instead of reading
    // past the end.
    ASSERT_EQ(tips.size(), 4u);
    // Escaping is what keeps a player's name from opening a tag in the tip everyone sees; compare
    // the colour tags below, which belong to the text itself and stay as they are.
    EXPECT_EQ(tips[0], Escaped("b>x连杀4"));
    EXPECT_EQ(tips[1], "y超神") << "eight and more share one text";
    EXPECT_EQ(tips[2],
              "<color=#FF0000>红方</color>的<color=#00FF00>w</color>夺下了<color=#00FF00>战旗</color>");
    EXPECT_EQ(tips[3], "<color=#00FF00>战旗</color>已被<color=#23d4fe>蓝方</color>占领")
        << "and a missing flag row shows nothing";
}

TEST_F(BattleTest, TheSignupAnswerTipsTheWaitOrTheMembersSignedUpAlready) {
    using Message::TaoYuanSignupRecord;
    // The record is the second at which one may enter and the ids of those already signed up. With
    // no ids the tip gives the wait: 1005 - 1000 = 5 seconds.
    QOVActivityBattleMessage::OnSignup(TaoYuanSignupRecord{1005, {}});
    EXPECT_EQ(Tips(), (std::vector<std::string>{"活动将于 5 秒后可进入，请不要下线"}));
    // The time is kept in the model as well as being shown.
    EXPECT_EQ(battle().reachRobberyJoinTime, 1005);
    // Equal to the present second, so there is nothing left to wait for and no tip.
    QOVActivityBattleMessage::OnSignup(TaoYuanSignupRecord{1000, {}});
    EXPECT_TRUE(Tips().empty()) << "a join time that has come";
    Team({{7, "队长"}, {kSelf, "逍遥子"}, {8, "<i>阿九"}}, 1);
    // The names follow the order of the ids, 8 and then 7, and not that of the team. 99 is nobody
    // in the team and is left out.
    QOVActivityBattleMessage::OnSignup(TaoYuanSignupRecord{1005, {8, 99, 7}});
    EXPECT_EQ(Tips(), (std::vector<std::string>{"队伍中 " + Escaped("i>阿九 队长 已经报过名了")}));
    // The same as it travels.
    ASSERT_TRUE(
        FeedMessage(table, {0x2B, 0x44, 0xED, 0x03, 0x00, 0x00, 0x01, 0x00, 99, 0, 0, 0, 0, 0, 0, 0}));
    // In the bytes 0xED 0x03 is 1005, and the one id, 99, is no member. With no name to show, the
    // answer falls back to the wait.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"活动将于 5 秒后可进入，请不要下线"}));
}

TEST_F(BattleTest, AGatheredKeyTellsWhoToHideOrWhomToRob) {
    // The record names the player himself, yet nothing is shown until there is a hero.
    QOVActivityBattleMessage::OnGatherKey({400002, kSelf, "逍遥子"});
    EXPECT_TRUE(Tips().empty()) << "no hero yet";
    HeroIn(3110);
    QOVActivityBattleMessage::OnGatherKey({400002, kSelf, "逍遥子"});
    QOVActivityBattleMessage::OnGatherKey({400002, 8, "<u>阿九"});
    QOVActivityBattleMessage::OnGatherKey({1, 8, "阿九"});
    // The role id decides the text: the player's own id tells him to hide, another's calls for a
    // chase. Item 1 has no row, so its name is left empty and the tip still appears.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"你获得了宝箱，快找个地方躲起来",
                                                Escaped("u>阿九 获得了宝箱，快去抢夺吧"),
                                                "阿九 获得了，快去抢夺吧"}));
}

TEST_F(BattleTest, OnlyAMemberWhoIsNotCaptainIsAskedAndItsAnswersGoOut) {
    // 0x4431 = 17457 asks the member whether to sign up. The first two tries, with no team and as
    // captain, must open no box.
    ASSERT_TRUE(FeedMessage(table, {0x31, 0x44}));
    EXPECT_EQ(MessageBox::messageBoxView(), nullptr) << "no team";
    Team({{kSelf, "逍遥子"}, {8, "阿九"}}, 0);
    ASSERT_TRUE(FeedMessage(table, {0x31, 0x44}));
    EXPECT_EQ(MessageBox::messageBoxView(), nullptr) << "the captain";
    Team({{7, "队长"}, {kSelf, "逍遥子"}}, 1);
    ASSERT_TRUE(FeedMessage(table, {0x31, 0x44}));
    // The box takes some frames to appear. The limit of ten keeps a box that never comes from
    // hanging the test, and the assertion after it reports that.
    for (int i = 0; i < 10 && !MessageBox::messageBoxView(); ++i) Frame();
    MessageBoxView* box = MessageBox::messageBoxView();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->okOnClick);
    box->okOnClick();
    // Asked again, the player lets the count-down run out.
    ASSERT_TRUE(FeedMessage(table, {0x31, 0x44}));
    for (int i = 0; i < 10 && !MessageBox::messageBoxView(); ++i) Frame();
    box = MessageBox::messageBoxView();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->timeoutCallback);
    // Called directly, so that the test need not run the whole count-down.
    box->timeoutCallback();
    // The vote, agreed then timed out.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x03, 0x32, 0x44, 0x01},
                                          {0x00, 0x00, 0x00, 0x03, 0x32, 0x44, 0x00}}));
}

TEST_F(BattleTest, TheCaptainSignsUpOnceEveryOtherMemberAgreedAndNotOnEarlierAgreements) {
    using Message::TaoYuanVoteRecord;
    // A lone captain signs up on the first vote.
    Team({{kSelf, "逍遥子"}}, 0);
    // The captain needs the agreement of the others, and here there are none, so the first vote
    // completes the set. The request is an id alone, 17451, hence the length of 2.
    QOVActivityBattleMessage::OnVote(TaoYuanVoteRecord{1, kSelf});
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x02, 0x2B, 0x44}}));

    // Two others are needed now. Role 8 agrees and 9 refuses, so the set stays incomplete and the
    // refusal is shown as a tip with the name escaped.
    Team({{kSelf, "逍遥子"}, {8, "阿九"}, {9, "<b>阿十"}}, 0);
    QOVActivityBattleMessage::OnVote(TaoYuanVoteRecord{1, 8});
    QOVActivityBattleMessage::OnVote(TaoYuanVoteRecord{0, 9});
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Tips(), (std::vector<std::string>{Escaped("b>阿十决绝了报名")}));
    // A member who refused may agree later: 8 is still counted from before, and 9 completes the
    // set without the captain voting.
    QOVActivityBattleMessage::OnVote(TaoYuanVoteRecord{1, 9});
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x02, 0x2B, 0x44}}));
    EXPECT_TRUE(battle().AgreedIdList.empty()) << "emptied as the signup goes out";
    // The next signup counts none of these agreements.
    QOVActivityBattleMessage::OnVote(TaoYuanVoteRecord{1, 9});
    // Role 9 alone is not enough. Had 8 been kept from the round before, this vote would already
    // have sent a second signup.
    EXPECT_TRUE(Sent().empty());
    QOVActivityBattleMessage::OnVote(TaoYuanVoteRecord{1, 8});
    EXPECT_EQ(Sent().size(), 1u);
    // A member's view: votes are only counted by the captain.
    Team({{7, "队长"}, {kSelf, "逍遥子"}}, 1);
    // The player is not the captain here, so even his own agreement is not noted down.
    QOVActivityBattleMessage::OnVote(TaoYuanVoteRecord{1, kSelf});
    EXPECT_TRUE(battle().AgreedIdList.empty());
}

TEST_F(BattleTest, ALoginResetEmptiesTheModelAndTheAgreements) {
    // One value in each kind of state, so that a part the reset overlooks shows up: a list, a
    // pointer, a time and the votes.
    battle().SetTeamInfo(1, "a", 1, 1, 1);
    battle().MingGuangTotalScoreInfo(1, 2, 3, 4);
    battle().reachRobberyStartTime = 5;
    battle().AgreedIdList.push_back(8);
    battle().ArenaKillInfo(1, 2);
    battle().Reset();
    EXPECT_TRUE(battle().matchingTeamList.empty());
    EXPECT_FALSE(battle().curMingGuangInfo);
    EXPECT_EQ(battle().reachRobberyStartTime, 0);
    EXPECT_TRUE(battle().AgreedIdList.empty());
    // The counts are the exception: Reset leaves them, and 20207 sets them anew. Adding them to
    // Reset would break this expectation.
    EXPECT_EQ(battle().leftDieNum, 1) << "the death counts outlive a login";
}

}  // namespace
