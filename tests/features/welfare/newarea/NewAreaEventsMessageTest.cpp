// The new-server event replies as the decoder hands them to the event model.

#include <sstream>
#include <stdexcept>

#include "base/text/LocalizationText.h"
#include "features/welfare/newarea/NewAreaDump.h"
#include "tests/features/welfare/newarea/NewAreaFixture.h"
#include "util/kit/KitLite.h"

namespace newarea_test {
namespace {

// These bytes do not go through the fixture's encoders. Numbers are groups of seven bits, lowest
// first, with the top bit set while more follow: 0xC0 0x84 0x3D is 64 + 4 * 128 + 61 * 16384 = 1
// 000 000, and 0xD8 0x04 is 88 + 4 * 128 = 600. A text starts with its two-byte length, low byte
// first.
TEST_F(NewAreaTest, EachRecordIsStoredAndAnnouncedThenTheSetAndTheEntryShows) {
    // One kind-1 record: row 3, start 1 000 000, end 1 003 600, Param0 600, Param3 "100|1",
    // Param4 "100|1,500|1", Param5 "x".
    Feed({0x5C, 0x44, 0x01, 0x00,                   // count 1
          0x03, 0x01,                               // Id 3, kind 1
          0xC0, 0x84, 0x3D, 0xD0, 0xA0, 0x3D,       // start, end
          0x00, 0xD8, 0x04, 0x00, 0x00,             // LastTime, Param0 600, Param1, Param2
          0x00, 0x00,                               // Params ""
          0x05, 0x00, '1',  '0',  '0',  '|',  '1',  // Param3
          0x0B, 0x00, '1',  '0',  '0',  '|',  '1', ',', '5', '0', '0', '|', '1', 0x01, 0x00, 'x'});
    // The comparison is on order too: the record's own notification comes first and the one for
    // the whole set closes the reply.
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{N::ONUPDATE_NEWAREAACTIVITY, N::ONUPDATE_NEWAREAACTIVITIES}));
    const NewAreaActivitySVO* record = events->GetActivityByActivityId(1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Id(), 3);
    // Row() returns a reference to the table's own row, so equal addresses mean the record points
    // at that row and not at a copy.
    EXPECT_EQ(record->GetPo(), &Row(3));
    EXPECT_EQ(record->StartTime, 1000000);
    EXPECT_EQ(record->EndTime(), 1003600);
    EXPECT_EQ(record->Param0, 600);
    EXPECT_EQ(record->Param3, "100|1");
    EXPECT_EQ(record->Param4, "100|1,500|1");
    EXPECT_EQ(record->Param5, "x");
    EXPECT_TRUE(events->isInRechargeActivity);
    EXPECT_TRUE(record->IsEnable());
    EXPECT_EQ(record->SecondsLeft(), 3600);
}

TEST_F(NewAreaTest, AnEmptyReplyHidesTheEntryKeepsTheRecordsAndSaysNothing) {
    Feed(Events({{3, 1}, {9, 9}}));
    // Empties the capture, so that the check below sees the empty reply alone.
    Heard();
    Feed({0x5C, 0x44, 0x00, 0x00});
    EXPECT_TRUE(Heard().empty());
    EXPECT_FALSE(events->isInRechargeActivity);
    EXPECT_TRUE(events->ContainActivityByActivityId(1));
    EXPECT_TRUE(events->ContainActivityByActivityId(9));
    Feed({0x5C, 0x44, 0xFF, 0xFF});  // a negative count holds none either
    EXPECT_FALSE(events->isInRechargeActivity);
    EXPECT_EQ(events->ActivityCount(), 2u);
}

TEST_F(NewAreaTest, ALaterReplyReplacesItsKindsAndLeavesTheOthers) {
    Feed(Events({{3, 1, kNow + 10}, {8, 8, kNow + 10, 1}, {9, 9}}));
    // The address is kept across the second reply. A record that was rebuilt with equal values
    // would be likely to fail the comparison below.
    const NewAreaActivitySVO* fund = events->GetActivityByActivityId(8);
    Feed(Events({{3, 1, kNow + 20, 600}, {9, 9, kNow + 20, 50}}));
    EXPECT_EQ(events->GetActivityByActivityId(8), fund) << "the kind-8 record stays as it was";
    EXPECT_EQ(events->GetActivityByActivityId(1)->Param0, 600);
    EXPECT_EQ(events->GetActivityByActivityId(9)->Param0, 50);
    EXPECT_EQ(events->GetActivityByActivityId(1)->SecondsLeft(), 20);
}

