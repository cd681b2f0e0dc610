// The corridor's wire: the requests as the realm's loopback server receives them, and each server
// message fed as literal bytes into the corridor's decoders.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CorridorFixture.h"
#include "features/dungeons/corridor/JingSuWinData.h"

namespace dungeons_test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends a text as the wire carries it: a two-byte length, low byte first, then the characters.
// The high byte is fixed at 0, so the text must stay below 256 bytes.
Bytes With(Bytes head, const std::string& text) {
    head.push_back(static_cast<std::uint8_t>(text.size()));
    head.push_back(0);
    head.insert(head.end(), text.begin(), text.end());
    return head;
}
// Adds the fields that follow a text, which With cannot do because it ends with the characters.
// The head is passed by value, so the caller's bytes stay as they were.
Bytes Then(Bytes head, const Bytes& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

class EndlessMessageTest : public CorridorTest {};

TEST_F(EndlessMessageTest, TheEntryAndTheClaimTravelAsBytesAndInts) {
    Connect();
    Vo().m_type = 1;
    Vo().m_buff1Num = 2;
    Vo().m_buff3Num = 1;
    // The counts go out in the order of the four counters, one byte each and zeros included: 2, 0,
    // 1, 0 after the mode.
    corridor->RequestChallenge();
    EXPECT_EQ(Requests(19502, 1), (std::vector<realm::Bytes>{{0, 0, 0, 7, 0x2E, 0x4C, 1, 2, 0, 1, 0}}));
    // The reward id travels as a four-byte integer, low byte first: 3001 = 0x0BB9 gives 0xB9,
    // 0x0B, 0, 0. With the two id bytes that makes the length 6.
    Vo().m_currentRewardId = 3001;
    corridor->RequestGetDailyReward();
    EXPECT_EQ(Requests(19509, 1), (std::vector<realm::Bytes>{{0, 0, 0, 6, 0x35, 0x4C, 0xB9, 0x0B, 0, 0}}));
    // These three requests have no body, so their length is 2, the id alone.
    EndlessCorridorProxy::RequestGuanKaCount();
    EndlessCorridorProxy::RequestExit();
    EndlessCorridorProxy::RequestOpenDailyReward();
    EXPECT_EQ(Requests(19501, 1), (std::vector<realm::Bytes>{{0, 0, 0, 2, 0x2D, 0x4C}}));
    EXPECT_EQ(Requests(19507, 1), (std::vector<realm::Bytes>{{0, 0, 0, 2, 0x33, 0x4C}}));
    EXPECT_EQ(Requests(19510, 1), (std::vector<realm::Bytes>{{0, 0, 0, 2, 0x36, 0x4C}}));
}

TEST_F(EndlessMessageTest, TheRecordOpensTheScreenOutsideTheCorridorScenesOnly) {
    // Stage 3, speed 2, 100 points, two offers, 500 experience, a stage record of 6.
    const Bytes message =
        Then(With({0x2D, 0x4C, 3, 0, 2, 0, 100, 0, 0, 0}, "3001|1,3002|2"), {0xF4, 1, 0, 0, 6, 0});
    struct Case {
        const char* what;
        std::optional<std::pair<std::int32_t, std::int32_t>> scene;
        bool opens;
    };
    const std::vector<Case> cases = {
        {"in the world", {{1001, 1}}, true},
        {"inside the corridor, a scene of type 2", {{207001, 2}}, false},
        {"before any scene", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The current scene is static and would carry over from the previous case. Without the
        // reset the last case would still be inside the corridor.
        SceneController::curScenePo.reset();
        if (c.scene) InScene(c.scene->first, c.scene->second);
        // A blank record for each case, so the values checked below can only come from this
        // message.
        Vo() = EndlessRorridorVO{};
        Feed(message);
        // Only the opening depends on the scene. The record is stored in all three cases,
        // including the one with no scene at all.
        EXPECT_EQ(Heard(), c.opens ? std::vector<std::string>{N::UI_ENDLESS_CORRIDOR_OPEN}
                                   : std::vector<std::string>{});
        // Stage, speed and stage record take two bytes each, points and experience four, all low
        // byte first: 0xF4, 1, 0, 0 is 244 + 256 = 500.
        EXPECT_EQ(Vo().m_chuangGuanNum, 3);
        EXPECT_EQ(Vo().m_jingSuNum, 2);
        EXPECT_EQ(Vo().m_jiFen, 100);
        EXPECT_EQ(Vo().m_randomReward, "3001|1,3002|2");
        EXPECT_EQ(Vo().m_exp, 500);
        EXPECT_EQ(Vo().m_MaxBraveCount, 6);
    }
}

TEST_F(EndlessMessageTest, AFloorEntryClosesTheScreensInOrderEvenWithNoneOpen) {
    // 19505: a skipped byte, stage 4, floor 2, progress 30 of 120.
    Feed({0x31, 0x4C, 9, 4, 2, 30, 0, 120, 0});
    // The vector is compared in order: the three closes must come before the countdown bar opens,
    // and they are posted though this test opened no screen.
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UI_SELECT_BLESSING_CLOSE, N::UI_ENDLESS_CORRIDOR_CLOSE,
                                                 N::UI_ENDLESS_CORRIDOR_WIN_CLOSE, N::UI_TIMECOUNT_OPEN}));
    // The leading 9 must be read and dropped. If it were taken as the stage, the stage would be 9
    // and the floor 4.
    EXPECT_EQ(Vo().m_guanKaNum, 4);
    EXPECT_EQ(Vo().m_layerNum, 2);
    EXPECT_EQ(Vo().m_currentProgress, 30);
    EXPECT_EQ(Vo().m_totalProgress, 120);
    // 19506: the progress moves on.
    Feed({0x32, 0x4C, 75, 0});
    // A progress message only updates the bar. Nothing is closed or opened again.
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UI_TIMECOUNT_UPDATE}));
    EXPECT_EQ(Vo().m_currentProgress, 75);
}

