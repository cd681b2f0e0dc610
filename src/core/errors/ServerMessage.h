#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// 1001: the server time, int64 milliseconds since 1970.
struct ServerTimeRecord {
#define SERVER_TIME_FIELDS(FIELD) FIELD(std::int64_t, serverTime, wire::Int64)
    WIRE_FIELDS(ServerTimeRecord, SERVER_TIME_FIELDS)
#undef SERVER_TIME_FIELDS
};

// Decoders of the server's clock and information pushes.
class ServerMessage {
public:
    // The server time minus the device's local wall-clock time, in milliseconds.
    static inline std::atomic<std::int64_t> serverClientDiff{0};

    static void RegisterDecoders(CommandManager& table);

    // 1001: moves only the clock difference, not the displayed server clock.
    static void GetTime(ByteArray& msg);
    static void OnServerTime(const ServerTimeRecord& record);
    // 1003 and 1005: accepted, content ignored.
    static void FetchServerInfo(ByteArray& msg);
    static void WhatTime(ByteArray& msg);

    // The device's current time in milliseconds since 1970-01-01 00:00 taken in its own time zone.
    static std::int64_t LocalNowMilliseconds();

    // serverTime - localNow, or none when serverTime is no clock reading. A server time beyond
    // ±kServerTimeLimit (about 285,000 years either side of 1970) is refused rather than clamped:
    // the difference would overflow near the int64 limits, and any clamped value would be as wrong
    // as the message, so the caller keeps the difference (and clock) it had. The limit is the range
    // in which the server clock's seconds stay exact in a double.
    static constexpr std::int64_t kServerTimeLimit = (std::int64_t{1} << 53) - 1;
    static std::optional<std::int64_t> ClockDifference(std::int64_t serverTime, std::int64_t localNow);
};

}  // namespace Message
