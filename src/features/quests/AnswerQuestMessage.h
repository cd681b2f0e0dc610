#pragma once

class ByteArray;
class CommandManager;

namespace Message {

// Decoder of the world quiz question.
class AnswerQuestMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // 10000: five texts, the question and its four answers, handed to QuestSeams::onQuestion.
    static void OnAnswerQuest(ByteArray& msg);
};

}  // namespace Message