TEST_F(EndlessMessageTest, EveryRefusalIsItsTipAndOtherCodesSayNothing) {
    struct Case {
        Bytes message;
        std::vector<std::string> tips;
    };
    // The third byte is the answer code, and its meaning depends on the message: 2 is a level too
    // low for 0x2E but no further floor for 0x2F. The last message has no code and gives its tip
    // regardless. Code 1 of 0x34, 0x35 and 0x36 is left to the next test, because it changes the
    // points or opens and closes screens.
    const std::vector<Case> cases = {
        {{0x2E, 0x4C, 1}, {}},
        {{0x2E, 0x4C, 2}, {"等级不足"}},
        {{0x2E, 0x4C, 3}, {"参数错误"}},
        {{0x2E, 0x4C, 4}, {"积分不够购买祝福"}},
        {{0x2E, 0x4C, 5}, {"闯关关卡已达最高"}},
        {{0x2E, 0x4C, 6}, {"竞速关卡已达最高"}},
        {{0x2E, 0x4C, 7}, {}},
        {{0x2F, 0x4C, 2}, {"没有下一层"}},
        {{0x2F, 0x4C, 1}, {}},
        {{0x30, 0x4C, 2}, {"没有上一层"}},
        {{0x34, 0x4C, 2}, {"积分不足"}},
        {{0x34, 0x4C, 3}, {}},
        {{0x35, 0x4C, 2}, {"积分不足"}},
        {{0x35, 0x4C, 3}, {"今天已领取过"}},
        {{0x35, 0x4C, 4}, {"参数错误"}},
        {{0x36, 0x4C, 2}, {"今日已领过"}},
        {{0x36, 0x4C, 5}, {"还没有通关过闯关模式"}},
        {{0x36, 0x4C, 3}, {}},
        {{0x3A, 0x4C}, {"3秒后通往下一层"}},
    };
    // Values other than the defaults, so that a refusal that wrote to the model would be noticed
    // at the end.
    Vo().m_jiFen = 80;
    Vo().m_randomReward = "3001|1,3002|2";
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.message));
        // Tips outlive a case, and each case compares the whole list.
        PopTips::ResetForTests();
        // Only the code is read: an answer without more bytes decodes.
        Feed(c.message);
        EXPECT_EQ(Tips(), c.tips);
        EXPECT_EQ(Heard(), std::vector<std::string>{});
    }
    EXPECT_EQ(Vo().m_jiFen, 80) << "no refusal touches the model";
    EXPECT_EQ(Vo().m_randomReward, "3001|1,3002|2");
}