// Records are stored one at a time. Row 3 is stored and announced, row 77 fails its lookup, and
// row 8 is not reached. The notification for the set and the entry flag come after the last
// record, so the error skips both.
TEST_F(NewAreaTest, ARowTheTableLacksKeepsWhatCameBeforeAndStopsTheRest) {
    Feed(Events({{9, 9}}));
    Heard();
    // The first reply has set the flag. Clearing it by hand lets the last check tell "left alone"
    // from "set again".
    events->isInRechargeActivity = false;
    try {
        Feed(Events({{3, 1}, {77, 5}, {8, 8}}));
        FAIL() << "no config error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "config error");
    }
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::ONUPDATE_NEWAREAACTIVITY}));
    EXPECT_TRUE(events->ContainActivityByActivityId(1));
    EXPECT_FALSE(events->ContainActivityByActivityId(5));
    EXPECT_FALSE(events->ContainActivityByActivityId(8));
    EXPECT_FALSE(events->isInRechargeActivity) << "keeps its value";
}

// The cuts fall inside the count, inside the first record's start time and inside the last text's
// length. In the longest one the first record is complete and is still not stored, so the whole
// message has to be decoded before anything reaches the model.
TEST_F(NewAreaTest, AMessageCutShortChangesNothing) {
    Bytes whole = Events({{3, 1}, {9, 9}});
    for (const std::size_t cut : {std::size_t{3}, std::size_t{8}, whole.size() - 1}) {
        Bytes part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_THROW(Feed(part), std::runtime_error) << cut;
    }
    // A draw reply carries two one-byte values, and the second is absent here.
    EXPECT_THROW(Feed({0x5D, 0x44, 0x01}), std::runtime_error);
    // The first five bytes after the id are the number -1 and the next is 1, which leaves a
    // ranking with two of its five leading numbers.
    EXPECT_THROW(Feed({0x5F, 0x44, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x01}), std::runtime_error);
    EXPECT_EQ(events->ActivityCount(), 0u);
    EXPECT_FALSE(events->ContainRankDatas(1));
    EXPECT_TRUE(Heard().empty());
}

TEST_F(NewAreaTest, TheTimerRunsOnTheFrameClockAndAnEndedEventSaysSo) {
    // 90061 seconds are one day, one hour, one minute and one second, so each unit of the
    // formatted time is in use.
    Feed(Events({{3, 1, kNow + 90061}, {9, 9, kNow - 5}}));
    const NewAreaActivitySVO* recharge = events->GetActivityByActivityId(1);
    const NewAreaActivitySVO* ended = events->GetActivityByActivityId(9);
    EXPECT_FALSE(ended->IsEnable()) << "ended before it was decoded";
    EXPECT_EQ(ended->GetActivityLastTime("剩余："), LocalizationText::GetText("hdsjyg"));
    EXPECT_TRUE(recharge->IsEnable());
    EXPECT_EQ(recharge->GetActivityLastTime("剩余："), "剩余：" + KitLite::GetTimeFormatDHMS(90061, 15));
    // This lies past the recharge event's end. If the time left were worked out from the server
    // clock on each call, the check after the next frame would fail.
    GameApp::serverSecond = static_cast<double>(kNow + 100000);  // the server clock is read only at decoding
    clock_.Advance(90061);
    engine_.Step();
    EXPECT_TRUE(recharge->IsEnable()) << "exactly at its end";
    // The end second itself still counts as running: with 0 seconds left the event is enabled,
    // with -1 it is not.
    clock_.Advance(1);
    engine_.Step();
    EXPECT_FALSE(recharge->IsEnable());
    EXPECT_EQ(recharge->GetActivityLastTime("剩余："), LocalizationText::GetText("hdsjyg"));
    EXPECT_TRUE(events->ContainActivityByActivityId(1)) << "an ended record stays";
}

TEST_F(NewAreaTest, ADrawSetsTheUsedCountAndATakeTipsWithoutRedrawing) {
    Feed(Events({{12, 12}}));
    Heard();
    // The first byte, 2, replaces the record's Param0 and the second, 4, travels as the
    // notification's body.
    Feed({0x5D, 0x44, 0x02, 0x04});
    EXPECT_EQ(events->GetActivityByActivityId(12)->Param0, 2);
    // Reads the capture directly because the fixture's Heard() returns names without bodies and
    // clears the list, which is why it is called afterwards.
    ASSERT_EQ(capture->Heard().size(), 1u);
    EXPECT_EQ(capture->Heard()[0].Name(), N::ONRESPONSE_LUCKDRAW);
    EXPECT_EQ(std::any_cast<std::int32_t>(capture->Heard()[0].Body()), 4);
    Heard();

    Feed({0x5E, 0x44});
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::TAKEREWARD_NEWAREAACTIVITIE}));
    // Two tips after three replies show that 0x60 adds none: the first text belongs to 0x5E and
    // the second to 0x61.
    Feed({0x61, 0x44});
    Feed({0x60, 0x44});
    EXPECT_EQ(Tips(), (std::vector<std::string>{"领取成功！", "购买投资计划成功！"}));
    EXPECT_TRUE(Heard().empty()) << "the fund reply and the reward reply raise nothing";
}

