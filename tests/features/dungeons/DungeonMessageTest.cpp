// The dungeon flow's messages fed as literal bytes through the decoder table, and its requests as
// the realm's loopback server receives them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DungeonResultPanelsFixture.h"
#include "DungeonsFixture.h"
#include "core/bus/Notify.h"
#include "core/records/DefendDungeonNewData.h"
#include "core/records/DungeonAccountData.h"
#include "core/records/DungeonGuardData.h"
#include "features/dungeons/DungeonRecords.h"

namespace dungeons_test {
namespace {

using Message::DungeonMessage;

// Feeds hand-written packets, opcode first and low byte first, to the decoder and checks what
// comes out: the state left in the dungeon model, the notifications raised and the records they
// carry. A second group of checks works the other way and compares requests with the exact frames
// the loopback server got. Results take the longest path, since the dungeon's type decides whether
// a result is announced at once, held on a cool-down that runs out as the clock is advanced, or
// not announced. Static flags and cool-downs are shared state, so the tests set or clear the ones
// they depend on.
class DungeonMessageTest : public DungeonsTest {};

// 20100 (84 4E): varint dungeon 9001 (A9 46), varint time 59999 (DF D4 03), varint status.
TEST_F(DungeonMessageTest, AnEntryMarksTheDungeonOpensItsPanelsAndSeedsTheStatistics) {
    // A varint gives seven bits per byte, lowest group first: A9 46 is 41 + 70 * 128 = 9001, and
    // DF D4 03 is 95 + 84 * 128 + 3 * 16384 = 59999. The last byte is status 0, the case that
    // marks the dungeon as entered and opens the panels.
    Feed({0x84, 0x4E, 0xA9, 0x46, 0xDF, 0xD4, 0x03, 0x00});
    EXPECT_EQ(dungeons->GetDungeonID(), 9001);
    EXPECT_EQ(dungeons->GetDungeonState(), 0);
    EXPECT_TRUE(SceneController::isInDungeon);
    const auto* info = LastBody<DungeonInfoData>(N::UI_MAIN_DUNGEON_PANEL_INFO_CREATE);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->raidTemId, 9001);
    EXPECT_EQ(info->time, 59999);
    const auto* seeded =
        LastBody<std::vector<DungeonDamageInfoData>>(N::UI_MAIN_DUNGEON_ITEM_BATTLE_INFO_CREATE);
    ASSERT_NE(seeded, nullptr);
    ASSERT_EQ(seeded->size(), 1u) << "alone: one zero row for the player";
    EXPECT_EQ(seeded->front().roleId, 501);
    EXPECT_EQ(seeded->front().roleName, "侠客");
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{N::UI_MAIN_DUNGEON_IN_SCENE, N::UI_MAIN_DUNGEON_PANEL_INFO_CREATE,
                                        N::UI_MAIN_DUNGEON_PANEL_ENTER_READY_DESTORY,
                                        N::UI_MAIN_DUNGEON_ITEM_BATTLE_INFO_CREATE}));

    // In a party the seed is one row per member in party order.
    JoinTeam(7, {{"刀客", false}, {"剑客", false}});
    // The same dungeon is entered again, now with time 0, so only the team differs from the first
    // entry. The record has to be fetched anew afterwards, as this entry raises its own seed: the
    // player plus the two members make three rows.
    Feed({0x84, 0x4E, 0xA9, 0x46, 0x00, 0x00});
    seeded = LastBody<std::vector<DungeonDamageInfoData>>(N::UI_MAIN_DUNGEON_ITEM_BATTLE_INFO_CREATE);
    ASSERT_NE(seeded, nullptr);
    ASSERT_EQ(seeded->size(), 3u);
    EXPECT_EQ((*seeded)[1].roleName, "刀客");
    EXPECT_EQ((*seeded)[2].roleName, "剑客");
}

