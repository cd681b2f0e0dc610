// The realm's welfare desk: its messages as literal bytes, read back by the client's decoders, its
// options, and its answers over the loopback.

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/welfare/WelfareDesk.h"
#include "realm/welfare/WelfareOptions.h"
#include "tests/features/welfare/WelfareModelFixture.h"

namespace {

using realm::Bytes;
using realm::WelfareDesk;
using welfare_test::N;
using welfare_test::WelfareModelTest;

TEST(WelfareDeskBytesTest, TheDeskWritesEachMessageAsAgreed) {
    // The kind is a 32-bit 1, the text has a 16-bit length in front, and the weekday closes the
    // message as 32 bits, all low byte first.
    EXPECT_EQ(WelfareDesk::SignInState("1,3", 4),
              (Bytes{0x35, 0x43, 0x01, 0, 0, 0, 0x03, 0x00, '1', ',', '3', 0x04, 0, 0, 0}));
    // The same command id as the sign-in state; only the kind, 2 here, tells the two apart. 3600
    // is 0x0E10, written 10 0E.
    EXPECT_EQ(WelfareDesk::SevenDayState("1,2", 3600),
              (Bytes{0x35, 0x43, 0x02, 0, 0, 0, 0x03, 0x00, '1', ',', '2', 0x10, 0x0E, 0, 0}));
    EXPECT_EQ(WelfareDesk::LevelGifts("20"), (Bytes{0x34, 0x43, 0x02, 0x00, '2', '0'}));
    // 595 is 0x0253 and takes eight bytes; the list of taken indexes follows as a text.
    EXPECT_EQ(WelfareDesk::OnlineInfo(595, "0"),
              (Bytes{0x4A, 0x71, 0x01, 0x53, 0x02, 0, 0, 0, 0, 0, 0, 0x01, 0x00, '0'}));
    // With the bought flag at 0 the message ends there: neither the taken list nor today's flag is
    // written.
    EXPECT_EQ(WelfareDesk::FoundInfo(1, false, "", false), (Bytes{0x60, 0x3B, 0x01, 0x00}));
    // A bought kind 2 carries its taken list and then one more byte, today's flag.
    EXPECT_EQ(WelfareDesk::FoundInfo(2, true, "101", true),
              (Bytes{0x60, 0x3B, 0x02, 0x01, 0x03, 0x00, '1', '0', '1', 0x01}));
    EXPECT_EQ(WelfareDesk::FoundTake(101), (Bytes{0x61, 0x3B, 0x65}));
    // One entry after the count: id 9, temid 2, the time 16 in eight bytes, then the free and item
    // states.
    EXPECT_EQ(WelfareDesk::FindBackList({{9, 2, 16, 1, 0}}),
              (Bytes{0xA8, 0x61, 0x01, 0x09, 0x02, 0x10, 0, 0, 0, 0, 0, 0, 0, 0x01, 0x00}));
    EXPECT_EQ(WelfareDesk::FindBackTake(9, 1, 1), (Bytes{0xA9, 0x61, 0x09, 0x01, 0x01}));
    EXPECT_EQ(WelfareDesk::QuestionnaireGroup(5), (Bytes{0x90, 0x65, 0x05}));
    EXPECT_EQ(WelfareDesk::QuestionnaireDone(), (Bytes{0x91, 0x65}));
    const Bytes rewards = WelfareDesk::OnlineRewards();
    ASSERT_GE(rewards.size(), 4u);
    // A 16-bit count of 3 and the first threshold as a varint: 0x58 + 4 * 128 = 600.
    EXPECT_EQ((Bytes{rewards.begin(), rewards.begin() + 6}), (Bytes{0x4B, 0x71, 0x03, 0x00, 0xD8, 0x04}));
}

TEST_F(WelfareModelTest, WhatTheDeskTellsTheModelReads) {
    Feed(WelfareDesk::OnlineRewards());
    EXPECT_EQ(welfare->rewardInfo.size(), 3u);
    EXPECT_EQ(welfare->rewardInfo.at(1800), "200011|3");
    // With 595 seconds online and nothing taken, the model is heading for the first threshold, so
    // reached is 600 and not a threshold already passed.
    Feed(WelfareDesk::OnlineInfo(595, ""));
    EXPECT_EQ(welfare->IsShowOnLineAward, 1);
    EXPECT_EQ(welfare->reached, 600);
    Feed(WelfareDesk::FoundInfo(1, false, "", false));
    Feed(WelfareDesk::FoundInfo(2, false, "", false));
    // A later message replaces the unbought state set above; the text "1" marks fund box 1 as
    // taken.
    Feed(WelfareDesk::FoundInfo(1, true, "1", false));
    EXPECT_TRUE(welfare->getLevelFundVO(1)->isTaked);
    Feed(WelfareDesk::QuestionnaireGroup(5));
    EXPECT_EQ(welfare->GroupId, 5);
}

TEST(WelfareOptionsTest, EachOptionTakesItsValueOrSaysWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        // Whether a message is expected in the error text. Take returns true in both cases,
        // because the option is known even when its value is bad.
        bool error;
    } cases[] = {
        {{"--weekday", "4"}, false},
        {{"--weekday", "8"}, true},
        {{"--weekday"}, true},
        {{"--seven-day", "1,2:3600"}, false},
        {{"--seven-day", ":0"}, false},
        {{"--seven-day", "1,9:0"}, true},
        {{"--seven-day", "1,2"}, true},
        {{"--online-seconds", "595"}, false},
        {{"--online-seconds", "-1"}, true},
    };
    for (const Case& c : cases) {
        std::vector<char*> argv;
        // The pointers lead into the strings of the case, which outlive argv; the cast only meets
        // the argv signature.
        for (const std::string& arg : c.args) argv.push_back(const_cast<char*>(arg.c_str()));
        realm::WelfareOptions options;
        std::string error;
        int i = 0;
        EXPECT_TRUE(options.Take(i, static_cast<int>(argv.size()), argv.data(), error)) << c.args[0];
        EXPECT_EQ(!error.empty(), c.error) << c.args[0] << " " << error;
    }
    realm::WelfareOptions none;
    std::string error;
    char other[] = "--guild";
    char* argv[] = {other};
    int i = 0;
    // An option that is not one of these is refused by the return value, so another parser can try
    // it.
    EXPECT_FALSE(none.Take(i, 1, argv, error));
    EXPECT_FALSE(none.Script().entryTells);

