/*
 * Turns the server's clock message into the offset between server time and the device's local wall
 * clock. A 1001 message passes from GetTime, which reads the record, to OnServerTime, which
 * subtracts the local reading and stores the result in the shared atomic serverClientDiff. A
 * refused reading is logged and leaves the stored difference as it was. The other two opcodes are
 * registered with handlers that do nothing.
 */
#include "core/errors/ServerMessage.h"

#include <chrono>
#include <ctime>
#include <string>

#include "base/log/DebugUtil.h"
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
    // tm_gmtoff counts seconds east of UTC, so a device at UTC+2 adds 7200 * 1000 = 7,200,000 ms.
    return utcMilliseconds + static_cast<std::int64_t>(local.tm_gmtoff) * 1000;
}

std::optional<std::int64_t> ServerMessage::ClockDifference(std::int64_t serverTime, std::int64_t localNow) {
    if (serverTime > kServerTimeLimit || serverTime < -kServerTimeLimit) return std::nullopt;
    std::int64_t difference = 0;
    // The limit bounds serverTime alone; localNow may be any int64, so the subtraction needs its
    // own overflow check.
    if (__builtin_sub_overflow(serverTime, localNow, &difference)) return std::nullopt;
    return difference;
}

void ServerMessage::GetTime(ByteArray& msg) { OnServerTime(ServerTimeRecord::Read(msg)); }

void ServerMessage::OnServerTime(const ServerTimeRecord& record) {
    const std::optional<std::int64_t> difference = ClockDifference(record.serverTime, LocalNowMilliseconds());
    if (!difference) {
        DebugUtil::log("server time refused: " + std::to_string(record.serverTime), DebugUtil::ERROR);
        return;
    }
    serverClientDiff = *difference;
}

void ServerMessage::FetchServerInfo(ByteArray&) {}

void ServerMessage::WhatTime(ByteArray&) {}

}  // namespace Message
