#pragma once

#include <atomic>
#include <cstdint>

class ByteArray;
class CommandManager;

namespace Message {

// Decoders of the server's clock and information pushes.
class ServerMessage {
public:
    // The server time minus the device's local wall-clock time, in milliseconds.
    static inline std::atomic<std::int64_t> serverClientDiff{0};

    static void RegisterDecoders(CommandManager& table);

    // 1001: the server time (int64 milliseconds); moves only the clock difference, not the
    // displayed server clock.
    static void GetTime(ByteArray& msg);
    // 1003 and 1005: accepted, content ignored.
    static void FetchServerInfo(ByteArray& msg);
    static void WhatTime(ByteArray& msg);

    // The device's current time in milliseconds since 1970-01-01 00:00 taken in its own time zone.
    static std::int64_t LocalNowMilliseconds();
};

}  // namespace Message
