#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

// The realm's side of the imperial examination. A state request (10001 with -1) answers the
// stage's record and opens its window; an answer (10001 with 1 to 4) is judged against the desk's
// questions and answered with the next one; the retrial's kind (10002) assigns the examiner (the
// move message and the retrial's record); the final's start (10003) answers its record; a reward
// request (10004) answers the stage's reward so far. The answer that ends a stage is followed by
// the notice quiz's question (10000), the way the server posts one after an examination. Every
// request is kept in arrival order.
class ExamDesk : public Desk {
public:
    static constexpr std::int32_t kExaminer = 30002;
    static constexpr std::int32_t kExperiencePerRight = 100;
    static constexpr std::int32_t kScorePerRight = 10;

    struct Question {
        std::string text;
        std::array<std::string, 4> answers;
        std::int32_t right = 1;
    };

    ExamDesk();
    void AttachTo(GameServer& server);
    std::vector<Bytes> Requests() const;
    static const std::vector<Question>& Questions();
    // The notice quiz's question and its four answers, the first the right one.
    static const std::vector<std::string>& NoticeQuiz();

    // One stage's state as the client reads it (10001).
    struct Stage {
        std::int32_t type = 0;
        std::int32_t length = 0;
        std::int32_t rightNum = 0;
        std::int32_t score = 0;
        std::int32_t nowIndex = 1;
        std::int32_t npcId = 0;
        std::int64_t stageTime = 0;
        std::int32_t serverTime = 0;
        bool isEnd = false;
    };
    static Bytes State(const Stage& stage, std::int32_t lastAnswer, bool notify);
    static Bytes LastReward(std::int32_t stage, const std::string& rewards);
    static Bytes Move(std::int32_t npcIndex, std::int32_t npcType);

private:
    void OnPayload(GameServer& server, std::int32_t command, const Bytes& payload);
    static std::string Rewards(const Stage& stage);

    std::array<Stage, 3> stages_;
    std::vector<Bytes> requests_;
};

}  // namespace realm