    realm::WelfareOptions given;
    std::string a = "--seven-day", b = "1,2:3600";
    char* args[] = {a.data(), b.data()};
    i = 0;
    // The value splits at the colon into the days taken and the seconds left. Giving an option
    // also turns entryTells on, which is false by default.
    ASSERT_TRUE(given.Take(i, 2, args, error));
    EXPECT_EQ(given.Script().sevenDayTaken, "1,2");
    EXPECT_EQ(given.Script().sevenDaySeconds, 3600);
    EXPECT_TRUE(given.Script().entryTells);
}

TEST_F(WelfareModelTest, TheDeskAnswersTakesAndKeepsWhatWasTaken) {
    // Seven-day day 1 counts as taken from the start, so taking day 2 below is answered with
    // "1,2".
    WelfareDesk& desk = desks.Make<WelfareDesk>(WelfareDesk::Script{4, "1", 0, 1900, false});
    desk.AttachTo(server);
    // What the server sends, kept with the desks: the tap runs on the server's threads until it stops.
    struct Sent {
        std::mutex lock;
        std::vector<Bytes> frames;
    };
    // Held by the fixture's desks, which are destroyed after the server, so the tap's reference
    // stays valid while server threads may still call it.
    Sent& sent = desks.Make<Sent>();
    server.SetSendTap([&sent](const Bytes& bytes) {
        std::lock_guard guard(sent.lock);
        sent.frames.push_back(bytes);
    });
    Connect();
    // Sign Thursday, take seven-day day 2, gift 20, online reward 0, a fund box unbought.
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_CHECKIN_REWARD, Message::CheckinRewardRequest{1, 4}));
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_CHECKIN_REWARD, Message::CheckinRewardRequest{2, 2}));
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_LEVELGIFT_REWARD, Message::WelfareValueRequest{20}));
    welfare->RequestOnLineAward(0);
    // Tells only the model that the fund is bought. Without this the model's view and the desk's
    // would not differ, and the unanswered take could not be tested.
    welfare->responseFundInfos(true, std::vector<std::int32_t>{});
    welfare->requestTakeFund(1);
    // Waits until the last request has reached the server, so the desk has been asked about the
    // fund before the answers are counted.
    ASSERT_EQ(Requests({ProtocolIn::CMD_FOUND_AWARD_GET}, 1).size(), 1u);
    std::vector<Bytes> answers;
    // Each frame copies the list under the lock; the checks below then work on the copy and need
    // no lock.
    ASSERT_TRUE(FramesUntil([&] {
        std::lock_guard guard(sent.lock);
        answers = sent.frames;
        return answers.size() >= 4;
    }));
    // The fund was not bought on the desk's side: its take is not answered.
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0], realm::Frame(WelfareDesk::SignInState("4", 4)));
    // Taking a day sets the wait to 86400 seconds, one full day.
    EXPECT_EQ(answers[1], realm::Frame(WelfareDesk::SevenDayState("1,2", 86400)));
    EXPECT_EQ(answers[2], realm::Frame(WelfareDesk::LevelGifts("20")));
    // The seconds online go on with the clock; the taken index ends the message.
    EXPECT_EQ(realm::CommandIdOf(Bytes(answers[3].begin() + 4, answers[3].end())),
              ProtocolOut::CMD_ONLINE_AWARD_INFO);
    // Compares only the tail, a 16-bit length of 1 and the character 0, since the seconds before
    // it depend on the clock.
    EXPECT_EQ(Bytes(answers[3].end() - 3, answers[3].end()), (Bytes{0x01, 0x00, '0'}));

    // Buying the fund product yields one message: kind 1, bought, with no box taken yet. Product
    // 1001 yields none.
    EXPECT_EQ(desk.Delivered(WelfareDesk::kFundProduct),
              (std::vector<Bytes>{WelfareDesk::FoundInfo(1, true, "", false)}));
    EXPECT_TRUE(desk.Delivered(1001).empty());
    server.SetSendTap({});
}

}  // namespace
