/*
 * Turns two examination notifications into calls on ImperialExaminationProxy and ignores other
 * names. Both paths store the stage in SEND_TYPE before asking for anything, because the question
 * window later reads it to pick its record and to send answers.
 */
#include "features/quests/quiz/ExamVewCommand.h"

#include <cstdint>
#include <optional>
#include <string>

#include "base/log/DebugUtil.h"
#include "core/constants/NotificationConstant.h"
#include "features/quests/quiz/ImperialExaminationProxy.h"
#include "host/mvc/Notification.h"
#include "util/string/StringUtil.h"

namespace {

// The stage of the body: a boxed int, or its decimal text.
std::optional<std::int32_t> StageOf(const host::Notification& notification) {
    // A body of 2 and a body of "2" both give stage 2; a body of another type gives none.
    if (const auto* value = notification.BodyAs<std::int32_t>()) return *value;
    if (const auto* text = notification.BodyAs<std::string>()) return StringUtil::TryParseInt(*text);
    return std::nullopt;
}

}  // namespace

void ExamVewCommand::Execute(const host::Notification& notification) {
    using N = NotificationConstant;
    ImperialExaminationProxy* exam = ImperialExaminationProxy::Current();
    if (!exam) return;
    // Joining the final needs no body, as the stage is fixed.
    if (notification.Name() == N::IMPERAIL_EXAMINATION_START_FINAL) {
        exam->SEND_TYPE = EXAM_CONSTANT::EXAM_FINAL;
        exam->startFinal();
        return;
    }
    if (notification.Name() != N::IMPERAIL_EXAMINATION_OPEN) return;
    const std::optional<std::int32_t> stage = StageOf(notification);
    if (!stage) {
        DebugUtil::log(notification.Name() + ": the body is no stage number; nothing is asked",
                       DebugUtil::WARNING);
        return;
    }
    exam->SEND_TYPE = *stage;
    // The reward is asked for before the state. A stage without a record skips this step but is
    // still asked for its state below.
    if (const ExaminationVo* record = exam->StageRecord(*stage); record && record->lastExp < 1)
        exam->requestLastReward(*stage);
    // Answers are numbered from 1, so -1 picks none and the call only asks for the stage's state.
    exam->answerQuestion(-1, *stage);
}
