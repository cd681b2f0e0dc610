// The hundred-weapons raid's model: every server message in bytes and what it raises, the two
// requests on the wire, and the camp and waves the proxy keeps.

#include <any>

#include "realm/battle/HundredDesk.h"

#include "tests/features/battle/hundred/HundredFixture.h"

namespace {

// No mediator is registered, so the names heard come from the message handling alone and not from
// a window reacting to it. The lists are compared whole, so a changed order fails as much as a
// missing name.
TEST_F(HundredTest, EveryRaidMessageRaisesItsWindowsNotificationsInOrder) {
    struct Case {
        const char* what;
        Bytes message;
        std::vector<std::string> heard;
    };
    // The first two bytes are the little-endian id, 0xC1, 0x5D being 24001. The last byte of 24004
    // picks the window: 0 shows the ranking, 1 the final result, and 2 raises nothing. For the
    // final result and a wave's result the hides come before the show, so a window still open from
    // before is closed before the new one appears.
    const std::vector<Case> cases = {
        {"camp info with time left",
         {0xC1, 0x5D, 0x01, 0x1E, 0x0A, 0x14, 0x01, 0x03},
         {N::SHOW_ACTIVITY_HUNDRED_CAMPINFO}},
        {"camp info with no time left", {0xC1, 0x5D, 0x01, 0x00, 0x0A, 0x14, 0x01, 0x03}, {}},
        {"camp info with a negative time",
         {0xC1, 0x5D, 0x01, 0x7F, 0x0A, 0x14, 0x01, 0x03},
         {N::SHOW_ACTIVITY_HUNDRED_CAMPINFO}},
        {"a wave's result",
         {0xC2, 0x5D, 0x00, 0x01, 0x2A, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x03, 0x78, 0x00, 0x00, 0x01},
         {N::HIDE_ACTIVITY_HUNDRED_WAVEINFO, N::HIDE_ACTIVITY_HUNDRED_RESULTINFO,
          N::HIDE_ACTIVITY_HUNDRED_CAMPINFO_1, N::SHOW_ACTIVITY_HUNDRED_WAVEINFO}},
        {"the monsters",
         {0xC3, 0x5D, 0x3C, 0x01, 0x01, 0x03, 0x0A, 0x05, 0x0A},
         {N::SHOW_ACTIVITY_HUNDRED_MONSTERINFO}},
        {"the ranking asked for",
         {0xC4, 0x5D, 0x78, 0x01, 0x02, 0x00, 'a', 'b', 0x50, 0x5A, 0x00, 0x50, 0x00, 0x00, 0x00},
         {N::SHOW_ACTIVITY_HUNDRED_RANKINFO}},
        {"the final result",
         {0xC4, 0x5D, 0x78, 0x00, 0x5A, 0x00, 0x50, 0x00, 0x00, 0x01},
         {N::HIDE_ACTIVITY_HUNDRED_WAVEINFO, N::HIDE_ACTIVITY_HUNDRED_RESULTINFO,
          N::HIDE_ACTIVITY_HUNDRED_CAMPINFO_1, N::SHOW_ACTIVITY_HUNDRED_RESULTINFO}},
        {"a ranking of another kind", {0xC4, 0x5D, 0x78, 0x00, 0x5A, 0x00, 0x50, 0x00, 0x00, 0x02}, {}},
        {"the match",
         {0xC5, 0x5D, 0x01, 0x02, 0x02, 0x00, 'a', 'b', 0x00, 0x0B, 0x0C},
         {N::HIDE_ACTIVITY_HUNDRED_CAMPINFO_1, N::SHOW_ACTIVITY_HUNDRED_RAIDMATCH}},
        {"a bye", {0xC6, 0x5D}, {N::HIDE_ACTIVITY_HUNDRED_CAMPINFO_1, N::HIDE_ACTIVITY_HUNDRED_JOINCAMP}},
        {"the camp", {0xC7, 0x5D, 0x02}, {N::SHOW_ACTIVITY_HUNDRED_JOINCAMP}},
        {"leaving",
         {0xC8, 0x5D},
         {N::HIDE_ACTIVITY_HUNDRED_JOINCAMP, N::HIDE_ACTIVITY_HUNDRED_CAMPINFO_1,
          N::HIDE_ACTIVITY_HUNDRED_RAIDMATCH, N::HIDE_ACTIVITY_HUNDRED_RANKINFO,
          N::HIDE_ACTIVITY_HUNDRED_RESULTINFO, N::HIDE_ACTIVITY_HUNDRED_WAVEINFO,
          N::HIDE_ACTIVITY_HUNDRED_MONSTERINFO}},
    };
    for (const Case& c : cases) {
        capture->ClearHeard();
        Feed(c.message);
        EXPECT_EQ(Heard(), c.heard) << c.what;
    }
}

TEST_F(HundredTest, AShortMessageRaisesNothing) {
    // Each message stops in the middle of its layout. The ranking, for example, announces five
    // entries and ends after the first name's length of 2, before any of its letters.
    for (const Bytes& message :
         {Bytes{0xC1, 0x5D, 0x01, 0x1E}, Bytes{0xC2, 0x5D, 0x01}, Bytes{0xC3, 0x5D},
          Bytes{0xC4, 0x5D, 0x78, 0x05, 0x02, 0x00}, Bytes{0xC5, 0x5D, 0x02}, Bytes{0xC7, 0x5D}}) {
        capture->ClearHeard();
        // FeedMessage is called directly because the exception is what is expected; the Feed
        // helper would let it end the test.
        EXPECT_ANY_THROW(FeedMessage(table, message));
        EXPECT_TRUE(Heard().empty());
    }
    // The cut camp message was among those fed, so a zero here shows that nothing was stored
    // before the read failed.
    EXPECT_EQ(raid().camp, 0);
}

TEST_F(HundredTest, TheRecordsCarryTheFieldsInWireOrderAndTheTwoEntryForms) {
    Feed({0xC1, 0x5D, 0x01, 0x1E, 0x0A, 0x14, 0x01, 0x03});
    // The newest notification is last, so its body is this message's record. The cast throws
    // unless the body has exactly this type, which makes the type part of the check.
    const auto camp = std::any_cast<ActivityHundredCampInfoVO>(capture->Heard().back().Body());
    EXPECT_EQ((std::vector<int>{camp.camp, camp.leftTime, camp.shadowScore, camp.windyScore, camp.wave,
                                camp.allWave}),
              (std::vector<int>{1, 30, 10, 20, 1, 3}));
    // 0x2A is the own time, 42. The five bytes FF FF FF FF 0F are one varint with all 32 bits set,
    // which reads back as -1. The award follows a two-byte length of 8, the number of characters
    // in "105490|2".
    Feed({0xC2, 0x5D, 0x01, 0x02, 0x2A, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x03,
          0x78, 0x08, 0x00, '1',  '0',  '5',  '4',  '9',  '0',  '|',  '2',  0x01});
    const auto wave = std::any_cast<ActivityHundredWaveInfoVO>(capture->Heard().back().Body());
    EXPECT_EQ(wave.myTime, 42);
    EXPECT_EQ(wave.oppositeTime, -1);
    EXPECT_EQ(wave.award, "105490|2");
    EXPECT_EQ(wave.finish, 1);
    // A rank entry is name then score, a match entry clan then name.
    Feed({0xC4, 0x5D, 0x78, 0x01, 0x02, 0x00, 'a', 'b', 0x50, 0x5A, 0x00, 0x50, 0x00, 0x00, 0x00});
    // After the score 0x78 (120) come the count 1 and the entry "ab" with 0x50 (80). Then 0x5A
    // (90) is the other camp's score, with no entries, and 0x50 the player's own. The two zero
    // bytes after that are an empty award, and the last byte is the kind.
    const auto ranks = std::any_cast<ActivityHundredRankInfoVO>(capture->Heard().back().Body());
    EXPECT_EQ(ranks.shdowScore, 120);
    ASSERT_EQ(ranks.shadowScoreRankList.size(), 1u);
    EXPECT_EQ(ranks.shadowScoreRankList[0].name, "ab");
    EXPECT_EQ(ranks.shadowScoreRankList[0].score, 80);
    EXPECT_TRUE(ranks.windyScoreRankList.empty());
    EXPECT_EQ(ranks.windyScore, 90);
    EXPECT_EQ(ranks.myScore, 80);
    Feed({0xC5, 0x5D, 0x01, 0x02, 0x02, 0x00, 'a', 'b', 0x00, 0x0B, 0x0C});
    // Here the clan 2 stands before the name. Read in the ranking's order, the same bytes would
    // put the name's length in the wrong place. The last two bytes are the raid ids 11 and 12.
    const auto match = std::any_cast<ActivityHundredRaidMatchVO>(capture->Heard().back().Body());
    ASSERT_EQ(match.shawodMatchList.size(), 1u);
    EXPECT_EQ(match.shawodMatchList[0].clan, 2);
    EXPECT_EQ(match.shawodMatchList[0].name, "ab");
    EXPECT_TRUE(match.windyMatchList.empty());
    EXPECT_EQ(match.shadowRaidId, 11);
    EXPECT_EQ(match.windyRaidId, 12);
    Feed({0xC7, 0x5D, 0x02});
    // The body is a bare integer, not a record, so whoever raises this notification must pass
    // exactly std::int32_t for the cast to work.
    EXPECT_EQ(std::any_cast<std::int32_t>(capture->Heard().back().Body()), 2);
}

TEST_F(HundredTest, TheCampComesOnlyFrom24007AndOutlivesLeavingButNotTheReset) {
    // The message names camp 2, wave 2 of 5. The waves are kept and the camp is not, so the camp
    // must come from 24007.
    Feed({0xC1, 0x5D, 0x02, 0x1E, 0x0A, 0x14, 0x02, 0x05});
    EXPECT_EQ(raid().camp, 0) << "24001's camp is not stored";
    EXPECT_EQ(raid().wave, 2);
    EXPECT_EQ(raid().allWave, 5);
    Feed({0xC7, 0x5D, 0x01});
    Feed({0xC8, 0x5D});
    // Leaving closes the windows but keeps the camp, so a window opened afterwards can still tell
    // the player's side. Reset is what returns the camp and both wave counts to zero.
    EXPECT_EQ(raid().camp, 1);
    raid().Reset();
    EXPECT_EQ((std::vector<int>{raid().camp, raid().wave, raid().allWave}), (std::vector<int>{0, 0, 0}));
}

TEST_F(HundredTest, TheEndOfTheActivityAndAByeShowTheirDialogFirst) {
    // The zero in the time field is what brings up the dialog that the activity is over.
    Feed({0xC1, 0x5D, 0x01, 0x00, 0x0A, 0x14, 0x01, 0x03});
    std::vector<std::string> dialogs = Lines("message box:");
    ASSERT_EQ(dialogs.size(), 1u);
    // Only the beginning of the line is compared, so whatever follows the message text is left
    // open.
    EXPECT_EQ(dialogs[0].rfind("message box: 百器神诀: 活动结束！", 0), 0u) << dialogs[0];
    capture->ClearHeard();
    // The earlier Lines call emptied the list, so the single dialog counted next belongs to the
    // bye.
    Feed({0xC6, 0x5D});
    dialogs = Lines("message box:");
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].rfind("message box: 百器神诀: 本次战斗轮空，直接获胜！", 0), 0u) << dialogs[0];
    // A later camp shows the join camp window again.
    Feed({0xC7, 0x5D, 0x01});
    EXPECT_EQ(Heard().back(), N::SHOW_ACTIVITY_HUNDRED_JOINCAMP);
}

