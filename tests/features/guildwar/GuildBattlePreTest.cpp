// The guild war's model: the requests' bytes, the records each message leaves, the refusal tips,
// the stage flags that the activity messages and 19549 write, the kill report's revive in the
// finals, and what a reset keeps.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/facade/ClassCatalog.h"
#include "features/activity/QOVActivityMessage.h"
#include "features/guildwar/GuildWarDump.h"
#include "features/guildwar/RegisterGuildWarClasses.h"
#include "features/quests/NpcMenuSeams.h"
#include "hud/activity/PanelSeams.h"
#include "hud/minimap/MiniMapSeams.h"
#include "tests/features/guildwar/GuildWarFixture.h"

namespace {

using GuildBattlePreTest = GuildWarTest;

TEST_F(GuildBattlePreTest, RequestsCarryTheirIdAndValues) {
    war().sendWaitEnter();
    war().sendWaitView();
    war().sendWaitViewAllScore();
    war().sendLeaveWaitMap();
    war().sendLeave();
    war().sendFinalWaitEnter();
    war().sendFinalWaitView();
    war().sendFinalWaitKickOut(300);
    war().sendFinalGetRelivePoint();
    war().sendFinalGetSmallMap();
    war().sendFinalGetSmallMap(std::int64_t{7002});
    // A frame is a four-byte length, high byte first, then the id and values, low byte first.
    // 19540 is 0x4C54 and goes out as 54 4C; 300 is 0x012C and becomes 2C 01 00 00. The last frame
    // has length 0x0A: two bytes of id and eight for 7002, which is 0x1B5A.
    EXPECT_EQ(Sent(19540, 19565),
              (std::vector<Bytes>{{0, 0, 0, 2, 0x54, 0x4C},
                                  {0, 0, 0, 2, 0x56, 0x4C},
                                  {0, 0, 0, 2, 0x57, 0x4C},
                                  {0, 0, 0, 2, 0x5F, 0x4C},
                                  {0, 0, 0, 2, 0x60, 0x4C},
                                  {0, 0, 0, 2, 0x61, 0x4C},
                                  {0, 0, 0, 2, 0x63, 0x4C},
                                  {0, 0, 0, 6, 0x64, 0x4C, 0x2C, 0x01, 0, 0},
                                  {0, 0, 0, 2, 0x67, 0x4C},
                                  {0, 0, 0, 2, 0x68, 0x4C},
                                  {0, 0, 0, 0x0A, 0x6D, 0x4C, 0x5A, 0x1B, 0, 0, 0, 0, 0, 0}}));
}

TEST_F(GuildBattlePreTest, EntryRefusalsShowTheirTips) {
    struct Case {
        std::int32_t id;
        std::int32_t code;
        std::vector<std::string> tips;
    };
    // The two messages read the same code differently: 2 is GuildBattle_djbfh for 19540 but
    // LevelNotEnough for 19553, and 5 is silent for the first only. Codes past the known ones,
    // such as 11, give no tip.
    const Case cases[] = {
        {19540, 0, {}},
        {19540, 1, {}},
        {19540, 2, {"GuildBattle_djbfh"}},
        {19540, 3, {"GuildBattle_hdhwkq"}},
        {19540, 4, {"GuildBattle_mybpbncj"}},
        {19540, 5, {}},
        {19553, 1, {}},
        {19553, 2, {"LevelNotEnough"}},
        {19553, 4, {"GuildBattle_mybpbncj"}},
        {19553, 5, {"GuildBattle_mybpbncj"}},
        {19553, 6, {"GuildBattle_xtbncj"}},
        {19553, 7, {"GuildBattle_qsm"}},
        {19553, 8, {"GuildBattle_rsym"}},
        {19553, 9, {"45秒后可进入"}},
        {19553, 10, {"GuildBattle_bzykqbnjrddq"}},
        {19553, 11, {}},
    };
    for (const Case& c : cases) {
        Bytes msg = Id(c.id);
        Byte(msg, c.code);
        // 19553 carries a further number after its code, and only code 9 puts it into its tip, as
        // "45秒后可进入". It is sent with every code because the message has that shape throughout.
        if (c.id == 19553) Varint(msg, 45);
        Feed(msg);
        EXPECT_EQ(Tips(), c.tips) << c.id << " code " << c.code;
    }
}

TEST_F(GuildBattlePreTest, TheActivityMessagesAndTheStatusWriteTheStageFlags) {
    // 17200 and 17203 are activity messages, so their decoders have to be added to the table
    // before the bytes are fed.
    Message::QOVActivityMessage::RegisterDecoders(table);
    // 30 43 is 0x4330, or 17200, low byte first. 88 28 is a varint: 8 from the first byte plus 40
    // * 128 from the second makes 5128.
    Feed({0x30, 0x43, 0x88, 0x28});  // 17200: 5128 opens
    EXPECT_TRUE(activities().isOpenGangWarsPre);
    Feed({0x33, 0x43, 0x88, 0x28});  // 17203: it closes
    EXPECT_FALSE(activities().isOpenGangWarsPre);

    struct Case {
        bool preBefore;
        std::int32_t status;
        bool final;
        std::vector<std::string> notes;
    };
    // The notes depend on the status and the stage together: status 0 updates the battle time in
    // the preliminaries but the pairings in the finals. The last row starts in the finals, and its
    // status 2 raises nothing although the record is still stored.
    const Case cases[] = {
        {true, 0, false, {N::GANG_WARS_UPDATE_BATTLE_TIME}},
        {true, 5, false, {N::GANG_WARS_UPDATE_BATTLE_TIME}},
        {true, 0, true, {N::GANG_WARS_FINAL_UPDATE_PK_INFO}},
        {true, 1, true, {N::GANG_WARS_FINAL_UPDATE_BATTLE_TIME_INFO}},
        {false, 2, true, {}},
    };
    for (const Case& c : cases) {
        // The two flags start as opposites, and after each status message they must be opposites
        // again, now following the message's final value.
        activities().isOpenGangWarsPre = c.preBefore;
        activities().isOpenGangWarsFinal = !c.preBefore;
        // Empties the list so that the row is compared with its own notifications only.
        WarNotes();
        Feed(Status(c.status, 90, c.final));
        EXPECT_EQ(activities().isOpenGangWarsFinal, c.final) << c.status;
        EXPECT_EQ(activities().isOpenGangWarsPre, !c.final) << c.status;
        EXPECT_EQ(WarNotes(), c.notes) << c.status << " final " << c.final;
        ASSERT_TRUE(war().guildBattlePreStatusVo);
        EXPECT_EQ(war().guildBattlePreStatusVo->time, 90);
    }
}

TEST_F(GuildBattlePreTest, KillStreaksTipAndTheVictimInTheFinalsStartsTheRevive) {
    role().setName("剑客");
    struct Case {
        std::int32_t streak;
        bool finals;
        std::string victim;
        std::vector<std::string> tips;
        std::string killer;  // the stored killer name afterwards
    };
    // The tips depend on the streak alone: 3 gives none, 4 gives a counted one, 9 a fixed word.
    // The stored name depends on the other two values: it is set only in the finals and only when
    // the victim is the player's own name, set above as 剑客.
    const Case cases[] = {
        {3, false, "剑客", {}, ""},
        {4, false, "剑客", {"＜b＞连杀4"}, ""},
        {9, false, "刀客", {"＜b＞超神"}, ""},
        {2, true, "刀客", {}, ""},
        {2, true, "剑客", {}, "<b>"},
    };
    for (const Case& c : cases) {
        activities().isOpenGangWarsFinal = c.finals;
        // The name stays in the model until something overwrites it, so one left over would hide a
        // row that should not store any.
        war().guildBattleFinalBattleKillerName.clear();
        WarNotes();
        Feed(Kill("<b>", c.victim, c.streak));
        EXPECT_EQ(Tips(), c.tips) << c.streak << ": the killer's name is escaped";
        // The stored killer keeps the raw "<b>"; only the tip's text has the brackets replaced by
        // their full-width forms.
        EXPECT_EQ(war().guildBattleFinalBattleKillerName, c.killer) << c.streak << " " << c.victim;
        std::vector<std::string> notes{N::GANG_WARS_UPDATE_BATTLE_SHOW_INFO};
        // The revive note follows the general one, and is raised just when a killer was stored.
        if (!c.killer.empty()) notes.push_back(N::GANG_WARS_FINAL_BATTLE_START_REVIVE_TIME);
        EXPECT_EQ(WarNotes(), notes);
        ASSERT_TRUE(war().guildBattlePreKillInfoVo);
        EXPECT_EQ(war().guildBattlePreKillInfoVo->continueKillNum, c.streak);
    }
}

TEST_F(GuildBattlePreTest, PreliminaryListsNumberTheirRowsAndRefusalsKeepThePreviousOne) {
    Bytes view = Id(19542);
    Byte(view, 2);
    Varint(view, 30);
    // Two rows follow, each with a name and a score but no rank. The rank 2 expected for 白虎 can
    // therefore come only from its position in the list.
    Byte(view, 2);
    Text(view, "青龙");
    Varint(view, 500);
    Text(view, "白虎");
    Varint(view, 400);
    Byte(view, 1);
    Varint(view, 500);
    Int16(view, 12);
    Varint(view, 7);
    Varint(view, 8);
    Feed(view);
    ASSERT_TRUE(war().guildBattlePreWaitViewVo);
    ASSERT_EQ(war().guildBattlePreWaitViewVo->guildScoreList.size(), 2u);
    EXPECT_EQ(war().guildBattlePreWaitViewVo->guildScoreList[1].rank, 2);
    EXPECT_EQ(war().guildBattlePreWaitViewVo->guildScoreList[1].guildName, "白虎");
    // The contribution is the last value of the message, so reading 8 here also shows that the
    // fields before it were taken at their right widths.
    EXPECT_EQ(war().guildBattlePreWaitViewVo->contrib, 8);

    const auto allScore = [](std::int32_t result, std::int32_t rows) {
        Bytes msg = Id(19543);
        Byte(msg, result);
        Int16(msg, rows);
        for (std::int32_t i = 0; i < rows; ++i) {
            Text(msg, "成员" + std::to_string(i));
            Byte(msg, 1);
            Byte(msg, 0);
            // Larger than 32 bits can hold, so a power cut to that size would fail the check on
            // the third row.
            Int64(msg, 5000000000LL);
            Varint(msg, 3);
            Varint(msg, 4);
        }
        return msg;
    };
    WarNotes();
    Feed(allScore(1, 3));
    ASSERT_TRUE(war().guildBattlePreWaitViewAllScoreVo);
    const auto& rows = war().guildBattlePreWaitViewAllScoreVo->playerList;
    ASSERT_EQ(rows.size(), 3u);
    // The background alternates by position, beginning with the first row; the message itself says
    // nothing about it.
    EXPECT_EQ((std::vector<bool>{rows[0].isShowBG, rows[1].isShowBG, rows[2].isShowBG}),
              (std::vector<bool>{true, false, true}));
    EXPECT_EQ(rows[2].power, 5000000000LL);
    EXPECT_EQ(WarNotes(), std::vector<std::string>{N::GANG_WARS_UPDATE_GONGXIAN_INFO});
    // Result 2 comes with a row of its own, so the list would shrink from 3 to 1 if refusals were
    // stored. Result 3 comes with none and would empty it.
    Feed(allScore(2, 1));
    EXPECT_EQ(Tips(), std::vector<std::string>{"GuildBattle_mybh"});
    Feed(allScore(3, 0));
    EXPECT_EQ(Tips(), std::vector<std::string>{"GuildBattle_sjcw"});
    EXPECT_EQ(war().guildBattlePreWaitViewAllScoreVo->playerList.size(), 3u) << "a refusal keeps the list";
    EXPECT_TRUE(WarNotes().empty());

    Bytes day = Id(19548);
    for (int i = 0; i < 2; ++i) Byte(day, 1);
    // Seven different values, 10 to 16, so that fields read in the wrong order would show. The
    // total checked below is the last one, 16.
    for (int i = 0; i < 7; ++i) Varint(day, 10 + i);
    Byte(day, 2);
    Text(day, "青龙");
    Byte(day, 1);
    Varint(day, 9);
    Text(day, "白虎");
    Byte(day, 2);
    Varint(day, 8);
    Feed(day);
    ASSERT_TRUE(war().guildBattlePreDayResultVo);
    EXPECT_EQ(war().guildBattlePreDayResultVo->guildResultList[1].order, 2);
    EXPECT_EQ(war().guildBattlePreDayResultVo->totalAddBangGong, 16);
    EXPECT_EQ(WarNotes(),
              (std::vector<std::string>{N::GANG_WARS_OPEN_UI, N::GANG_WARS_BATTLE_RESULT_CLOSE_UI}))
        << "the day's window is asked for before the match result closes";
}

TEST_F(GuildBattlePreTest, FinalsMessagesLeaveTheirRecords) {
    // 19558 before any scene entry: no record, the count all the same.
    Feed({0x66, 0x4C, 0x02});
    auto notes = WarNotesWithBodies();
    ASSERT_EQ(notes.size(), 1u);
    // BodyAs gives a pointer, so it is checked before it is read; a body of another type would
    // fail here.
    ASSERT_NE(notes[0].BodyAs<std::int32_t>(), nullptr);
    EXPECT_EQ(*notes[0].BodyAs<std::int32_t>(), 2);
    EXPECT_FALSE(war().guildBattleFinalBattleSceneEnterVo);

    Bytes enter = Id(19562);
    Text(enter, "青龙");
    Byte(enter, 5);
    Byte(enter, 1);
    Text(enter, "白虎");
    Byte(enter, 6);
    Byte(enter, 0);
    Varint(enter, 30);
    Byte(enter, 1);
    Varint(enter, 40);
    Byte(enter, 3);
    Feed(enter);
    // The same message as at the start, but now the scene entry has left a record for the count to
    // go into.
    Feed({0x66, 0x4C, 0x01});
    ASSERT_TRUE(war().guildBattleFinalBattleSceneEnterVo);
    EXPECT_EQ(war().guildBattleFinalBattleSceneEnterVo->canReliveNum, 1);
    // The red side is the second name in the message.
    EXPECT_EQ(war().guildBattleFinalBattleSceneEnterVo->guildNameRed, "白虎");

    // 19559: only the result byte below 2; counts and rows from 2 on, with a tip and nothing kept.
    Feed({0x67, 0x4C, 0x01});
    ASSERT_TRUE(war().guildBattleFinalBattlePositionInfoVo);
    EXPECT_EQ(war().guildBattleFinalBattlePositionInfoVo->result, 1);
    // Were this stored, the result would read 2; the record still holds the 1 from the message
    // before.
    Feed({0x67, 0x4C, 0x02, 0x01, 0x01, 0x05, 0x06, 0x07, 0x00, 0x08, 0x09, 0x0A, 0x01});
    EXPECT_EQ(Tips(), std::vector<std::string>{"GuildBattle_myfhcsl"});
    EXPECT_EQ(war().guildBattleFinalBattlePositionInfoVo->result, 1);

    // 19561: type 5 is kept without a tip; type 1 names both, escaped.
    Bytes cast = Id(19561);
    Byte(cast, 5);
    Text(cast, "青龙");
    Text(cast, "甲");
    Feed(cast);
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(war().guildBattleFinalBattleMapCastInfoVo->type, 5);
    cast = Id(19561);
    Byte(cast, 1);
    Text(cast, "<i>");
    Text(cast, "甲");
    Feed(cast);
    EXPECT_EQ(Tips(), std::vector<std::string>{"＜i＞的甲夺得神杖"});

    // 19564: the byte between the career and the guild is dropped.
    Bytes rank = Id(19564);
    Byte(rank, 0);
    Byte(rank, 2);
    Byte(rank, 1);
    Text(rank, "青龙");
    Byte(rank, 1);
    Int64(rank, 7002);
    Text(rank, "甲");
    Byte(rank, 3);
    // A conspicuous value: if this byte were taken as the start of the guild's text, the name and
    // the two counts after it would come out wrong.
    Byte(rank, 0xEE);
    Text(rank, "青龙");
    Int16(rank, 12);
    Int16(rank, 4);
    // Drops the notes of the messages fed above, so that exactly the two raised by 19564 are left
    // to compare.
    WarNotes();
    Feed(rank);
    ASSERT_TRUE(war().guildBattleFinalBattleKillerRankVo);
    ASSERT_EQ(war().guildBattleFinalBattleKillerRankVo->rankList.size(), 1u);
    const auto& row = war().guildBattleFinalBattleKillerRankVo->rankList[0];
    EXPECT_EQ(row.roleid, 7002);
    EXPECT_EQ(row.guildName, "青龙");
    EXPECT_EQ(row.killerNum, 12);
    EXPECT_EQ(row.praise, 4);
    notes = WarNotesWithBodies();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].Name(), N::GANG_WARS_FINAL_CLOSE_RESULT_UI);
    ASSERT_NE(notes[1].BodyAs<std::int32_t>(), nullptr);
    EXPECT_EQ(*notes[1].BodyAs<std::int32_t>(), 3);

    // 19565: the new count of the praised player.
    Bytes praise = Id(19565);
    // The same player as in the rank list, where the count was 4. The praise message has its own
    // record, and that is where the 5 is checked.
    Int64(praise, 7002);
    Int16(praise, 5);
    Feed(praise);
    EXPECT_EQ(war().guildBattleFinalPraiseVo->praise, 5);
    EXPECT_EQ(WarNotes(), std::vector<std::string>{N::GANG_WARS_FINAL_UPDATE_DIANZAN_INFO});
}

