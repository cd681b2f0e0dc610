#pragma once

class ByteArray;
class CommandManager;

namespace Message {

// Decoder of the school challenge's messages.
class SchoolChallengeMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // 20106: the chiefs and the teachers (each an int16 count and the opponents), then the grand master.
    static void InitSchoolChallengeInfo(ByteArray& msg);
    // 20107: the boxes taken.
    static void GetReward(ByteArray& msg);
};

}  // namespace Message