// The bytes after the opcode are 9002, time 16 and status 2. The id and state are stored as for
// any other status, but the in-dungeon flag stays down and no notification goes out, so nothing
// that listens for an entry reacts.
TEST_F(DungeonMessageTest, StatusTwoOnlyUpdatesTheModel) {
    Feed({0x84, 0x4E, 0xAA, 0x46, 0x10, 0x02});
    EXPECT_EQ(dungeons->GetDungeonID(), 9002);
    EXPECT_EQ(dungeons->GetDungeonState(), 2);
    EXPECT_FALSE(SceneController::isInDungeon);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(DungeonMessageTest, ASpectatorsEntryIsAnnouncedOnlyWhenTheSceneSaidSo) {
    // Without a hero in the scene nothing is announced, whatever the flag.
    MainDungeonProxy::isWitnessABattle = true;
    Feed({0x84, 0x4E, 0xA9, 0x46, 0x00, 0x01});
    const std::vector<std::string> heard = Heard();
    // Only this one name is counted, so other notifications from the entry do not matter here. The
    // state below still becomes 1: a missing hero holds back the announcement, not the update of
    // the model.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), N::WITNESSABATTLEENTRANCE), 0);
    EXPECT_EQ(dungeons->GetDungeonState(), 1);
}

// 20101 (85 4E): varint dungeon, varint win, string award, varint time.
std::vector<std::uint8_t> Result(std::uint8_t idLow, std::uint8_t win) {
    // The award is a string with a two-byte length, 03 00, followed by its three characters, and
    // the time is 0x1E = 30. The fixed 0x46 limits the ids to 8960 + (idLow - 0x80), so 0xA9 gives
    // 9001; idLow needs its high bit set, or the varint would end after one byte.
    return {0x85, 0x4E, idLow, 0x46, win, 0x03, 0x00, '1', '|', '5', 0x1E};
}

// With the panel controller listening: which result screen a win ends on.
TEST_F(DungeonMessageTest, AResultIsRoutedByTheDungeonsType) {
    struct Case {
        const char* what;
        std::int32_t current;  // the dungeon the model is in
        std::uint8_t idLow;    // the low byte of the result's dungeon (0x46 high): 9001 is A9
        std::uint8_t win;
        std::vector<std::string> atOnce;
        std::vector<std::string> after4s;
        bool winPanel;  // the win panel is up after 4 s
    };
    // Each case below starts with these two, whatever the dungeon's type and whether it was won or
    // lost; the type and the win value decide only what follows them.
    const std::string stop = N::ROLE_CONTROL_STOP_AUTO_ATTACK, out = N::CMD_RAID_FINISH_OUT;
    // The leave request goes out first, while the loopback connection is fresh.
    const std::vector<Case> cases = {
        {"a dungeon left at once (type 10): the leave request, no panel",
         9010,
         0xB2,
         1,
         {stop, out, N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_CREATE},
         {},
         false},
        {"main story: the HUD moves up, the panel 3.5 s later and its delay",
         9001,
         0xA9,
         1,
         {stop, out, N::MAIN_UI_MOVE_UP, N::HIDE_QUICK_USE_VIEW},
         {N::HIDE_QUICK_USE_VIEW, N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_CREATE,
          N::UI_MAIN_DUNGEON_PANLE_WIN_ACCOUNT_DEALY},
         true},
        {"main story cleared at once (winClearTime 100): the result but no panel",
         9050,
         0xDA,
         1,
         {stop, out, N::MAIN_UI_MOVE_UP, N::HIDE_QUICK_USE_VIEW},
         {N::HIDE_QUICK_USE_VIEW, N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_CREATE,
          N::UI_MAIN_DUNGEON_PANLE_WIN_ACCOUNT_DEALY},
         false},
        {"endless corridor: the result 3.5 s later without the delay, for its own panel",
         9012,
         0xB4,
         1,
         {stop, out, N::HIDE_QUICK_USE_VIEW},
         {N::HIDE_QUICK_USE_VIEW, N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_CREATE,
          N::UI_ENDLESS_CORRIDOR_WIN_OPEN},
         false},
        {"dragon gate: its own result", 9019, 0xBB, 1, {stop, out, N::DRAGON_OPEN_RESULT_UI}, {}, false},
        {"secret land: nothing by itself", 9008, 0xB0, 1, {stop, out}, {}, false},
        {"a guard dungeon: the panel at once",
         9002,
         0xAA,
         1,
         {stop, out, N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_CREATE},
         {},
         true},
        {"an activity scene's dungeon (type 23): the panel at once, whatever its row says of clearing",
         9023,
         0xBF,
         1,
         {stop, out, N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_CREATE},
         {},
         true},
        {"a dungeon without a row counts as type 0: the result, no panel",
         8975,
         0x8F,
         1,
         {stop, out, N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_CREATE},
         {},
         false},
        {"a loss: the failure advice", 9001, 0xA9, 0, {stop, out, N::CHALLENGEFAILUREVIEW_OPEN}, {}, false},
        {"win 2: auto battle stops, no panel", 9001, 0xA9, 2, {stop, out}, {}, false},
    };
    // The controller must be listening before the first result is fed, because the notifications
    // alone cannot tell all cases apart: 9001 and 9050 raise exactly the same ones, and only the
    // look at the win panel shows that 9050 opens none.
    DungeonPanels panels(*capture);
    Connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases share one cool-down manager and a case runs for only 5 s, while the secret land
        // holds its result for 20 s. Without this removal about 15 s of that hold would still be
        // running when the guard dungeon's case begins.
        GameCDMgr::getInstance().removeCD(GameCDMgr::dungeonEndDelayCD, false);
        dungeons->SetDungeonID(c.current);
        capture->ClearHeard();
        Feed(Result(c.idLow, c.win));
        EXPECT_EQ(Heard(), c.atOnce);
        // The two runs bracket the 3.5 s delay: at 3.4 s nothing may have come, at 4.0 s
        // everything must have. The emptiness check relies on Heard() having handed over and
        // dropped the notifications compared just before.
        Run(3.4);
        EXPECT_TRUE(Heard().empty()) << "nothing before 3.5 s";
        Run(0.6);
        EXPECT_EQ(Heard(), c.after4s);
        EXPECT_EQ(panels.Win() != nullptr, c.winPanel);
        // Closes the panel a case may have opened and gives the close a second to take effect, so
        // that the next case starts with none and its own panel check means something.
        NotifyFacade(N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_DESTORY);
        Run(1);
        EXPECT_EQ(panels.Win(), nullptr);
    }
    // Number 20101 serves both directions: inbound it is the result, outbound the request to
    // leave, which has no body. Its frame is therefore a length of 2 and the opcode. One frame
    // after all the cases proves that no other type asked to leave.
    EXPECT_EQ(Requests(20101, 1), (std::vector<realm::Bytes>{{0, 0, 0, 2, 0x85, 0x4E}}))
        << "the type-10 dungeon alone asked to leave";
}