TEST_F(GuildBattlePreTest, TreasureBoxTipTakesTheTenthEntryOfTheFinalsParameter) {
    struct Case {
        const char* param;
        std::int32_t result;
        std::vector<std::string> tips;
    };
    // The tip is built from the message's 16-bit value, its byte and the parameter's tenth entry:
    // 20, 3 and 12 give "20|3|12". With nine entries the last part becomes 0, while an empty
    // parameter gives no tip at all, and neither does a result of 0.
    const Case cases[] = {
        {"30|1|2|7003|4|5|6|7|8|12", 1, {"20|3|12"}},
        {"30|1|2|7003|4|5|6|7|8", 1, {"20|3|0"}},
        {"30|1|2|7003|4|5|6|7|8|12", 0, {}},
        {"", 1, {}},
    };
    for (const Case& c : cases) {
        WriteTables({{"SystemParam", Records(std::string(R"(<R id="209" param=")") + c.param + R"("/>)")}});
        // Drops the tables already loaded, so that each row reads the parameter it has just
        // written.
        StaticDataManager::ResetForTests();
        Bytes box = Id(19566);
        Byte(box, c.result);
        Byte(box, 3);
        Int16(box, 20);
        Feed(box);
        EXPECT_EQ(Tips(), c.tips) << c.param << " result " << c.result;
    }
}

TEST_F(GuildBattlePreTest, ResetKeepsTheFinalsSceneAndTheKillerName) {
    // Fills three records first, since checking that one is gone means nothing if it was never
    // there. 19569 leaves the scene info, which the reset keeps with its last byte 6; 19567 leaves
    // the player count and 19550 the camp, which it clears.
    Feed({0x71, 0x4C, 0x02, 0x03, 0x05, 0x01, 0x06});  // 19569
    Feed({0x6F, 0x4C, 0x04, 0x05});                    // 19567
    Feed({0x5E, 0x4C, 0x01, 0x02});                    // 19550
    war().guildBattleFinalBattleKillerName = "刀客";
    war().Reset();
    EXPECT_FALSE(war().guildBattleFinalBattlePlayerCountVo);
    EXPECT_FALSE(war().guildBattlePreCampVo);
    ASSERT_TRUE(war().guildBattleFinalBattleSceneInfo);
    EXPECT_EQ(war().guildBattleFinalBattleSceneInfo->nextZuZhouHuaTime, 6);
    EXPECT_EQ(war().guildBattleFinalBattleKillerName, "刀客");
}

TEST_F(GuildBattlePreTest, ShortMessagesChangeNothing) {
    Feed({0x6F, 0x4C, 0x04, 0x05});  // 19567
    // A short message fails in the reader, which the dispatch loop logs.
    EXPECT_ANY_THROW(FeedMessage(table, {0x6F, 0x4C, 0x09}));
    EXPECT_EQ(war().guildBattleFinalBattlePlayerCountVo->guildPlusBlue, 4) << "a short count keeps the last";
    EXPECT_ANY_THROW(FeedMessage(table, {0x54, 0x4C}));  // 19540 without its code
    EXPECT_TRUE(Tips().empty());
}

TEST_F(GuildBattlePreTest, TheNpcEntryTheMinimapAndTheHudReadTheModel) {
    ClassCatalog catalog;
    RegisterGuildWarClasses(catalog);
    NpcMenuSeams& npc = NpcMenuSeams::Instance();
    // The argument picks the stage: false sends 19540 for the preliminaries, true sends 19553 for
    // the finals.
    EXPECT_TRUE(npc.gangWarsWaitEnter(false));
    EXPECT_TRUE(npc.gangWarsWaitEnter(true));
    EXPECT_EQ(Sent(19540, 19553), (std::vector<Bytes>{{0, 0, 0, 2, 0x54, 0x4C}, {0, 0, 0, 2, 0x61, 0x4C}}));

    EXPECT_FALSE(MiniMapSeams::GangWarsFinal());
    // Before any 19554 there is no count at all, which differs from a count of zero.
    EXPECT_EQ(MiniMapSeams::FinalMatchCount(), std::nullopt);
    activities().isOpenGangWarsFinal = true;
    Bytes count = Id(19554);
    Varint(count, 60);
    // This byte is the number the minimap reports as the match count; the two guilds with their
    // own numbers follow it.
    Byte(count, 2);
    Text(count, "青龙");
    Byte(count, 8);
    Text(count, "白虎");
    Byte(count, 9);
    Feed(count);
    EXPECT_TRUE(MiniMapSeams::GangWarsFinal());
    EXPECT_EQ(MiniMapSeams::FinalMatchCount(), 2);
    const GuildBattleModel* hud = PanelSeams::Instance().GuildBattle();
    // The HUD holds the model through its base type, so the proxy is converted to that type before
    // the two addresses are compared.
    ASSERT_EQ(hud, static_cast<GuildBattleModel*>(&war()));
    EXPECT_TRUE(hud->isOpenGangWarsFinal) << "the HUD reads the activity model's flag";
    EXPECT_FALSE(hud->isOpenGangWarsPre);
    PanelSeams::Instance().sendFinalWaitView();
    PanelSeams::Instance().sendFinalGetSmallMap();
    // The range begins at 19555, which leaves out the entry requests checked earlier in the test.
    EXPECT_EQ(Sent(19555, 19560), (std::vector<Bytes>{{0, 0, 0, 2, 0x63, 0x4C}, {0, 0, 0, 2, 0x68, 0x4C}}));
}

}  // namespace

namespace {

TEST_F(GuildBattlePreTest, TheDumpShowsTheStageFlagsAndTheLastRecords) {
    activities().isOpenGangWarsFinal = true;
    Feed({0x6F, 0x4C, 0x04, 0x05});  // 19567
    war().guildBattleFinalBattleKillerName = "刀客";
    std::ostringstream dump;
    GuildWarDump::Write(dump, *capture);
    // The flag for the preliminaries was never set, hence pre=0. The line break in the searched
    // text makes sure that the killer's name ends the line.
    EXPECT_NE(dump.str().find("guild war pre=0 final=1 killer=刀客\n"), std::string::npos) << dump.str();
    // Only the presence of the record is checked, not its values.
    EXPECT_NE(dump.str().find("guild war finalPlayerCount "), std::string::npos) << dump.str();
    EXPECT_EQ(dump.str().find("guild war status"), std::string::npos) << "a record never sent is not shown";
}

}  // namespace