TEST_F(EndlessMessageTest, AnExchangeReplacesOffersAndPointsAndAClaimOnlyThePoints) {
    Vo().m_jiFen = 80;
    Vo().m_randomReward = "3001|1,3002|2";
    // A successful exchange carries the new offers as a text and then the points left in four
    // bytes.
    Feed(Then(With({0x34, 0x4C, 1}, "3002|5,3001|9"), {50, 0, 0, 0}));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"换奖励成功"}));
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UI_DAILY_REWARD_UPDATE}));
    EXPECT_EQ(Vo().m_jiFen, 50);
    EXPECT_EQ(Vo().m_randomReward, "3002|5,3001|9");
    PopTips::ResetForTests();
    // The claim's answer has a text in the same place. It must be read past to reach the points,
    // but it must not land in the offers, which is why it is a word that could not be one.
    Feed(Then(With({0x35, 0x4C, 1}, "anything"), {20, 0, 0, 0}));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"领取成功"}));
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UI_DAILY_REWARD_UPDATE,
                                                 N::UI_ENDLESS_CORRIDOR_DAILY_REWARD_CLOSE}))
        << "the refill comes before the close";
    EXPECT_EQ(Vo().m_jiFen, 20);
    EXPECT_EQ(Vo().m_randomReward, "3002|5,3001|9");
    // Code 1 of 19510 opens the daily reward screen and needs no further bytes.
    Feed({0x36, 0x4C, 1});
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::UI_DAILY_REWARD_OPEN}));
}

TEST_F(EndlessMessageTest, TheRunsEndsCarryTheirResultAndOnlyASpeedWinItsBestAndPlace) {
    struct Case {
        Bytes message;
        const char* heard;
        JingSuWinData body;
    };
    // The time takes two bytes, low byte first: 0x58, 2 is 88 + 512 = 600 and 0x2C, 1 is 44 + 256
    // = 300. Both failures end after the time, so their best and place stay 0. Only the speed win
    // has two more bytes for them.
    const std::vector<Case> cases = {
        {{0x37, 0x4C, 7, 0x41, 0, 5, 3}, N::UI_ENDLESS_CORRIDOR_JINGSU_WIN_OPEN, {7, 65, 5, 3}},
        {{0x38, 0x4C, 7, 0x58, 2}, N::UI_ENDLESS_CORRIDOR_JINGSU_FAIL_OPEN, {7, 600, 0, 0}},
        {{0x39, 0x4C, 4, 0x2C, 1}, N::UI_ENDLESS_CORRIDOR_CHUANGGUAN_FAIL_OPEN, {4, 300, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heard);
        Feed(c.message);
        const JingSuWinData* body = LastBody<JingSuWinData>(c.heard);
        // Stops the test when the notification came without such a body, before the pointer is
        // used.
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->curLevel, c.body.curLevel);
        EXPECT_EQ(body->time, c.body.time);
        EXPECT_EQ(body->best, c.body.best);
        EXPECT_EQ(body->rank, c.body.rank);
        EXPECT_EQ(Heard(), (std::vector<std::string>{c.heard}));
    }
    Feed({0x3B, 0x4C});
    EXPECT_EQ(Heard(), (std::vector<std::string>{N::OPEN_BOSS_COMING}));
}

TEST_F(EndlessMessageTest, TheDungeonEntryGivesTheCorridorItsClockInWholeSeconds) {
    // 20100: dungeon 9012, 300500 ms left, state 2 (the state alone still sets the clock).
    Feed({0x84, 0x4E, 0xB4, 0x46, 0xD4, 0xAB, 0x12, 0x02});
    // 300500 ms is 300.5 s, and the half second is cut off. The whole time checked next is not a
    // field of the message.
    EXPECT_EQ(Vo().m_remainTime, 300);
    EXPECT_EQ(Vo().m_totalTime, 600);
}

TEST_F(EndlessMessageTest, ALogoutKeepsTheRecordAndEmptyingForgetsOnlyTheBlessings) {
    Vo().m_chuangGuanNum = 5;
    Vo().m_jiFen = 70;
    Vo().m_buff1Num = 1;
    Vo().m_buff2Num = 2;
    Vo().m_buff3Num = 3;
    Vo().m_buff4Num = 4;
    // Reset leaves the blessing counts alone too. Only EmptyBuff clears them, and it keeps points
    // and record.
    corridor->Reset();
    EXPECT_EQ(Vo().m_chuangGuanNum, 5);
    EXPECT_EQ(Vo().m_buff4Num, 4);
    corridor->EmptyBuff();
    EXPECT_EQ(Vo().m_buff1Num + Vo().m_buff2Num + Vo().m_buff3Num + Vo().m_buff4Num, 0);
    EXPECT_EQ(Vo().m_jiFen, 70);
    // Counters are numbered from 1 to 4, and a number outside that gives null. A valid one gives
    // the address of the model's own field, so writing through it changes the record.
    EXPECT_EQ(corridor->BuffCounter(0), nullptr);
    EXPECT_EQ(corridor->BuffCounter(5), nullptr);
    EXPECT_EQ(corridor->BuffCounter(3), &Vo().m_buff3Num);
}

}  // namespace
}  // namespace dungeons_test
