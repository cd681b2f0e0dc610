// The guild lord's model: the requests as the realm receives them, the two answers that open the
// window in either order, the records it drops, the fight's notifications, the latches that a new
// opening of the activity re-arms, and the time texts its screens share.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "base/time/DateTime.h"
#include "core/facade/ClassCatalog.h"
#include "features/activity/ActivitySeams.h"
#include "features/activity/QOVActivityMessage.h"
#include "features/guildwar/RegisterGuildWarClasses.h"
#include "features/guildwar/boss/GangLingZhuTime.h"
#include "tests/features/guildwar/GuildActivitiesFixture.h"

namespace {

// Builds the guild lord's server messages byte by byte and feeds them to the model behind lord(),
// then checks the fields it keeps and the notifications it raises. The three builders must write
// their fields in the order the model reads them, because the bytes carry no field names. Notes()
// hands over the names queued so far and empties the queue, so a bare Notes() call discards what
// the set-up raised. The last test needs no fixture and checks the time texts directly.
class GangLingZhuTest : public GuildActivitiesTest {
protected:
    struct Kill {
        std::int32_t boss, guild;
        std::string name;
        std::int32_t second;
    };
    // The body is two lists in a row, shortest kills first. An empty list still writes its 16-bit
    // count of 0, which keeps whatever follows it in its place.
    static Bytes Record(const std::vector<Kill>& shortest, const std::vector<Kill>& recent) {
        Bytes out = Id(22070);
        for (const auto* list : {&shortest, &recent}) {
            Int16(out, static_cast<std::int32_t>(list->size()));
            for (const Kill& k : *list) {
                Varint(out, k.boss);
                Varint(out, k.guild);
                Text(out, k.name);
                Varint(out, k.second);
            }
        }
        return out;
    }
    // The target comes last, behind two lists of variable length, so a reader reaches it only by
    // going through both of them, even when they are empty.
    static Bytes Preview(std::int32_t target, const std::vector<std::int32_t>& unlocked,
                         const std::vector<std::array<std::int32_t, 2>>& best = {}) {
        Bytes out = Id(22074);
        Int16(out, static_cast<std::int32_t>(best.size()));
        for (const auto& b : best) {
            Varint(out, b[0]);
            Varint(out, b[1]);
        }
        Varint(out, 2);    // recent kill's boss
        Varint(out, 300);  // and time
        Int16(out, static_cast<std::int32_t>(unlocked.size()));
        for (std::int32_t id : unlocked) Varint(out, id);
        Varint(out, target);
        return out;
    }
    // The closing 9 just fills the last field; the tests here don't check it.
    static Bytes Box(std::int32_t monster, std::int32_t boxes) {
        Bytes out = Id(22077);
        Varint(out, monster);
        Varint(out, boxes);
        Varint(out, 9);
        return out;
    }
};

TEST_F(GangLingZhuTest, TheRequestsGoOutAsTheServerReadsThem) {
    lord().requestLingZhuBossTipsData(12);
    // The first four bytes are the length, high byte first, counting what follows: 2 bytes of id
    // and 4 of argument make 6. Id and argument run low byte first, so 0x36 0x56 is 0x5636, or
    // 22070, and 0x0C 0 0 0 is 12. The one call sends two requests, 22070 and then 22074.
    EXPECT_EQ(Sent(22070, 22074), (std::vector<Bytes>{{0, 0, 0, 6, 0x36, 0x56, 0x0C, 0, 0, 0},
                                                      {0, 0, 0, 6, 0x3A, 0x56, 0x0C, 0, 0, 0}}));
    lord().requestInspire(12);
    // Sent() empties its record as it answers, so the two requests above don't appear again.
    EXPECT_EQ(Sent(22070, 22074), (std::vector<Bytes>{{0, 0, 0, 6, 0x39, 0x56, 0x0C, 0, 0, 0}}));
    lord().SetTarget(2, 12);
    // Two arguments make the length 2 + 4 + 4 = 10, with the target 2 ahead of the 12.
    EXPECT_EQ(Sent(22070, 22074), (std::vector<Bytes>{{0, 0, 0, 10, 0x37, 0x56, 2, 0, 0, 0, 0x0C, 0, 0, 0}}));
    lord().ExitView();
    EXPECT_EQ(Sent(17211, 17211), (std::vector<Bytes>{{0, 0, 0, 2, 0x3B, 0x43}}));
}

TEST_F(GangLingZhuTest, EitherOrderOfTheTwoAnswersOpensTheWindowOnce) {
    struct Case {
        const char* what;
        bool recordFirst;
        std::int32_t knownTarget;
        std::vector<std::string> afterFirst;
        std::vector<std::string> afterSecond;
    };
    // The record note is held back until a target is known. With target 0 the records raise
    // nothing, and the preview then raises both notes, its own first. With target 2 already set,
    // each answer raises its own note at once.
    const std::vector<Case> cases = {
        {"records first, no target known", true, 0, {}, {N::GANG_REFRESH_TRAGET, N::GANG_BOSS_RECORD}},
        {"preview first", false, 0, {N::GANG_REFRESH_TRAGET}, {N::GANG_BOSS_RECORD}},
        {"records first, a target known from before",
         true,
         2,
         {N::GANG_BOSS_RECORD},
         {N::GANG_REFRESH_TRAGET}},
    };
    for (const Case& c : cases) {
        // The cases share one model, so the target, the data flag and the queued notes are reset
        // each time. Otherwise the second case would start with the first one's target of 2.
        lord().challengeGuildBossId = c.knownTarget;
        lord().isHaveData = false;
        Notes();
        const Bytes record = Record({{2, 101, "青龙帮", 250}}, {});
        const Bytes preview = Preview(2, {1, 2});
        Feed(c.recordFirst ? record : preview);
        EXPECT_EQ(Notes(), c.afterFirst) << c.what;
        Feed(c.recordFirst ? preview : record);
        EXPECT_EQ(Notes(), c.afterSecond) << c.what;
        EXPECT_EQ(lord().challengeGuildBossId, 2) << c.what;
    }
}

TEST_F(GangLingZhuTest, KillsWithoutATimeOrAGuildAreDropped) {
    // Time 0 drops the first kill and guild 0 the second, which leaves 丙. The recent list passes
    // the same filter and ends up empty.
    Feed(Record({{1, 101, "甲", 0}, {1, 0, "乙", 90}, {1, 102, "丙", 80}}, {{2, 0, "丁", 10}}));
    ASSERT_EQ(lord().shortestList.size(), 1u);
    EXPECT_EQ(lord().shortestList[0].guildname, "丙");
    EXPECT_TRUE(lord().recentlyList.empty());
}

TEST_F(GangLingZhuTest, APreviewWithoutUnlockedBossesStillReadsTheTarget) {
    // Old ids are put in first, so an empty list afterwards shows that the message replaced them.
    lord().unLockedBossIdList = {1, 2, 3};
    Feed(Preview(3, {}, {{1, 120}, {1, 95}}));
    EXPECT_TRUE(lord().unLockedBossIdList.empty());
    EXPECT_EQ(lord().challengeGuildBossId, 3);
    EXPECT_EQ(lord().BestTime(1), 95) << "the later entry of a boss is its best time";
    EXPECT_EQ(lord().recentlySkillBossTime, 300);
}

TEST_F(GangLingZhuTest, InspiresRanksResultAndBoxes) {
    Bytes inspire = Id(22073);
    // A count above 0 only refreshes the inspire display; the 0 fed next also hides the tips and
    // asks for the fight panel.
    Varint(inspire, 3);
    Feed(inspire);
    EXPECT_EQ(Notes(), std::vector<std::string>{N::GANG_INSPIRE_REFRESH});
    inspire = Id(22073);
    Varint(inspire, 0);
    Feed(inspire);
    EXPECT_EQ(Notes(), (std::vector<std::string>{N::GANG_INSPIRE_REFRESH, N::GANGLINGZHU_TIPS_HIDE,
                                                 N::GANG_CHALLENGEVIEW}));

    // The damage ranking comes before the guild ranking. Damage and role id are 64-bit, while the
    // guild rows use varints and end in a name.
    Bytes rank = Id(22075);
    Int16(rank, 1);
    Varint(rank, 1);
    Int64(rank, 7500);
    Int64(rank, kSelf);
    Int16(rank, 2);
    for (const auto& [r, progress, guild] :
         std::vector<std::array<std::int32_t, 3>>{{1, 2550, 101}, {2, 100, 7}}) {
        Varint(rank, r);
        Varint(rank, progress);
        Varint(rank, guild);
        Text(rank, "帮" + std::to_string(guild));
    }
    Feed(rank);
    EXPECT_EQ(Notes(), std::vector<std::string>{N::GANG_BOSS_RANK_UPDATE});
    ASSERT_EQ(lord().PlanrankList.size(), 2u);
    EXPECT_EQ(lord().PlanrankList[0].progress, 2550);
    EXPECT_EQ(lord().HarmrankList.at(0).damage, 7500);

    Feed(Box(0, 12));
    EXPECT_EQ(Notes(), std::vector<std::string>{N::GANG_BOXNUM_UPFATE}) << "monster 0 opens no panel";
    // Monster 0 above did not use up the one opening, so this message still gets the panel, and
    // the next one just updates the number of boxes.
    Feed(Box(5, 12));
    Feed(Box(5, 11));
    EXPECT_EQ(Notes(),
              (std::vector<std::string>{N::GANG_BOXNUM_UPFATE, N::GANG_CHALLENGEVIEW, N::GANG_BOXNUM_UPFATE}))
        << "only the first treasure message opens the fight panel";

    // The leading byte 1 means success. Of the fields after it, the notification's body carries
    // the first and the last, 245 and 2; the two zeros between them are not in it.
    Bytes result = Id(22076);
    result.push_back(1);
    Varint(result, 245);
    Varint(result, 0);
    Int64(result, 0);
    Varint(result, 2);
    Feed(result);
    ASSERT_EQ(NotesWithBodies().size(), 1u);
    const std::array<std::int32_t, 2> expected{245, 2};
    using Pair = std::array<std::int32_t, 2>;
    // any_cast demands the exact stored type and throws on any other. The alias also keeps the
    // comma of the array type out of the macro's argument list.
    EXPECT_EQ(std::any_cast<Pair>(NotesWithBodies()[0].Body()), expected);
    EXPECT_TRUE(lord().IsSuccess);
    EXPECT_TRUE(lord().isEnd);
    // NotesWithBodies() leaves the queue as it is, so it is emptied here.
    Notes();

    Bytes kill = Id(22079);
    Varint(kill, 1700000000);
    Feed(kill);
    EXPECT_EQ(lord().sec, 1700000000);
}

TEST_F(GangLingZhuTest, EachOpeningOfTheActivityStartsTheFightAfresh) {
    ClassCatalog catalog;
    RegisterGuildWarClasses(catalog);
    // A first fight, won, its panel opened once.
    lord().challengeGuildBossId = 2;
    // This uses up the panel's one opening, and the next two lines set the other flags to true, so
    // the checks below can tell a reset from a value that was never set.
    Feed(Box(5, 12));
    lord().bossResult(true, 200, 1);
    lord().isBeginChallenge = true;
    Notes();
    Bytes open = Id(17200);
    Varint(open, 5141);
    // The handler takes the body alone, so the two id bytes at the front are skipped.
    ByteArray opened = ByteArray::Create(std::vector<std::uint8_t>(open.begin() + 2, open.end()));
    Message::QOVActivityMessage::RecvActivityOpen(opened);
    EXPECT_FALSE(lord().IsSuccess);
    EXPECT_FALSE(lord().isEnd);
    EXPECT_FALSE(lord().isBeginChallenge);
    EXPECT_EQ(Notes(), std::vector<std::string>{N::GANGLINGZHU_OPEN})
        << "a target known: the tips open at once";
    Feed(Box(6, 12));
    EXPECT_EQ(Notes(), (std::vector<std::string>{N::GANG_BOXNUM_UPFATE, N::GANG_CHALLENGEVIEW}))
        << "the second fight opens its panel";

    // Without a target the opening waits for the next preview.
    lord().challengeGuildBossId = 0;
    // A new array is made from the same bytes, so the second call starts at the head of the body
    // whatever the first did with its own.
    opened = ByteArray::Create(std::vector<std::uint8_t>(open.begin() + 2, open.end()));
    Message::QOVActivityMessage::RecvActivityOpen(opened);
    // With target 0 the opening raises nothing and is remembered in isOPen. The preview below
    // brings target 3, raises the delayed opening after its own refresh, and clears the flag.
    EXPECT_TRUE(Notes().empty());
    EXPECT_TRUE(lord().isOPen);
    Feed(Preview(3, {1, 2, 3}));
    EXPECT_EQ(Notes(), (std::vector<std::string>{N::GANG_REFRESH_TRAGET, N::GANGLINGZHU_OPEN}));
    EXPECT_FALSE(lord().isOPen);
}

TEST(GangLingZhuTimeTest, TheThreeTextsAndTheAppearance) {
    struct Case {
        std::int64_t seconds;
        const char* duration;
        const char* detail;
        const char* clock;
    };
    // The duration text keeps zero seconds and the detail text drops them after whole minutes: 120
    // gives 2分0秒 and 2分. Below a minute both show seconds alone, so 0 still reads 0秒. The clock
    // pads both parts to two digits.
    const std::vector<Case> cases = {
        {75, "1分15秒", "1分15秒", "01:15"},  {45, "45秒", "45秒", "00:45"},
        {120, "2分0秒", "2分", "02:00"},      {60, "1分0秒", "1分", "01:00"},
        {0, "0秒", "0秒", "00:00"},           {600, "10分0秒", "10分", "10:00"},
        {599, "9分59秒", "9分59秒", "09:59"}, {725, "12分5秒", "12分5秒", "12:05"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GangLingZhuTime::DurationText(c.seconds), c.duration) << c.seconds;
        EXPECT_EQ(GangLingZhuTime::DetailDurationText(c.seconds), c.detail) << c.seconds;
        EXPECT_EQ(GangLingZhuTime::ClockText(c.seconds), c.clock) << c.seconds;
    }
    // A start at 20:55 shows the boss at 21:00:00; 20:58:30 is 90 s before it.
    const std::int64_t at =
        DateTime{.year = 2026, .month = 5, .day = 4, .hour = 20, .minute = 58, .second = 30}
            .MillisecondsSince1970();
    // Adding the five minutes to 20:55 carries into the next hour.
    EXPECT_EQ(GangLingZhuTime::SecondsToAppearance(20, 55, at), 90);
    // 100.5 s later it is 21:00:10.5, and the half second is dropped, giving -10 and not -11.
    EXPECT_EQ(GangLingZhuTime::SecondsToAppearance(20, 55, at + 100'500), -10) << "negative once it is out";
}

}  // namespace
