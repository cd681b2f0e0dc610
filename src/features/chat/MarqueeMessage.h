#pragma once

#include <cstdint>
#include <string>

class ByteArray;
class CommandManager;

namespace Message {

// Decoders of the marquee texts and the server's notice lines.
class MarqueeMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // 30003: a marquee text for the horn bar.
    static void Marquee_msg(ByteArray& msg);
    // 30005: a notice line on the channel of its type.
    static void Send_msg_notice(ByteArray& msg);
    // The notice line: type 1 world, 2 team, 3 guild, 4 camp, 5 current, 6 system, 8 raid, any
    // other world.
    static void MarqueeMessge(std::int32_t type, const std::string& content);
    static std::int32_t ChannelOfType(std::int32_t type);
};

}  // namespace Message
