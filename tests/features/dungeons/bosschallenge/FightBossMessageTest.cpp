// The boss challenge's messages fed as literal bytes through the decoder table, the model's lists
// and rules, and its requests as the realm's loopback server receives them.

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "AuctionBytes.h"
#include "BossChallengeFixture.h"
#include "core/clock/GameApp.h"
#include "core/records/NewMonsterPo.h"
#include "features/dungeons/bosschallenge/ChallengeBossPo.h"
#include "util/kit/KitLite.h"

namespace bosschallenge_test {
namespace {

// Keeps the order of the list, so a comparison with literal ids checks the sorting as well as the
// content.
std::vector<std::int32_t> Ids(const std::vector<FightBossPmAuc>& list) {
    std::vector<std::int32_t> ids;
    for (const FightBossPmAuc& entry : list) ids.push_back(entry->AucId);
    return ids;
}

class FightBossMessageTest : public BossChallengeTest {};

// Follows one message with two dungeons through the decoder into the model. The listeners hear one
// update for each stored dungeon and then a single one for the whole report, in that order.
TEST_F(FightBossMessageTest, AFightReportStoresEveryDungeonWithItsRowsAndTotals) {
    Feed(TwoDungeons());
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UPDATE_FIGHTBOSS_INFO, N::UPDATE_FIGHTBOSS_INFO,
                                                 N::UPDATE_ALLFIGHTBOSS_INFO}));
    const FightBossDungeonSvo* first = boss->GetFightBossByDungeonId(9101);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->BossHp, 3000);
    EXPECT_EQ(first->JoinRoleNum, 3);
    EXPECT_TRUE(first->IsSelfJoined);
    // The total is the sum over the guild rows, worked out on arrival; it is the base from which a
    // guild's share of the damage can be taken.
    EXPECT_EQ(first->TotalDamage, 300);
    ASSERT_EQ(first->Guilds.size(), 2u);
    EXPECT_EQ(first->Guilds[0].GuildName, "青龙");
    EXPECT_FALSE(first->Guilds[0].IsSelfGuild);
    EXPECT_EQ(first->Guilds[1].GuildName, "白虎");
    EXPECT_TRUE(first->Guilds[1].IsSelfGuild);
    EXPECT_EQ(first->Guilds[1].BossHp, 3000);
    // The boss and monster rows are looked up from the tables while the report is stored, so
    // readers of a record find them already joined to it.
    ASSERT_NE(first->ChallengeBoss, nullptr);
    EXPECT_EQ(first->ChallengeBoss->name, "赤炎魔");
    ASSERT_NE(first->Monster, nullptr);
    EXPECT_EQ(first->Monster->id, 7001);
    EXPECT_FALSE(first->IsDead());
    const FightBossDungeonSvo* second = boss->GetFightBossByDungeonId(9102);
    ASSERT_NE(second, nullptr);
    // A dungeon can be reported before it has hit points. The marker kNoFigures stands for that
    // state and differs from 0, which means a dead boss.
    EXPECT_EQ(second->BossHp, FightBossDungeonSvo::kNoFigures);
    EXPECT_TRUE(second->Guilds.empty());
    // 9201 has a dungeon row in the tables but was not in the report, so the lookup gives null;
    // callers have to check for it.
    EXPECT_EQ(boss->GetFightBossByDungeonId(9201), nullptr);
}

// Records are keyed by dungeon, and a later report replaces the whole record instead of merging:
// the guilds and the total of the first report are gone. The dungeon number travels in groups of
// seven bits, low group first, so 8D 47 reads as 13 + 71 * 128 = 9101.
TEST_F(FightBossMessageTest, ASecondReportOfADungeonReplacesTheFirst) {
    Feed(TwoDungeons());
    // 9101 again: 0 hit points, no guild.
    Feed({0xF7, 0x4E, 0x01, 0x00, 0x8D, 0x47, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0x00});
    const FightBossDungeonSvo* again = boss->GetFightBossByDungeonId(9101);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->BossHp, 0);
    EXPECT_TRUE(again->IsDead());
    EXPECT_TRUE(again->Guilds.empty());
    EXPECT_EQ(again->TotalDamage, 0);
}

