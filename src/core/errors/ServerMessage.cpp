#include "core/errors/ServerMessage.h"

#include <chrono>
#include <ctime>

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"

namespace Message {

void ServerMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_SERVER_GETTIME), &ServerMessage::GetTime);
    table.Register(Opcode(ProtocolOut::CMD_FETCH_SERVERINFO), &ServerMessage::FetchServerInfo);
    table.Register(Opcode(ProtocolOut::CMD_WHAT_TIME), &ServerMessage::WhatTime);
}

std::int64_t ServerMessage::LocalNowMilliseconds() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto utcMilliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    return utcMilliseconds + static_cast<std::int64_t>(local.tm_gmtoff) * 1000;
}

void ServerMessage::GetTime(ByteArray& msg) {
    const std::int64_t serverTime = msg.ReadLong();
    serverClientDiff = serverTime - LocalNowMilliseconds();
}

void ServerMessage::FetchServerInfo(ByteArray&) {}

void ServerMessage::WhatTime(ByteArray&) {}

}  // namespace Message