TEST_F(DungeonMessageTest, TheResultReachesItsPanelWhole) {
    // Dungeon 9002 is a guard dungeon, whose result is passed on at once, so the record can be
    // read straight after the feed without running the clock.
    dungeons->SetDungeonID(9002);
    Feed(Result(0xAA, 1));
    const auto* record = LastBody<DungeonAccountData>(N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_CREATE);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->raidTemId, 9002);
    EXPECT_EQ(record->award, "1|5");
    EXPECT_EQ(record->time, 30);
}

// The result waits as the single parameter of the cool-down itself. The any_cast checks its type
// too, since it throws if anything but a DungeonAccountData is stored. Runs of 19.5 s and 1 s
// bracket the 20 s, and when the hold ends the result is dropped from the cool-down without a win
// panel notification.
TEST_F(DungeonMessageTest, TheSecretLandHoldsItsResultTwentySeconds) {
    dungeons->SetDungeonID(9008);
    Feed(Result(0xB0, 1));
    const auto held = GameCDMgr::getInstance().getGameCD(GameCDMgr::dungeonEndDelayCD);
    ASSERT_NE(held, nullptr);
    ASSERT_TRUE(held->listParams.has_value());
    ASSERT_EQ(held->listParams->size(), 1u);
    EXPECT_EQ(std::any_cast<DungeonAccountData>(held->listParams->front()).raidTemId, 9008);
    Run(19.5);
    EXPECT_NE(GameCDMgr::getInstance().getGameCD(GameCDMgr::dungeonEndDelayCD), nullptr);
    Run(1);
    EXPECT_EQ(GameCDMgr::getInstance().getGameCD(GameCDMgr::dungeonEndDelayCD), nullptr);
    EXPECT_EQ(LastBody<DungeonAccountData>(N::UI_MAIN_DUNGEON_PANEL_WIN_ACCOUNT_CREATE), nullptr);
}

// 20102 (86 4E): int16 count, then per row int64 role, string name, int64 damage, hurt, heal.
TEST_F(DungeonMessageTest, StatisticsKeepWireOrderAndAnEmptyListChangesNothing) {
    Feed({0x86, 0x4E, 0x00, 0x00});
    EXPECT_TRUE(Heard().empty());
    std::vector<std::uint8_t> list = {0x86, 0x4E, 0x02, 0x00};
    // Writes a little-endian int64 whose value fits in the low byte, so it covers 0 to 255 only.
    // With the three-byte name, each row comes to 8 + 3 + 24 = 35 bytes.
    auto int64 = [&list](std::uint8_t low) {
        list.push_back(low);
        list.insert(list.end(), 7, 0);
    };
    auto row = [&](std::uint8_t role, char name, std::uint8_t damage, std::uint8_t hurt, std::uint8_t heal) {
        int64(role);
        list.insert(list.end(), {0x01, 0x00, static_cast<std::uint8_t>(name)});
        int64(damage);
        int64(hurt);
        int64(heal);
    };
    // Role 2 with 10 damage is sent ahead of role 1 with 20, so sorting by ascending id or by
    // falling damage would swap the rows and fail the checks below.
    row(2, 'B', 10, 1, 0);
    row(1, 'A', 20, 0, 5);
    Feed(list);
    const auto* rows =
        LastBody<std::vector<DungeonDamageInfoData>>(N::UI_MAIN_DUNGEON_ITEM_BATTLE_INFO_CREATE);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].roleName, "B");
    EXPECT_EQ((*rows)[0].damage, 10);
    EXPECT_EQ((*rows)[0].hurt, 1);
    EXPECT_EQ((*rows)[1].heal, 5);
    EXPECT_EQ((*rows)[1].ToString(), "角色id:1,角色姓名:A,伤害:20,受伤害:0,治疗量5");
}