// Dungeons are stored one after the other while the message is read, so an error in the second
// leaves the first in place. The broken dungeon is not stored even in part, although its first
// guild row was good.
TEST_F(FightBossMessageTest, AGuildWithoutANameDropsItsDungeonKeepsEarlierOnesAndEndsNothing) {
    // 9102 first, then 9101 whose second guild row has an empty name.
    const Bytes malformed = {0xF7, 0x4E, 0x02, 0x00,
                             0x8E, 0x47, 0x10, 0x27, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0x00,
                             0x8D, 0x47, 0xB8, 0x0B, 0, 0, 0, 0, 0, 0, 0x01, 0x00, 0x02, 0x00,
                             0x0B, 0, 0, 0, 0, 0, 0, 0, 0x06, 0x00, 0xE9, 0x9D, 0x92, 0xE9, 0xBE, 0x99,
                             0xC8, 0, 0, 0, 0, 0, 0, 0,
                             0x0C, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x64, 0, 0, 0, 0, 0, 0, 0};
    // The exception is caught by hand because its text is checked too. FAIL leaves the test at
    // once if nothing was thrown.
    try {
        Feed(malformed);
        FAIL() << "a nameless guild row is malformed";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "guildname null;");
    }
    EXPECT_NE(boss->GetFightBossByDungeonId(9102), nullptr);
    EXPECT_EQ(boss->GetFightBossByDungeonId(9101), nullptr);
    // Only 9102 was announced. The closing update for the whole report comes after the last
    // dungeon, and the exception skipped it.
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UPDATE_FIGHTBOSS_INFO}));
}

// A dungeon number must lead to a dungeon row and that one to a boss row. The error text names the
// table that lacks the row and ends with the number, which tells the two cases apart.
TEST_F(FightBossMessageTest, ADungeonOrBossWithoutItsRowIsMalformed) {
    struct Case {
        const char* what;
        Bytes bytes;
        const char* error;
    };
    const Case cases[] = {
        // 9201 has a dungeon row but no boss; 9999 (8F 4E) no dungeon row.
        {"no boss row", {0xF7, 0x4E, 0x01, 0x00, 0xF1, 0x47, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "check ChallengeBoss.xml9201"},
        {"no dungeon row", {0xF7, 0x4E, 0x01, 0x00, 0x8F, 0x4E, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         "check dungeon.xml9999"},
    };
    for (const Case& c : cases) {
        try {
            Feed(c.bytes);
            // ADD_FAILURE does not return, unlike FAIL, so the second case still runs when the
            // first one throws nothing.
            ADD_FAILURE() << c.what;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), c.error) << c.what;
        }
    }
    EXPECT_TRUE(boss->FightInfos().empty());
}

// The rows are a list of the leading guilds with the player's own guild added at the end, without
// removing duplicates. With false only the first guild leads, with true both do here, so 白虎 shows
// up twice in the longer list.
TEST_F(FightBossMessageTest, TheInfoBarRowsAreTheTopGuildsThenTheOwnOneEvenTwice) {
    Feed(TwoDungeons());
    FightBossDungeonSvo* record = boss->GetFightBossByDungeonId(9101);
    ASSERT_NE(record, nullptr);
    auto names = [](const std::vector<const FightBossGuildSvo*>& rows) {
        std::vector<std::string> out;
        for (const FightBossGuildSvo* row : rows) out.push_back(row->GuildName);
        return out;
    };
    EXPECT_EQ(names(record->SortDamAddMine(false)), (std::vector<std::string>{"青龙", "白虎"}));
    EXPECT_EQ(names(record->SortDamAddMine(true)), (std::vector<std::string>{"青龙", "白虎", "白虎"}));
    // The own row is found through the player's current guild number at the time of the call, not
    // through the flag stored with the report. Guild 11 is also the top guild and so fills both
    // rows.
    RoleInfoProxy::Current()->roleBaseInfo().guildId = 11;
    EXPECT_EQ(names(record->SortDamAddMine(false)), (std::vector<std::string>{"青龙", "青龙"}));
    // Guild number 0 means no guild, and no own row is added.
    RoleInfoProxy::Current()->roleBaseInfo().guildId = 0;
    EXPECT_EQ(names(record->SortDamAddMine(true)), (std::vector<std::string>{"青龙", "白虎"}));
}

