/*
 * Decodes the guild quiz messages and passes each on to the guild model. The model's step counter
 * decides the phase: remainder 1 by three is waiting, 2 is answering and 0 is revealing, with step
 * 0 outside any question. The messages for single phases each advance the counter by one, while
 * answerInfo sets it outright. Where a message has a body, it is decoded before the model is
 * looked up, so malformed data shows even without a model.
 */
#include "features/guild/quiz/GuildAnswerMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "features/activity/QOVActivityProxy.h"
#include "features/guild/model/GangProxy.h"
#include "features/guild/quiz/GuildAnswerWireRecords.h"
#include "util/string/StringUtil.h"

namespace Message {

namespace {

using namespace guild_answer;

// The guild quiz's activity, whose reminder the start message raises.
constexpr std::int32_t kQuizActivity = 5138;
constexpr std::int32_t kActivityNotify = 1;

GangProxy* Proxy() { return GangProxy::Current(); }

// The next step of the counter.
GangProxy* Advance() {
    // Has to run before the model is told of the new phase. From step 3, the reveal of the first
    // question, it leads to 4, the waiting step of the second.
    GangProxy* gang = Proxy();
    if (gang) gang->currentStep(gang->currentStep() + 1);
    return gang;
}

}  // namespace

void GuildAnswerMessage::RegisterDecoders(CommandManager& table) {
    using P = ProtocolOut;
    using M = GuildAnswerMessage;
    table.Register(Opcode(P::CMD_GUILD_ANSWER_START), &M::answerStart);
    table.Register(Opcode(P::CMD_GUILD_ANSWER_END), &M::answerEnd);
    table.Register(Opcode(P::CMD_GUILD_ANSWER_PREPARE), &M::answerPrepare);
    table.Register(Opcode(P::CMD_GUILD_START_ANSWER), &M::startAnswer);
    table.Register(Opcode(P::CMD_GUILD_ANSWER_REWARD), &M::answerReward);
    table.Register(Opcode(P::CMD_GUILD_ANSWER_RESULT), &M::answerResult);
    table.Register(Opcode(P::CMD_GUILD_ANSWER_INFO), &M::answerInfo);
}

std::string GuildAnswerMessage::JoinNames(const std::vector<std::string>& names) {
    // No names give an empty string, which the panel takes to mean that nobody answered correctly.
    std::string joined;
    for (const std::string& name : names) joined += StringUtil::EscapeRichText(name) + ".";
    while (!joined.empty() && joined.back() == '.') joined.pop_back();
    return joined;
}

void GuildAnswerMessage::answerStart(ByteArray&) {
    if (QOVActivityProxy* activities = QOVActivityProxy::Current())
        activities->addNotifyMessageByType(kActivityNotify, kQuizActivity);
}

void GuildAnswerMessage::answerEnd(ByteArray&) {
    if (GangProxy* gang = Proxy()) gang->guildAnswerEnd();
}

void GuildAnswerMessage::answerPrepare(ByteArray&) {
    // GangProxy::wait fills the place where answerInfo passes the received seconds; this message
    // brings none.
    if (GangProxy* gang = Advance()) gang->guildAnswerPrepare(GangProxy::wait);
}

void GuildAnswerMessage::startAnswer(ByteArray& msg) {
    const QuestionRecord record = QuestionRecord::Read(msg);
    if (GangProxy* gang = Advance()) gang->guildAnswerStart(record.id, GangProxy::answer);
}

void GuildAnswerMessage::answerReward(ByteArray& msg) {
    const BestPlayersRecord record = BestPlayersRecord::Read(msg);
    // The counter advances even if there is no quiz record to reveal, so later messages still fall
    // on the right phase.
    GangProxy* gang = Advance();
    if (!gang || !gang->guildAnswerData()) return;
    // The reward message carries no question id, so it comes from the model's current record.
    gang->guildAnswerReward(gang->guildAnswerData()->id, JoinNames(record.names), GangProxy::reveal);
}

void GuildAnswerMessage::answerResult(ByteArray& msg) {
    const ResultRecord record = ResultRecord::Read(msg);
    if (GangProxy* gang = Proxy()) gang->guildAnswerResult(record.results, record.flag);
}

void GuildAnswerMessage::answerInfo(ByteArray& msg) {
    const InfoRecord record = InfoRecord::Read(msg);
    // The names follow only in a revealing step; read them before the model hears of any.
    BestPlayersRecord best;
    // Step 0 also has remainder 0 but brings no names, hence the separate test.
    if (record.step != 0 && record.step % 3 == 0) best = BestPlayersRecord::Read(msg);
    GangProxy* gang = Proxy();
    if (!gang) return;
    // Overwrites the counter instead of advancing it, so the phase messages that follow count on
    // from the server's step. Step 7, for example, is the waiting step of the third question.
    gang->currentStep(record.step);
    const float sec = static_cast<float>(record.sec);
    if (record.step == 0) return;
    if (record.step % 3 == 1)
        gang->guildAnswerPrepare(sec);
    else if (record.step % 3 == 2)
        gang->guildAnswerStart(record.id, sec);
    else
        gang->guildAnswerReward(record.id, JoinNames(best.names), sec);
}

}  // namespace Message