// 20103 (87 4E): int64 captain, varint dungeon.
TEST_F(DungeonMessageTest, TheCaptainsAskOpensTheReadyCheckOutsideADungeonOnly) {
    // F5 01 is 245 + 256 = 501, the player's own role id, padded to eight bytes; the dungeon
    // follows as a varint.
    const std::vector<std::uint8_t> ask = {0x87, 0x4E, 0xF5, 0x01, 0, 0, 0, 0, 0, 0, 0xA9, 0x46};
    Feed(ask);
    EXPECT_EQ(dungeons->GetDungeonID(), 9001);
    const auto* record = LastBody<DungeonEnterReadyCaptainData>(N::UI_MAIN_DUNGEON_PANEL_ENTER_READY_CREATE);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->roleId, 501);
    capture->ClearHeard();
    // The id is put back to 0 so that finding 9001 after the second ask proves it was stored again
    // and is not left over from the first.
    dungeons->SetDungeonID(0);
    SceneController::isInDungeon = true;
    Feed(ask);
    EXPECT_EQ(dungeons->GetDungeonID(), 9001) << "the id is stored all the same";
    EXPECT_TRUE(Heard().empty());
}

// Each packet is followed by a look at one or two fields. The wave packets use a different value
// for every field, so a field read out of order shows: nextTime must be the fifth value, 30, and
// allWave the third of its packet, 5.
TEST_F(DungeonMessageTest, SmallMessagesHandOnTheirRecords) {
    Feed({0x88, 0x4E, 0x02, 0, 0, 0, 0, 0, 0, 0, 0xA9, 0x46});
    ASSERT_NE(LastBody<DungeonEnterReadyMemberData>(N::UI_MAIN_DUNGEON_READY_ITEM_UPDATE), nullptr);
    EXPECT_EQ(LastBody<DungeonEnterReadyMemberData>(N::UI_MAIN_DUNGEON_READY_ITEM_UPDATE)->ToString(),
              "角色已经准备:2,副本：9001");
    Feed({0x89, 0x4E, 0x02, 0, 0, 0, 0, 0, 0, 0, 0xA9, 0x46});
    EXPECT_NE(LastBody<DungeonEnterReadyCaptainData>(N::UI_MAIN_DUNGEON_RESPONSE_CLOSE_READY_CAPTAIN),
              nullptr);
    // 19401 (C9 4B): byte state, int32 exp, varint raid.
    Feed({0xC9, 0x4B, 0x01, 0x10, 0x27, 0, 0, 0x07});
    const auto* open = LastBody<TianGangDiShaOpenData>(N::RECV_TIANGANGDISHA_DUNGEON_ENTER_UI_EXP);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->exp, 10000);
    EXPECT_EQ(open->raidUid, 7);
    // 20121 (99 4E) and 20123 (9B 4E): the guard waves.
    Feed({0x99, 0x4E, 80, 1, 3, 9, 30});
    ASSERT_NE(LastBody<DungeonGuardData>(N::CMD_RAID_GUARD_INFO_OUT), nullptr);
    EXPECT_EQ(LastBody<DungeonGuardData>(N::CMD_RAID_GUARD_INFO_OUT)->nextTime, 30);
    Feed({0x9B, 0x4E, 50, 2, 5, 17});
    ASSERT_NE(LastBody<DefendDungeonNewData>(N::DEFEND_FB_NEW_INFO), nullptr);
    EXPECT_EQ(LastBody<DefendDungeonNewData>(N::DEFEND_FB_NEW_INFO)->allWave, 5);
    // 18426 (FA 47): the spectators; 23205 (A5 5A): the wedding dungeon's end.
    Feed({0xFA, 0x47, 0x03});
    ASSERT_NE(LastBody<std::int32_t>(N::UPDATE_GUANZHANNUM), nullptr);
    EXPECT_EQ(*LastBody<std::int32_t>(N::UPDATE_GUANZHANNUM), 3);
    Feed({0xA5, 0x5A, 0x01, 0x00, 'x', 0x09, 0x02});
    ASSERT_NE(LastBody<MarryEndVO>(N::MARRY_END_VIEW_OPEN), nullptr);
    EXPECT_EQ(LastBody<MarryEndVO>(N::MARRY_END_VIEW_OPEN)->rank, 2);
    // 20118 (96 4E) and 20119 (97 4E).
    capture->ClearHeard();
    Feed({0x96, 0x4E});
    Feed({0x97, 0x4E});
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UI_MAIN_DUNGEON_PANEL_WIPE_OUT_TIME_CREATE,
                                                 N::UI_MAIN_DUNGEON_PANEL_WIPE_OUT_TIME_DESTORY}));
}