// One message carries five entries that the model sorts into two views. Entries still open go to
// the bidding list, dealt ones to the records, where mode 2 gives all deals with a buyer and mode
// 1 those won by the player.
TEST_F(FightBossMessageTest, AuctionEntriesFillTheOpenListAndTheRecordsByMode) {
    Feed(Join({{0xA6, 0x1F, 0x05, 0x00}, kOpenNoBid, kOpenOwnBid, kDealtNoBuyer, kDealtOwn, kDealtOther}));
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UPDATE_PM_MSGS}));
    EXPECT_EQ(Ids(boss->GetFightBossPmAucList()), (std::vector<std::int32_t>{2, 1})) << "latest end first";
    EXPECT_TRUE(boss->HasFightBossPmAucList());

    const std::vector<FightBossPmAuc> all = boss->GetFightBossPmAucRecordList(2);
    // Entry 3 ended without a buyer and is left out, which is why five entries give two open ones
    // and two records.
    EXPECT_EQ(Ids(all), (std::vector<std::int32_t>{4, 5})) << "latest deal first, none without a buyer";
    // Index is the position in the sorted record list, counted from 0; the record rows read it
    // later.
    EXPECT_EQ(all[0]->Index, 0);
    EXPECT_EQ(all[1]->Index, 1);
    EXPECT_EQ(Ids(boss->GetFightBossPmAucRecordList(1)), (std::vector<std::int32_t>{4}));
    // Modes other than 1 and 2 give an empty list, not an error.
    EXPECT_TRUE(boss->GetFightBossPmAucRecordList(3).empty());
    EXPECT_TRUE(boss->GetFightBossPmAucRecordList(0).empty());

    const FightBossPmAuc& open = boss->PmInfos().at(1);
    EXPECT_FALSE(open->IsMaxPay);
    EXPECT_EQ(open->CurrentPrice(), 100);
    // The next bid is the current price plus one step: 100 + 10 = 110.
    EXPECT_EQ(open->CurrentPrice() + open->GetDeltaPayPrize(), 110);
    EXPECT_EQ(open->PayItemId, 100004);
    EXPECT_EQ(open->GroupId, 2);
    EXPECT_EQ(open->TargetId, 3);
    EXPECT_EQ(open->GetItemId(), 30001);
    const FightBossPmAuc& own = boss->PmInfos().at(2);
    EXPECT_TRUE(own->IsSelf());
    EXPECT_EQ(own->RoleName, "侠客");
    EXPECT_EQ(own->GuildName, "白虎");
    EXPECT_EQ(own->CurrentPrice(), 150);
    EXPECT_EQ(own->CurrentPaySecs, 1500);
    EXPECT_FALSE(boss->PmInfos().at(5)->IsSelf());
}

// An answer adds to or updates the entries held by the model and does not stand for the full set,
// so a count of zero removes nothing. The update is still sent, so that a screen waiting for the
// answer can refresh.
TEST_F(FightBossMessageTest, AnEmptyAnswerKeepsTheEntriesAndStillTells) {
    Feed(Join({{0xA6, 0x1F, 0x01, 0x00}, kOpenNoBid}));
    // Reading what was heard also empties it; without this call the comparison below would see the
    // update of the first message too.
    Heard();
    Feed({0xA6, 0x1F, 0x00, 0x00});
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UPDATE_PM_MSGS}));
    EXPECT_EQ(Ids(boss->GetFightBossPmAucList()), (std::vector<std::int32_t>{1}));
}

