// The quiz and examination messages from their bytes: the question reaches the HUD's notices with
// its time, each examination stage keeps its record with the experience of its rewards, the
// examiner's move closes the screens 1.5 s later, and the last reward of a stage sets its last
// experience.

#include <gtest/gtest.h>

#include <algorithm>

#include "QuizFixture.h"
#include "features/quests/AnswerQuestMessage.h"

namespace quiz_test {
namespace {

using Message::AnswerQuestMessage;
using QuizMessagesTest = QuizTest;

// A 10001 of the retrial: 10 questions, 3 right, score 120, question 4, examiner 30002, rate 0,
// stage time 1700000000, shown time 90, rewards "100001|500,100014|100,100003|20", stage 1,
// question "Q?", answers a to d, no previous answer (-1), not ended, no rank (-1), notify.
const std::vector<std::uint8_t> kRetrial = {
    0x0A, 0x03, 0x78, 0x04, 0xB2, 0xEA, 0x01, 0x00,                              //
    0x00, 0xF1, 0x53, 0x65, 0x00, 0x00, 0x00, 0x00,                              // stage time
    0x5A,                                                                        // shown time
    0x1F, 0x00, '1',  '0',  '0',  '0',  '0',  '1',  '|',  '5',  '0',  '0', ',',  //
    '1',  '0',  '0',  '0',  '1',  '4',  '|',  '1',  '0',  '0',  ',',             //
    '1',  '0',  '0',  '0',  '0',  '3',  '|',  '2',  '0',                         // rewards
    0x01, 0x02, 0x00, 'Q',  '?',                                                 //
    0x01, 0x00, 'a',  0x01, 0x00, 'b',  0x01, 0x00, 'c',  0x01, 0x00, 'd',       //
    0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x01};

ByteArray ExamState(std::int32_t type, std::int32_t nowIndex, std::int32_t lastAnswer, bool notify,
                    const std::string& rewards = "") {
    Message::ExamStateRecord record;
    record.type = type;
    record.nowIndex = nowIndex;
    record.lastAnswer = lastAnswer;
    record.notify = notify;
    record.rewards = rewards;
    ByteArray out;
    record.Write(out);
    return ByteArray(out.ToArray());
}

TEST_F(QuizMessagesTest, TheQuestionReachesTheNoticesWithItsArrivalTime) {
    Frame(12.5);
    ByteArray msg = Bytes({0x02, 0x00, 'Q', '1', 0x01, 0x00, 'R', 0x01, 0x00, 'x',  //
                           0x01, 0x00, 'y', 0x03, 0x00, 0xE5, 0x9B, 0x9B});
    AnswerQuestMessage::startAnswerQuestion(msg);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].texts, (std::array<std::string, 5>{"Q1", "R", "x", "y", "四"}));
    EXPECT_DOUBLE_EQ(questions[0].at, Now());

    // A count beyond the bytes left reads what is there; a missing string is a wire error.
    ByteArray cut =
        Bytes({0x02, 0x00, 'Q', '1', 0x01, 0x00, 'R', 0x01, 0x00, 'x', 0x01, 0x00, 'y', 0x09, 0x00, 'z'});
    AnswerQuestMessage::startAnswerQuestion(cut);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[1].texts[4], "z");
    ByteArray shorter = Bytes({0x02, 0x00, 'Q', '1'});
    EXPECT_THROW(AnswerQuestMessage::startAnswerQuestion(shorter), std::exception);
    EXPECT_EQ(questions.size(), 2u);
}

TEST_F(QuizMessagesTest, ARetrialRecordIsStoredWithTheExperienceAndGoldOfItsRewards) {
    ByteArray msg = Bytes(kRetrial);
    AnswerQuestMessage::startAnswerExamQuestion(msg);
    EXPECT_EQ(msg.BytesLeft(), 0u);
    const ExaminationVo& retrial = Exam().retrialData;
    EXPECT_EQ(retrial.length, 10);
    EXPECT_EQ(retrial.rightNum, 3);
    EXPECT_EQ(retrial.score, 120);
    EXPECT_EQ(retrial.nowIndex, 4);
    EXPECT_EQ(retrial.npcId, 30002);
    EXPECT_EQ(retrial.stageTime, 1700000000);
    EXPECT_EQ(retrial.serverTime, 90);
    EXPECT_EQ(retrial.type, 1);
    EXPECT_EQ(retrial.question, "Q?");
    EXPECT_EQ(retrial.answers, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(retrial.lastAnswer, -1);
    EXPECT_FALSE(retrial.isEnd);
    EXPECT_EQ(retrial.rank, -1);
    // (500 + 100) * 150 / 100; the 20 of item 100003 is gold.
    EXPECT_EQ(retrial.exp, 900);
    EXPECT_EQ(retrial.gold, 20);
    EXPECT_EQ(Exam().rightAnswer, -1);
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{N::IMPERAIL_EXAM_UPDATE_MAIN, N::IMPERAIL_EXAMINATION_START}));
    EXPECT_EQ(std::any_cast<std::int32_t>(facade->heard[1].body), 1);
    // The other stages keep their fresh records.
    EXPECT_EQ(Exam().data.nowIndex, 1);
    EXPECT_EQ(Exam().finalData.rank, -1);
}