TEST_F(HundredTest, TheTwoRequestsOnTheWire) {
    ActivityHundredProxy::requestBaiqiMapEnter();
    ActivityHundredProxy::requestBaiqiRankInfo(1);
    // Entering is id 24000 with no body, so its length is 2. Asking for the ranking is 24004 with
    // the camp as a four-byte integer, which makes 6; the server's message with that same id has
    // another layout.
    EXPECT_EQ(Sent(), (std::vector<Bytes>{{0x00, 0x00, 0x00, 0x02, 0xC0, 0x5D},
                                          {0x00, 0x00, 0x00, 0x06, 0xC4, 0x5D, 0x01, 0x00, 0x00, 0x00}}));
}

// What the realm's raid desk writes, byte for byte, reads back into the windows' records.
TEST_F(HundredTest, TheRealmsRaidMessagesInBytes) {
    using D = realm::HundredDesk;
    EXPECT_EQ(D::RaidCamp(1), (Bytes{0xC7, 0x5D, 0x01}));
    EXPECT_EQ(D::CampInfo(1, 20, 0, 0, 0, 3), (Bytes{0xC1, 0x5D, 0x01, 0x14, 0x00, 0x00, 0x00, 0x03}));
    // The arguments are in wire order. The time -1 grows to five bytes while the small numbers
    // take one each, and the award "1|2" is preceded by its length, 3, in two bytes.
    EXPECT_EQ(D::WaveInfo(0, 1, 42, 1, -1, 3, 120, "1|2", 1),
              (Bytes{0xC2, 0x5D, 0x00, 0x01, 0x2A, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x03, 0x78, 0x03, 0x00,
                     '1', '|', '2', 0x01}));
    EXPECT_EQ(D::Monsters(60, 1, 1, 3, 10, 5, 10),
              (Bytes{0xC3, 0x5D, 0x3C, 0x01, 0x01, 0x03, 0x0A, 0x05, 0x0A}));
    // The final argument, 0, becomes the closing kind byte that asks for the ranking window. The
    // empty award still takes its two length bytes.
    EXPECT_EQ(
        D::Ranks(120, {{"ab", 80}}, 90, {}, 80, "", 0),
        (Bytes{0xC4, 0x5D, 0x78, 0x01, 0x02, 0x00, 'a', 'b', 0x50, 0x5A, 0x00, 0x50, 0x00, 0x00, 0x00}));
    // The caller gives name then clan, but the clan is written first, as the client's decoder
    // reads it.
    EXPECT_EQ(D::Match({{"ab", 2}}, {}, 11, 12),
              (Bytes{0xC5, 0x5D, 0x01, 0x02, 0x02, 0x00, 'a', 'b', 0x00, 0x0B, 0x0C}));
    EXPECT_EQ(D::Bye(), (Bytes{0xC6, 0x5D}));
    EXPECT_EQ(D::Leave(), (Bytes{0xC8, 0x5D}));
    // The demo's final result reaches the result window.
    Feed(D::DemoRanks(1));
    // The final result uses the same record type as the ranking; the notification's name, not the
    // type, tells them apart.
    const auto result = std::any_cast<ActivityHundredRankInfoVO>(capture->Heard().back().Body());
    EXPECT_EQ(result.shdowScore, 260);
    EXPECT_EQ(result.award, "105490|2");
}

}  // namespace
