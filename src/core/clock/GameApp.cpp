/*
 * Keeps a running copy of server time as whole seconds in an atomic. SetCurrentTime overwrites it,
 * and a repeating engine timer adds one per second in between. Reads go from getServerTime through
 * convertToDateTime to the calendar and week-day getters, so they all share one time-zone offset.
 */
#include "core/clock/GameApp.h"

#include <cmath>
#include <ctime>

#include "base/singleton/TestReset.h"
#include "host/scene/Engine.h"

namespace {

// The engine the timer was started on: a later engine (tests make one each) needs its own.
host::Engine* timerEngine = nullptr;

// The device's offset from UTC, in seconds, as it applied on 1 January 1970.
std::int64_t OffsetAtEpoch() {
    const std::time_t epoch = 0;
    std::tm local{};
    // A failed conversion counts as offset 0, so local time then equals UTC.
    if (!localtime_r(&epoch, &local)) return 0;
    return local.tm_gmtoff;
}

constexpr std::int64_t kMsPerDay = 86400000;

}  // namespace

void GameApp::SetCurrentTime(std::int64_t milliseconds) {
    // Integer division drops the remainder: 1999 ms stores 1, which getServerTime gives back as
    // 1000.
    serverSecond.store(static_cast<double>(milliseconds / 1000));
    host::Engine* engine = host::Engine::Current();
    // The clock is set even without an engine, but then nothing advances it. A second timer on the
    // same engine would add two seconds per second.
    if (!engine || (m_ServerTimer != 0 && timerEngine == engine)) return;
    m_ServerTimer = engine->StartRepeating(1.0, [] { serverSecond.fetch_add(1.0); });
    timerEngine = engine;
}

std::int64_t GameApp::getServerTime() {
    return static_cast<std::int64_t>(std::trunc(serverSecond.load())) * 1000;
}

DateTime GameApp::getDateTime() { return convertToDateTime(getServerTime()); }

DateTime GameApp::convertToDateTime(std::int64_t milliseconds) {
    // With an offset of 28800 s, 0 ms becomes 1970-01-01 08:00.
    return DateTime::FromMillisecondsSince1970(datetime1970.MillisecondsSince1970() + OffsetAtEpoch() * 1000 +
                                               milliseconds);
}

int GameApp::WeekDayOf(const DateTime& dateTime) {
    std::int64_t days = dateTime.MillisecondsSince1970() / kMsPerDay;
    // Division rounds toward zero, so a time before 1970 must step back a day: -1 ms gives day 0,
    // corrected to -1, which yields 3, Wednesday.
    if (dateTime.MillisecondsSince1970() % kMsPerDay < 0) --days;
    // 1 January 1970 was a Thursday (4).
    return static_cast<int>(((days + 3) % 7 + 7) % 7) + 1;
}

int GameApp::getWeekDay() { return WeekDayOf(getDateTime()); }

void GameApp::setup() {
    host::Engine* engine = host::Engine::Current();
    if (!engine) return;
    engine->SetSleepTimeout(kSleepNever);
    engine->SetTimeScale(1);
    engine->SetTargetFrameRate(kTargetFrameRate);
}

// One reset for tests reaches this class's state too.
[[maybe_unused]] const bool kGameAppResetFiled = TestReset::File(&GameApp::ResetForTests);

void GameApp::ResetForTests() {
    // Timer ids belong to one engine, so the stop is sent only to the engine that issued this one,
    // and before the id is cleared below.
    if (host::Engine* engine = host::Engine::Current();
        engine && engine == timerEngine && m_ServerTimer != 0) {
        engine->StopRepeating(m_ServerTimer);
    }
    timerEngine = nullptr;
    serverSecond.store(0);
    m_ServerTimer = 0;
    m_HeatSendTime = 0;
    PING = 0;
    pingCount.store(0);
    _serverLv = 0;
}
