#pragma once

#include <string>
#include <vector>

#include "core/wire/ByteArray.h"

class CommandManager;

namespace Message {

// Reads the guild quiz messages and drives the guild model's step counter and record. The
// server drives the steps: waiting, answering and revealing, three per question.
class GuildAnswerMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void answerStart(ByteArray& msg);    // 24100
    static void answerEnd(ByteArray& msg);      // 24101
    static void answerPrepare(ByteArray& msg);  // 24102
    static void startAnswer(ByteArray& msg);    // 24103
    static void answerReward(ByteArray& msg);   // 24104
    static void answerResult(ByteArray& msg);   // 24105
    static void answerInfo(ByteArray& msg);     // 24106

    // Each name escaped (other players' names are no markup) and followed by ".", the trailing
    // dots of the whole removed: A and B give A.B.
    static std::string JoinNames(const std::vector<std::string>& names);
};

}  // namespace Message
