#pragma once

#include <string>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// 20107: the boxes taken, as the server writes them.
struct SchoolRewardRecord {
#define SCHOOL_REWARD_FIELDS(FIELD) FIELD(std::string, reward, wire::Text)
    WIRE_FIELDS(SchoolRewardRecord, SCHOOL_REWARD_FIELDS)
#undef SCHOOL_REWARD_FIELDS
};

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