TEST_F(QuizMessagesTest, EachStageHasItsRecordAndTheNotifyFlagChoosesStartOrUpdate) {
    const struct {
        std::int32_t type;
        std::int32_t lastAnswer;
        bool notify;
        std::vector<std::string> heard;
    } cases[] = {
        {0, -1, true, {N::IMPERAIL_EXAMINATION_START}},
        {0, 2, true, {N::IMPERAIL_EXAMINATION_UPDATE}},
        {1, 3, false, {N::IMPERAIL_EXAM_UPDATE_MAIN}},
        {2, 4, true, {N::IMPERAIL_EXAMINATION_UPDATE}},
        {2, 1, false, {}},
        {3, 2, true, {N::IMPERAIL_EXAMINATION_UPDATE}},
    };
    for (const auto& c : cases) {
        facade->heard.clear();
        Exam().Reset();
        ByteArray msg = ExamState(c.type, 5, c.lastAnswer, c.notify);
        AnswerQuestMessage::startAnswerExamQuestion(msg);
        EXPECT_EQ(Heard(), c.heard) << c.type << " " << c.lastAnswer;
        EXPECT_EQ(Exam().rightAnswer, c.lastAnswer);
        for (std::int32_t stage = 0; stage < 3; ++stage)
            EXPECT_EQ(Exam().StageRecord(stage)->nowIndex, stage == c.type ? 5 : 1) << c.type << " " << stage;
    }
}

TEST_F(QuizMessagesTest, TheExperienceOfTheQuestionJustLeftStaysAsTheLastExperience) {
    const struct {
        std::int32_t nowIndex;
        const char* rewards;
        std::int32_t exp;
        std::int32_t lastExp;
    } steps[] = {
        {1, "100001|100", 150, 0},
        {1, "100001|200", 300, 0},    // the same question: the last experience is kept
        {2, "100014|20", 30, 300},    // the next: the experience of the one just left
        {2, "", 0, 300},              // the same again: kept
        {3, "9|9,x|y,100001", 0, 0},  // nothing well-formed counts
    };
    for (const auto& s : steps) {
        ByteArray msg = ExamState(0, s.nowIndex, 1, false, s.rewards);
        AnswerQuestMessage::startAnswerExamQuestion(msg);
        EXPECT_EQ(Exam().data.exp, s.exp) << s.rewards;
        EXPECT_EQ(Exam().data.lastExp, s.lastExp) << s.rewards;
    }
}

TEST_F(QuizMessagesTest, RewardExperienceScalesByTheLevelRowAndHoldsHugeAmounts) {
    const struct {
        std::int32_t level;
        const char* rewards;
        std::int32_t exp;
    } cases[] = {
        {30, "100001|500,100014|100,100003|20", 900},
        {30, "100001|1", 1},  // 1.5, fraction dropped
        {30, "", 0},
        {31, "100001|500", 0},  // the row's parameter is 0
        {99, "100001|500", 0},  // no level row
        {30, "100001|2147483647,100001|2147483647,100014|2147483647", 2147483647},
    };
    for (const auto& c : cases) {
        RoleInfoProxy::Current()->roleBaseInfo().level = c.level;
        EXPECT_EQ(AnswerQuestMessage::getexp(c.rewards), c.exp) << c.level << " " << c.rewards;
    }
}

TEST_F(QuizMessagesTest, TheExaminersMoveUpdatesAtOnceAndClosesOneAndAHalfSecondsLater) {
    ByteArray msg = Bytes({0x07, 0x02});
    AnswerQuestMessage::MoveToNPC(msg);
    EXPECT_EQ(Exam().NPC_MOVE_NPC_INDEX, 7);
    EXPECT_EQ(Exam().NPC_TYPE, 2);
    ASSERT_EQ(Heard(), (std::vector<std::string>{N::IMPERAIL_EXAMINATION_UPDATE}));
    EXPECT_EQ(std::any_cast<std::int32_t>(facade->heard[0].body), 1);
    // A second move restarts the delay and still closes once.
    Steps(1.0);
    ByteArray again = Bytes({0x08, 0x01});
    AnswerQuestMessage::MoveToNPC(again);
    const auto closes = [this] {
        const std::vector<std::string> heard = Heard();
        return std::count(heard.begin(), heard.end(), std::string(N::IMPERAIL_EXAMINATION_CLOSE));
    };
    Steps(1.4);
    EXPECT_EQ(closes(), 0);
    Steps(0.3);
    EXPECT_EQ(closes(), 1);
}

TEST_F(QuizMessagesTest, TheLastRewardSetsItsStagesLastExperienceAndAStageThreeChangesNothing) {
    const struct {
        std::vector<std::uint8_t> bytes;
        std::int32_t first, retrial, final;
    } cases[] = {
        {{0x00, 0x0A, 0x00, '1', '0', '0', '0', '1', '4', '|', '1', '0', '0'}, 150, 0, 0},
        {{0x02, 0x0A, 0x00, '1', '0', '0', '0', '0', '1', '|', '2', '0', '0'}, 0, 0, 300},
        {{0x03, 0x0A, 0x00, '1', '0', '0', '0', '0', '1', '|', '2', '0', '0'}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Exam().Reset();
        ByteArray msg = Bytes(c.bytes);
        AnswerQuestMessage::getLastReward(msg);
        EXPECT_EQ(Exam().data.lastExp, c.first);
        EXPECT_EQ(Exam().retrialData.lastExp, c.retrial);
        EXPECT_EQ(Exam().finalData.lastExp, c.final);
    }
}

}  // namespace
}  // namespace quiz_test