TEST_F(NewAreaTest, ARankingKeepsTheOrderTheOwnRoleAndTheFirstPlacesLook) {
    Bytes message{0x5F, 0x44};
    // The leading numbers hold the first place's look and end with the day: -1 is read back as
    // Rank1ModelId, 4001 as Rank1DressId and 2 is the day. The two-byte entry count follows.
    for (const std::int32_t value : {-1, 2001, 3001, 4001, 2}) Put(message, Var(value));
    Put(message, {0x02, 0x00});
    // Role ids are eight bytes, low byte first, unlike the seven-bit groups above: 0x11 + 0x27 *
    // 256 = 10001.
    Put(message, {0x11, 0x27, 0, 0, 0, 0, 0, 0});  // 10001
    Put(message, Str("<b>萧峰</b>"));
    Put(message, {0x3C, 0x01});
    Put(message, Str("9999"));
    Put(message, {0x02});
    Put(message, {0x59, 0x1B, 0, 0, 0, 0, 0, 0});  // 7001, the own role
    Put(message, Str("少侠"));
    Put(message, {0x1E, 0x02});
    Put(message, Str("1200"));
    // An entry ends with its reward state. The own role's 0 is what GetSelfRankRewardState(2)
    // returns, while a day without the own role falls back to 2.
    Put(message, {0x00});
    Feed(message);

    const std::vector<Rank7SVO>* list = events->GetRankDatas(2);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].Name, "<b>萧峰</b>") << "kept as sent; the ranking escapes it";
    EXPECT_EQ((*list)[0].Rank, 1);
    EXPECT_FALSE((*list)[0].IsSelf);
    EXPECT_EQ((*list)[0].Level, 60);
    EXPECT_EQ((*list)[1].Rank, 2);
    EXPECT_TRUE((*list)[1].IsSelf);
    EXPECT_EQ((*list)[1].Day, 2);
    EXPECT_EQ((*list)[1].Value, "1200");
    EXPECT_EQ(events->GetRank1ByDay(2)->RoleId, 10001);
    EXPECT_EQ(events->GetSelfRankRewardState(2), 0);
    EXPECT_EQ(events->Rank1ModelId, -1);
    EXPECT_EQ(events->Rank1DressId, 4001);
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::OnUpdate7RankInfo}));

    // A day of nobody: an empty list, no first place, the own state 2.
    Feed({0x5F, 0x44, 0x01, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00});
    ASSERT_NE(events->GetRankDatas(3), nullptr);
    EXPECT_TRUE(events->GetRankDatas(3)->empty());
    EXPECT_EQ(events->GetRank1ByDay(3), nullptr);
    EXPECT_EQ(events->GetSelfRankRewardState(3), 2);
    EXPECT_EQ(events->GetSelfRankRewardState(5), 2) << "no list held";
    EXPECT_EQ(events->Rank1ModelId, 1);
}

TEST_F(NewAreaTest, ALogoutForgetsTheEventsAndKeepsTheRankings) {
    Feed(Events({{3, 1}}));
    // Day 1 with no entries and model 5. Even an empty ranking counts as held, so it can show what
    // the reset leaves in place.
    Feed({0x5F, 0x44, 0x05, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00});
    DataModelManager::ResetDataModel();
    EXPECT_EQ(events->ActivityCount(), 0u);
    EXPECT_FALSE(events->isInRechargeActivity);
    EXPECT_TRUE(events->ContainRankDatas(1));
    EXPECT_EQ(events->Rank1ModelId, 5);
}

TEST_F(NewAreaTest, TheDumpListsEachEventWithItsRowParam0AndTimeLeft) {
    std::ostringstream none;
    NewAreaDump::Write(none, events);
    EXPECT_EQ(none.str(), "new-server events: none shown, 0 held\n");
    // Kind 12 is sent first and listed second, as the dump goes by kind. An ended event is listed
    // with a negative time, and the heading still says running because it follows the entry flag
    // and not the records' end times.
    Feed(Events({{12, 12, kNow + 90, 2}, {3, 1, kNow - 5, 600}}));
    std::ostringstream out;
    NewAreaDump::Write(out, events);
    EXPECT_EQ(out.str(),
              "new-server events: running, 2 held\n"
              "  event kind=1 row=3 Param0=600 left=-5s\n"
              "  event kind=12 row=12 Param0=2 left=90s\n");
}

}  // namespace
}  // namespace newarea_test
