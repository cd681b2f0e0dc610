#pragma once

#include <atomic>
#include <cstdint>

#include "base/time/DateTime.h"

// The client's copy of the server clock, the heartbeat latency figures, the server level and the
// frame settings. One clock per process: every member is class-wide.
//
// The server's time arrives with every heartbeat reply; between replies a one-second timer carries the
// copy forward. The timer counts on the engine's timer thread (so also while the application is
// paused) and its ticks are applied by the main thread's frame step.
class GameApp {
public:
    // Server time in whole seconds since 1970-01-01 00:00 UTC; 0 until the first heartbeat reply.
    static inline std::atomic<double> serverSecond{0};
    // 1970-01-01 00:00 without a time zone: the base of every conversion.
    static inline const DateTime datetime1970{};
    // The engine's repeating timer that carries the clock; 0 until the first heartbeat reply.
    static inline int m_ServerTimer = 0;
    // Engine game time (seconds) when the last heartbeat was sent; written by the network manager.
    static inline float m_HeatSendTime = 0;
    // Milliseconds from the last heartbeat to its reply; 9999 once the connection is found lost.
    static inline float PING = 0;
    // Heartbeats sent since the last reply. The socket thread clears it on connect.
    static inline std::atomic<int> pingCount{0};
    static inline int _serverLv = 0;

    static int serverLv() { return _serverLv; }
    static void serverLv(int level) { _serverLv = level; }

    // Sets the clock from a server time in milliseconds since the epoch (the remainder below a second
    // dropped); the first call starts the one-second timer.
    static void SetCurrentTime(std::int64_t milliseconds);
    // The clock in milliseconds: the whole seconds times 1000.
    static std::int64_t getServerTime();

    // The server time as a local date and time (see convertToDateTime).
    static DateTime getDateTime();
    static DateTime getDateTimeBeijing() { return getDateTime(); }
    // 1970-01-01 00:00 taken as UTC, moved to the device's local time with the offset the device's
    // time zone had on that date, plus the milliseconds. That one offset serves every date, so a
    // daylight-saving change after 1970 is not applied.
    static DateTime convertToDateTime(std::int64_t milliseconds);

    static int getYear() { return getDateTime().year; }
    static int getMonth() { return getDateTime().month; }
    static int getDay() { return getDateTime().day; }
    static int getHour() { return getDateTime().hour; }
    static int getMinute() { return getDateTime().minute; }
    // Monday 1 to Saturday 6, Sunday 7.
    static int getWeekDay();
    // The week day of a date-time, Monday 1 to Sunday 7.
    static int WeekDayOf(const DateTime& dateTime);

    // Made once by the start-up sequence: setup().
    static void init() { setup(); }
    // The frame settings: the screen never sleeps, game time runs at scale 1, 30 frames a second.
    // Needs the engine; without one it does nothing.
    static void setup();

    static constexpr int kTargetFrameRate = 30;
    static constexpr int kSleepNever = -1;

    // Back to the start values, stopping the timer (tests).
    static void ResetForTests();
};