// The item of an entry is defined only when it carries exactly one. Otherwise the number is
// nullopt and the table row null, and callers must be ready for both.
TEST_F(FightBossMessageTest, AnEntryWithOtherThanOneItemHasNoItem) {
    // Entry 6 with no item.
    Feed({0xA6, 0x1F, 0x01, 0x00, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0x64, 0xF4, 0x03, 0x0A,
          0xE8, 0x03, 0, 0, 0xD0, 0x07, 0, 0, 0, 0, 0, 0, 0x00});
    const FightBossPmAuc& entry = boss->PmInfos().at(6);
    EXPECT_EQ(entry->GetItemId(), std::nullopt);
    EXPECT_EQ(entry->GetItemPo(), nullptr);
}

// The two answers differ only in their last byte, the result: 0 stays silent and 1 shows the tip.
TEST_F(FightBossMessageTest, ABidAnswerTipsOnlyOnSuccess) {
    Feed({0xA7, 0x1F, 0x01, 0x00});
    EXPECT_TRUE(Tips().empty());
    Feed({0xA7, 0x1F, 0x01, 0x01});
    EXPECT_EQ(Tips(), (std::vector<std::string>{"jpcg"}));
}

// The red point needs two things at once: the flag EnablePmRedPoint and at least one open entry.
// Dealt entries do not count. Once the flag is off, new entries cannot light the point;
// ClearPmInfos empties the entries and sets the flag again, and the next open entry lights it.
TEST_F(FightBossMessageTest, TheRedPointFollowsOpenEntriesUntilTheTabStartsAndComesBackAtReset) {
    EXPECT_FALSE(boss->GetPmRedPointEnable()) << "nothing open";
    Feed(Join({{0xA6, 0x1F, 0x01, 0x00}, kDealtOwn}));
    EXPECT_FALSE(boss->GetPmRedPointEnable()) << "only dealt entries";
    Feed(Join({{0xA6, 0x1F, 0x01, 0x00}, kOpenNoBid}));
    EXPECT_TRUE(boss->GetPmRedPointEnable());
    boss->EnablePmRedPoint = false;
    Feed(Join({{0xA6, 0x1F, 0x01, 0x00}, kOpenOwnBid}));
    EXPECT_FALSE(boss->GetPmRedPointEnable()) << "new entries do not bring it back";
    boss->ClearPmInfos();
    EXPECT_TRUE(boss->EnablePmRedPoint);
    EXPECT_TRUE(boss->PmInfos().empty());
    Feed(Join({{0xA6, 0x1F, 0x01, 0x00}, kOpenNoBid}));
    EXPECT_TRUE(boss->GetPmRedPointEnable());
}

// The entry runs from second 1000 to 2000. At 1500 it has 2000 - 1500 = 500 seconds left; before
// the start, after the end and exactly on either edge it reads as being settled.
TEST_F(FightBossMessageTest, TheTimeLeftCountsOnlyInsideTheAuctionWindow) {
    Feed(Join({{0xA6, 0x1F, 0x01, 0x00}, kOpenNoBid}));
    FightBossPmAucSvo& entry = *boss->PmInfos().at(1);
    struct Case {
        double now;
        std::string text;
    };
    const Case cases[] = {{1500, KitLite::GetTimeFormatDHMS(500, 15)},
                          {900, "结算中"},
                          {1000, "结算中"},
                          {2000, "结算中"},
                          {2500, "结算中"}};
    for (const Case& c : cases) {
        GameApp::serverSecond = c.now;
        EXPECT_EQ(entry.GetRemindTimeString(), c.text) << c.now;
    }
    // The server clock is static and would carry its last value beyond this test.
    GameApp::serverSecond = 0;
}

// Both edges of the first boss are tried: level 29 gives nobody and level 30 gives 赤炎魔. An empty
// list is a normal result that screens have to handle.
TEST_F(FightBossMessageTest, TheBossListHoldsOnlyTheBossesTheServerLevelAllows) {
    struct Case {
        int serverLevel;
        std::vector<std::string> names;
    };
    // The player's own level is set far above both bosses to show that it has no say in the list.
    RoleInfoProxy::Current()->roleBaseInfo().level = 99;
    for (const Case& c : {Case{29, {}}, Case{30, {"赤炎魔"}}, Case{60, {"赤炎魔", "玄冥"}}}) {
        GameApp::serverLv(c.serverLevel);
        std::vector<std::string> names;
        for (const auto& entry : boss->GetBossList()) names.push_back(entry->Po->name);
        EXPECT_EQ(names, c.names) << c.serverLevel;
    }
    GameApp::serverLv(0);
}

