#pragma once

#include <array>
#include <functional>
#include <string>

class ByteArray;
class CommandManager;

namespace Message {

// Decoder of the world quiz question.
class AnswerQuestMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // 10000: five texts, the question and its four answers.
    static void OnAnswerQuest(ByteArray& msg);

    // Who keeps the question (the HUD's notices); absent when empty, and the question is dropped.
    static inline std::function<void(const std::array<std::string, 5>& texts, double gameTime)> onQuestion;
};

}  // namespace Message
