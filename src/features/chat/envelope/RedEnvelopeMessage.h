#pragma once

#include <string_view>
#include <vector>

#include "features/chat/envelope/RedEnvelopeVO.h"

class ByteArray;
class CommandManager;

namespace Message {

// Decoders of the envelope messages. Each builds its records whole before it hands them to the
// proxy, so a message with a bad record changes nothing.
class RedEnvelopeMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // 17101: an envelope is gone.
    static void delRedPacket(ByteArray& msg);
    // 17102: one envelope merged, or the whole list.
    static void redPacketInfo(ByteArray& msg);
    // 17110: a posting's answer, read and dropped.
    static void addRedPacket(ByteArray& msg);
    // 17111: a grab's answer.
    static void robRedPacket(ByteArray& msg);
    // 17120: the envelopes grabbed today.
    static void roleRedPacketInfo(ByteArray& msg);
    // 17121: the welfare packets.
    static void roleRedPacketItemInfo(ByteArray& msg);

    // "name|amount" items joined by ','; an item without a bar or with an amount that is not
    // decimal throws WireFormatError.
    static std::vector<PersonMoney> ParseTakers(std::string_view text);
    // The amount of a grab answer's text: its second '|' field, decimal; throws WireFormatError.
    static std::int32_t ParseRobValue(std::string_view text);
};

}  // namespace Message
