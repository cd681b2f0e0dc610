#include "features/quests/AnswerQuestMessage.h"

#include <array>
#include <string>

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/quests/QuestSeams.h"
#include "host/scene/Engine.h"

namespace Message {

void AnswerQuestMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_ANSWER_ATTR), &AnswerQuestMessage::OnAnswerQuest);
}

void AnswerQuestMessage::OnAnswerQuest(ByteArray& msg) {
    std::array<std::string, 5> texts;
    for (std::string& text : texts) text = msg.ReadString();
    const host::Engine* engine = host::Engine::Current();
    if (const auto& onQuestion = QuestSeams::Instance().onQuestion)
        onQuestion(texts, engine ? engine->Time().time : 0.0);
}

}  // namespace Message