// A boss has several start times and one duration. The windows here are 12:00 to 12:30 and 20:30
// to 21:00. The time left is 0 at the very start, at the end and outside, and a fraction is cut
// off: 600.5 seconds in leaves 1199.5, read as 1199.
TEST_F(FightBossMessageTest, AShowWindowCountsFromAfterItsStartToItsEndWithinTheDay) {
    GameApp::serverLv(60);
    const auto list = boss->GetBossList();
    ASSERT_EQ(list.size(), 2u);
    const FightBossNameItemData& first = *list[0];
    EXPECT_EQ(first.RefreshTimeSecondOfDay, (std::vector<std::int32_t>{12 * 3600, 20 * 3600 + 30 * 60}));
    EXPECT_DOUBLE_EQ(first.DuringSp, 1800);
    struct Case {
        double at;
        std::int32_t left;
    };
    for (const Case c : {Case{12 * 3600, 0}, Case{12 * 3600 + 1, 1799}, Case{12 * 3600 + 600.5, 1199},
                         Case{12 * 3600 + 1800, 0}, Case{11 * 3600, 0}, Case{20 * 3600 + 31 * 60, 1740}})
        EXPECT_EQ(first.InTimeSpanDelayAt(c.at), c.left) << c.at;
    // A window from 23:50 for an hour counts only until midnight.
    ChallengeBossPo late = *first.Po;
    late.showTime = "23|50";
    const FightBossNameItemData lateEntry(late);
    // The copied row keeps its duration of 1800 seconds, so five minutes after 23:50 the result is
    // 1800 - 300 = 1500. At 00:05 the time of day lies before the start, and the result is 0.
    EXPECT_EQ(lateEntry.InTimeSpanDelayAt(23 * 3600 + 55 * 60), 1500);
    EXPECT_EQ(lateEntry.InTimeSpanDelayAt(5 * 60), 0);
    GameApp::serverLv(0);
}

// Alone the player sends request 20100 and as captain 20102, both with the dungeon as a four-byte
// number, low byte first. A member who is not captain sends nothing and gets a tip. The return
// value tells the caller whether a request went out.
TEST_F(FightBossMessageTest, GoingInDependsOnTheTeam) {
    Connect();
    EXPECT_TRUE(boss->RequestGoFightBoss(9101));
    // The first four bytes are the length, high byte first, and count what follows: two bytes of
    // message number and four of dungeon.
    EXPECT_EQ(Requests(20100, 1).back(), (realm::Bytes{0x00, 0x00, 0x00, 0x06, 0x84, 0x4E, 0x8D, 0x23, 0x00, 0x00}));
    JoinTeam(true);
    EXPECT_TRUE(boss->RequestGoFightBoss(9101));
    EXPECT_EQ(Requests(20102, 1).back(), (realm::Bytes{0x00, 0x00, 0x00, 0x06, 0x86, 0x4E, 0x8D, 0x23, 0x00, 0x00}));
    JoinTeam(false);
    EXPECT_FALSE(boss->RequestGoFightBoss(9101));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"quitteam"}));
}

// Both requests have no body, so the length is 2, just the message number.
TEST_F(FightBossMessageTest, TheRequestsOfTheWindowAndTheAuction) {
    Connect();
    boss->RequestGoFightInfos();
    EXPECT_EQ(Requests(20215, 1).back(), (realm::Bytes{0x00, 0x00, 0x00, 0x02, 0xF7, 0x4E}));
    boss->RequestPmInfos();
    EXPECT_EQ(Requests(8102, 1).back(), (realm::Bytes{0x00, 0x00, 0x00, 0x02, 0xA6, 0x1F}));
}

}  // namespace
}  // namespace bosschallenge_test