// 19402 (CA 4B): byte state, string names.
TEST_F(DungeonMessageTest, APassLayerRefusalTipsByItsState) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::vector<std::string> tips;
    };
    const std::string after = "未击败过8阶以上赏善使，无法开启副本";
    // State 3 splits the names at the comma and gives one tip per name, with the name in front of
    // the text. States 5 and 2 give one fixed tip and need no names; state 4 gives none even
    // though a name is sent.
    const std::vector<Case> cases = {
        {{0xCA, 0x4B, 0x03, 0x03, 0x00, 'A', ',', 'B'}, {"A" + after, "B" + after}},
        {{0xCA, 0x4B, 0x05, 0x00, 0x00}, {"队伍人数不足"}},
        {{0xCA, 0x4B, 0x02, 0x00, 0x00}, {"有别的队伍正在挑战"}},
        {{0xCA, 0x4B, 0x04, 0x01, 0x00, 'A'}, {}},
    };
    for (const Case& c : cases) {
        // Tips pile up across packets, so they are cleared to keep one case's tips out of the next
        // comparison.
        PopTips::ResetForTests();
        Feed(c.bytes);
        EXPECT_EQ(Tips(), c.tips);
    }
}

TEST_F(DungeonMessageTest, ACutMessageFailsWhole) {
    // The award claims nine characters but only one follows. The opcode is read off by hand
    // because the decoder is called directly here, which also lets its exception reach the test.
    // The message must be read to its end before anything is raised, or listeners would act on
    // half a result.
    ByteArray msg =
        ByteArray::Create(std::vector<std::uint8_t>{0x85, 0x4E, 0xA9, 0x46, 0x01, 0x09, 0x00, 'x'});
    msg.ReadShort();
    EXPECT_ANY_THROW(DungeonMessage::RecvDungeonAccount(msg));
    EXPECT_TRUE(Heard().empty()) << "nothing was raised for a result read short";
}

TEST_F(DungeonMessageTest, RequestsAreLaidOutByteByByte) {
    Connect();
    DungeonMessage::SendEnter(9001);
    DungeonMessage::SendExit();
    DungeonMessage::SendCorridorExit();
    DungeonMessage::SendReady(7, 9001);
    DungeonMessage::SendCloseReady(7, 9001);
    // The frame length is four bytes, high byte first, and counts the opcode and body: 2 + 4 = 6
    // here, 2 + 4 + 4 = 10 for the ready requests. The body is low byte first, and ids go out as
    // plain int32, so 9001 = 0x2329 is 29 23 00 00 and not the A9 46 of the inbound messages.
    EXPECT_EQ(Requests(20100, 1), (std::vector<realm::Bytes>{{0, 0, 0, 6, 0x84, 0x4E, 0x29, 0x23, 0, 0}}));
    EXPECT_EQ(Requests(20101, 1), (std::vector<realm::Bytes>{{0, 0, 0, 2, 0x85, 0x4E}}));
    EXPECT_EQ(Requests(19507, 1), (std::vector<realm::Bytes>{{0, 0, 0, 2, 0x33, 0x4C}}));
    EXPECT_EQ(Requests(20104, 1),
              (std::vector<realm::Bytes>{{0, 0, 0, 0x0A, 0x88, 0x4E, 7, 0, 0, 0, 0x29, 0x23, 0, 0}}));
    EXPECT_EQ(Requests(20105, 1),
              (std::vector<realm::Bytes>{{0, 0, 0, 0x0A, 0x89, 0x4E, 7, 0, 0, 0, 0x29, 0x23, 0, 0}}));
}

}  // namespace
}  // namespace dungeons_test
