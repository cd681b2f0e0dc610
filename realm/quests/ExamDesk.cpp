/*
 * Runs three examination stages, changing a stage on a client's request and sending its record
 * back. OnPayload stores the payload, reads two integers behind the command id, branches on the
 * command and collects the answers under the mutex, then sends them once it is released. State,
 * LastReward and Move only lay out messages and touch no member. The retrial and the final judge
 * answers only after their own opening request has given them a length.
 */
#include "realm/quests/ExamDesk.h"

#include <optional>

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/chat/ChatDesk.h"
#include "realm/net/GameServer.h"

namespace realm {

const std::vector<ExamDesk::Question>& ExamDesk::Questions() {
    // The right answer counts from 1, like the numbers the client sends: 4 for the seasons means
    // the fourth entry.
    static const std::vector<Question> questions{
        {"“床前明月光”的下一句是？", {"疑是地上霜", "举头望明月", "低头思故乡", "春眠不觉晓"}, 1},
        {"一年有几个季节？", {"二", "三", "五", "四"}, 4},
        {"围棋的棋子有几种颜色？", {"一", "二", "三", "四"}, 2},
    };
    return questions;
}

const std::vector<std::string>& ExamDesk::NoticeQuiz() {
    static const std::vector<std::string> quiz{"殿试头名称作什么？", "状元", "榜眼", "探花", "会元"};
    return quiz;
}

ExamDesk::ExamDesk() {
    for (std::int32_t type = 0; type < 3; ++type) stages_[static_cast<std::size_t>(type)].type = type;
    // The preliminary's questions are set for everyone; the retrial's come with a chosen kind and
    // the final's with its start.
    stages_[0].length = static_cast<std::int32_t>(Questions().size());
}

void ExamDesk::AttachTo(GameServer& server) {
    server.On(
        {ProtocolIn::CMD_ANSWER_MSG_EXAM, ProtocolIn::CMD_ANSWER_CHOOSE_EXAM,
         ProtocolIn::CMD_ANSWER_START_FINAL, ProtocolIn::CMD_ANSWER_REQLASTREWARD},
        [this](GameServer& from, std::int32_t id, const Bytes& payload) { OnPayload(from, id, payload); });
}

std::vector<Bytes> ExamDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::string ExamDesk::Rewards(const Stage& stage) {
    // Without a right answer the text is empty instead of naming an amount of 0; two right answers
    // give "100001|200".
    if (stage.rightNum == 0) return {};
    return "100001|" + std::to_string(stage.rightNum * kExperiencePerRight);
}

Bytes ExamDesk::State(const Stage& stage, std::int32_t lastAnswer, bool notify) {
    const std::vector<Question>& questions = Questions();
    const Question* shown = nullptr;
    if (stage.length > 0 && !stage.isEnd)
        shown = &questions[static_cast<std::size_t>(stage.nowIndex - 1) % questions.size()];
    Bytes body = Concat(
        {Varint(static_cast<std::uint32_t>(stage.length)), Varint(static_cast<std::uint32_t>(stage.rightNum)),
         Varint(static_cast<std::uint32_t>(stage.score)), Varint(static_cast<std::uint32_t>(stage.nowIndex)),
         Varint(static_cast<std::uint32_t>(stage.npcId)), Varint(0), Int64LE(stage.stageTime),
         Varint(static_cast<std::uint32_t>(stage.serverTime)), Text(Rewards(stage)),
         Varint(static_cast<std::uint32_t>(stage.type)), Text(shown ? shown->text : std::string())});
    // All four answers are written even when no question is shown, as empty texts, so that the
    // fields after them keep their place.
    for (std::size_t i = 0; i < 4; ++i) {
        const Bytes answer = Text(shown ? shown->answers[i] : std::string());
        body.insert(body.end(), answer.begin(), answer.end());
    }
    const Bytes tail =
        Concat({Varint(static_cast<std::uint32_t>(lastAnswer)), Bytes{static_cast<std::uint8_t>(stage.isEnd)},
                Varint(static_cast<std::uint32_t>(-1)), Bytes{static_cast<std::uint8_t>(notify)}});
    body.insert(body.end(), tail.begin(), tail.end());
    return Payload(ProtocolOut::CMD_ANSWER_EXAM, body);
}

Bytes ExamDesk::LastReward(std::int32_t stage, const std::string& rewards) {
    return Payload(ProtocolOut::CMD_ANSWER_LASTREWARD,
                   Concat({Varint(static_cast<std::uint32_t>(stage)), Text(rewards)}));
}

Bytes ExamDesk::Move(std::int32_t npcIndex, std::int32_t npcType) {
    return Payload(
        ProtocolOut::CMD_ANSWER_MOVE_TO_NPC,
        Concat({Varint(static_cast<std::uint32_t>(npcIndex)), Varint(static_cast<std::uint32_t>(npcType))}));
}

void ExamDesk::OnPayload(GameServer& server, std::int32_t command, const Bytes& payload) {
    // Stage times run on the clock the heartbeats tell, so that the client's running time agrees.
    const std::int64_t now = server.ServerTimeMs() / 1000;
    std::vector<Bytes> answers;
    {
        std::lock_guard lock(mutex_);
        // Stored before any check, so Requests also holds payloads that get no answer.
        requests_.push_back(payload);
        const std::optional<std::int32_t> first = Int32At(payload, 2);
        const std::optional<std::int32_t> second = Int32At(payload, 6);
        // Gives null for a missing type or one outside 0 to 2, which keeps the array access in
        // range.
        const auto stageOf = [this](std::optional<std::int32_t> type) -> Stage* {
            if (!type || *type < 0 || *type > 2) return nullptr;
            return &stages_[static_cast<std::size_t>(*type)];
        };
        if (command == ProtocolIn::CMD_ANSWER_REQLASTREWARD) {
            if (Stage* stage = stageOf(first)) answers.push_back(LastReward(stage->type, Rewards(*stage)));
        } else if (command == ProtocolIn::CMD_ANSWER_CHOOSE_EXAM) {
            Stage& retrial = stages_[1];
            // Opens the retrial once, for a kind from 1 to 5. A second choice finds the length set
            // and gets no answer, so progress is not lost.
            if (first && *first >= 1 && *first <= 5 && retrial.length == 0) {
                retrial.length = static_cast<std::int32_t>(Questions().size());
                retrial.npcId = kExaminer;
                retrial.stageTime = now;
                answers.push_back(Move(1, 1));
                answers.push_back(State(retrial, -1, false));
            }
        } else if (command == ProtocolIn::CMD_ANSWER_START_FINAL) {
            Stage& last = stages_[2];
            // Unlike the retrial, a repeated start is answered again, but the start time and the
            // progress stay as they were.
            if (last.length == 0) {
                last.length = static_cast<std::int32_t>(Questions().size());
                last.stageTime = now;
            }
            answers.push_back(State(last, -1, true));
        } else if (Stage* stage = stageOf(second); stage && first) {
            // -1 asks for the record alone and changes nothing, so it also works on a stage that
            // has ended or is not open.
            if (*first == -1) {
                answers.push_back(State(*stage, -1, true));
            } else if (stage->length > 0 && !stage->isEnd) {
                // Picked before the index moves on, because the reply pairs this question's right
                // answer with the next question.
                const Question& asked =
                    Questions()[static_cast<std::size_t>(stage->nowIndex - 1) % Questions().size()];
                // Any other number counts as wrong and still moves on. Three right answers out of
                // three give a score of 30 and the reward "100001|300".
                if (*first == asked.right) {
                    ++stage->rightNum;
                    stage->score += kScorePerRight;
                }
                // With three questions the index goes 1, 2, 3; the third answer ends the stage and
                // leaves it at 3.
                if (stage->nowIndex >= stage->length) {
                    stage->isEnd = true;
                    stage->serverTime = static_cast<std::int32_t>(now - stage->stageTime);
                } else {
                    ++stage->nowIndex;
                }
                answers.push_back(State(*stage, asked.right, true));
                if (stage->isEnd) answers.push_back(ChatDesk::Quiz(NoticeQuiz()));
            }
        }
    }
    // Sent after the mutex is released, so a slow connection does not hold up Requests or another
    // payload.
    server.Send(answers);
}

}  // namespace realm
