#pragma once

#include <cstdint>
#include <string>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// 10000: the world quiz question, its right answer first, then the three wrong ones.
struct QuizQuestionRecord {
#define QUIZ_QUESTION_FIELDS(FIELD)          \
    FIELD(std::string, question, wire::Text) \
    FIELD(std::string, right, wire::Text)    \
    FIELD(std::string, wrong1, wire::Text)   \
    FIELD(std::string, wrong2, wire::Text)   \
    FIELD(std::string, wrong3, wire::Text)
    WIRE_FIELDS(QuizQuestionRecord, QUIZ_QUESTION_FIELDS)
#undef QUIZ_QUESTION_FIELDS
};

// 10001: one stage of the examination.
struct ExamStateRecord {
#define EXAM_STATE_FIELDS(FIELD)                  \
    FIELD(std::int32_t, length, wire::Varint)     \
    FIELD(std::int32_t, rightNum, wire::Varint)   \
    FIELD(std::int32_t, score, wire::Varint)      \
    FIELD(std::int32_t, nowIndex, wire::Varint)   \
    FIELD(std::int32_t, npcId, wire::Varint)      \
    FIELD(std::int32_t, rate, wire::Varint)       \
    FIELD(std::int64_t, stageTime, wire::Int64)   \
    FIELD(std::int32_t, serverTime, wire::Varint) \
    FIELD(std::string, rewards, wire::Text)       \
    FIELD(std::int32_t, type, wire::Varint)       \
    FIELD(std::string, question, wire::Text)      \
    FIELD(std::string, answer1, wire::Text)       \
    FIELD(std::string, answer2, wire::Text)       \
    FIELD(std::string, answer3, wire::Text)       \
    FIELD(std::string, answer4, wire::Text)       \
    FIELD(std::int32_t, lastAnswer, wire::Varint) \
    FIELD(bool, isEnd, wire::Bool)                \
    FIELD(std::int32_t, rank, wire::Varint)       \
    FIELD(bool, notify, wire::Bool)
    WIRE_FIELDS(ExamStateRecord, EXAM_STATE_FIELDS)
#undef EXAM_STATE_FIELDS
};

// 10002: the examiner the retrial sends the player to.
struct ExamMoveRecord {
#define EXAM_MOVE_FIELDS(FIELD)                 \
    FIELD(std::int32_t, npcIndex, wire::Varint) \
    FIELD(std::int32_t, npcType, wire::Varint)
    WIRE_FIELDS(ExamMoveRecord, EXAM_MOVE_FIELDS)
#undef EXAM_MOVE_FIELDS
};

// 10004: the rewards of a stage's last question.
struct ExamLastRewardRecord {
#define EXAM_LAST_REWARD_FIELDS(FIELD)       \
    FIELD(std::int32_t, stage, wire::Varint) \
    FIELD(std::string, rewards, wire::Text)
    WIRE_FIELDS(ExamLastRewardRecord, EXAM_LAST_REWARD_FIELDS)
#undef EXAM_LAST_REWARD_FIELDS
};

// Decoder of the world quiz and the imperial examination.
class AnswerQuestMessage {
public:
    // How long after a 10002 the examination screens are told to close.
    static constexpr float kMoveCloseSeconds = 1.5f;

    static void RegisterDecoders(CommandManager& table);

    // 10000: handed with its arrival time to whoever keeps the HUD's notices (QuestSeams).
    static void startAnswerQuestion(ByteArray& msg);
    // 10001: the stage's record replaced, then the screens told.
    static void startAnswerExamQuestion(ByteArray& msg);
    // 10002: the examiner to walk to; the screens update, then close 1.5 s later.
    static void MoveToNPC(ByteArray& msg);
    // 10004: the stage's last experience.
    static void getLastReward(ByteArray& msg);

    static std::int32_t getexp(const std::string& rewards);
};

}  // namespace Message
