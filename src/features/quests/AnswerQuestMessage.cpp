/*
 * Turns four quiz and examination messages into model changes and notifications. RegisterDecoders
 * ties each opcode to its handler, and a handler reads its whole record from the bytes before it
 * acts. The quiz question leaves through QuestSeams, while the examination handlers write to the
 * current ImperialExaminationProxy. Where screens are told, that happens through NotifyFacade
 * after the proxy has been written.
 */
#include "features/quests/AnswerQuestMessage.h"

#include <array>
#include <string>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/quests/QuestSeams.h"
#include "features/quests/quiz/ImperialExaminationProxy.h"
#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "util/cd/GameCDMgr.h"

using N = NotificationConstant;

namespace Message {

void AnswerQuestMessage::RegisterDecoders(CommandManager& table) {
    using P = ProtocolOut;
    table.Register(Opcode(P::CMD_ANSWER_ATTR), &AnswerQuestMessage::startAnswerQuestion);
    table.Register(Opcode(P::CMD_ANSWER_EXAM), &AnswerQuestMessage::startAnswerExamQuestion);
    table.Register(Opcode(P::CMD_ANSWER_MOVE_TO_NPC), &AnswerQuestMessage::MoveToNPC);
    table.Register(Opcode(P::CMD_ANSWER_LASTREWARD), &AnswerQuestMessage::getLastReward);
}

void AnswerQuestMessage::startAnswerQuestion(ByteArray& msg) {
    QuizQuestionRecord record = QuizQuestionRecord::Read(msg);
    // The right answer sits at index 1, straight after the question, and the position is the only
    // mark of which answer is right.
    const std::array<std::string, 5> texts{std::move(record.question), std::move(record.right),
                                           std::move(record.wrong1), std::move(record.wrong2),
                                           std::move(record.wrong3)};
    // Without a running engine the arrival time is given as 0.
    const host::Engine* engine = host::Engine::Current();
    QuestSeams::Instance().onQuestion(texts, engine ? engine->Time().time : 0.0);
}

void AnswerQuestMessage::startAnswerExamQuestion(ByteArray& msg) {
    ExamStateRecord record = ExamStateRecord::Read(msg);
    ImperialExaminationProxy* proxy = ImperialExaminationProxy::Current();
    // Without a proxy the message ends here: nothing is stored and no screen is told, even when
    // notify is set.
    if (!proxy) return;
    proxy->rightAnswer = record.lastAnswer;
    if (ExaminationVo* stage = proxy->StageRecord(record.type)) {
        // Built aside because lastExp needs the old record's nowIndex and exp, which writing
        // straight into the stage would destroy. Going from index 3 with exp 200 to index 4 gives
        // lastExp 200; a repeated message for index 4 keeps that 200.
        ExaminationVo next;
        next.length = record.length;
        next.rightNum = record.rightNum;
        next.score = record.score;
        next.nowIndex = record.nowIndex;
        next.npcId = record.npcId;
        next.rate = record.rate;
        next.stageTime = record.stageTime;
        next.serverTime = record.serverTime;
        next.rewards = std::move(record.rewards);
        next.type = record.type;
        next.question = std::move(record.question);
        next.answers = {std::move(record.answer1), std::move(record.answer2), std::move(record.answer3),
                        std::move(record.answer4)};
        next.lastAnswer = record.lastAnswer;
        next.isEnd = record.isEnd;
        next.rank = record.rank;
        // The experience of the question just left stays shown while the next one is asked.
        next.lastExp = stage->nowIndex != next.nowIndex ? stage->exp : stage->lastExp;
        ImperialExaminationProxy::ParseReward(next);
        *stage = std::move(next);
        if (record.type == EXAM_CONSTANT::EXAM_RETRIAL) NotifyFacade(N::IMPERAIL_EXAM_UPDATE_MAIN);
    } else {
        host::Log::Warning("AnswerQuestMessage: examination stage " + std::to_string(record.type) +
                           " is none of the three; nothing is stored");
    }
    // The record is stored either way; notify only decides about the start or update notification
    // below.
    if (!record.notify) return;
    // A lastAnswer of -1 picks the start notification and any other value the update; the body is
    // the stage type in both cases.
    NotifyFacade(record.lastAnswer == -1 ? N::IMPERAIL_EXAMINATION_START : N::IMPERAIL_EXAMINATION_UPDATE,
                 record.type);
}

void AnswerQuestMessage::MoveToNPC(ByteArray& msg) {
    const ExamMoveRecord record = ExamMoveRecord::Read(msg);
    if (ImperialExaminationProxy* proxy = ImperialExaminationProxy::Current()) {
        proxy->NPC_MOVE_NPC_INDEX = record.npcIndex;
        proxy->NPC_TYPE = record.npcType;
    }
    NotifyFacade(N::IMPERAIL_EXAMINATION_UPDATE, EXAM_CONSTANT::EXAM_RETRIAL);
    // The key is shared with the quiz window's close delay: a new start restarts it.
    const std::shared_ptr<GameCD> delay =
        GameCDMgr::getInstance().startCDTimer(GameCDMgr::delayCD, kMoveCloseSeconds, 0.05f);
    if (!delay) return;
    // One close per delay, however many 10002 restarted it.
    static const char moveTag = 0;
    // Only the address of moveTag matters: it is the same on each call, so the listener of an
    // earlier message can be found and removed before the new one is added.
    delay->removeTimeEndListener(&moveTag);
    delay->addTimeEndListener(&moveTag, [](GameCD&) { NotifyFacade(N::IMPERAIL_EXAMINATION_CLOSE); });
}

void AnswerQuestMessage::getLastReward(ByteArray& msg) {
    const ExamLastRewardRecord record = ExamLastRewardRecord::Read(msg);
    ImperialExaminationProxy* proxy = ImperialExaminationProxy::Current();
    ExaminationVo* stage = proxy ? proxy->StageRecord(record.stage) : nullptr;
    // Covers both a missing proxy and a stage number without a record.
    if (!stage) return;
    stage->lastExp = getexp(record.rewards);
}

std::int32_t AnswerQuestMessage::getexp(const std::string& rewards) {
    return ImperialExaminationProxy::RewardExp(rewards);
}

}  // namespace Message
