/*
 * Derives the boss's schedule from one instant, the activity's start plus five minutes on the
 * current day, and writes seconds as text. The differences are taken in milliseconds and then cut
 * to whole seconds toward zero, except in InFightWindow, which compares milliseconds. Without an
 * activity proxy the start counts as 00:00, which puts the appearance at 00:05.
 */
#include "features/guildwar/boss/GangLingZhuTime.h"

#include "base/time/DateTime.h"
#include "core/clock/GameApp.h"
#include "features/activity/QOVActivityProxy.h"

namespace GangLingZhuTime {

namespace {
constexpr std::int64_t kShowUpDelayMs = 5 * 60 * 1000;

std::int64_t NowMs() { return GameApp::getDateTimeBeijing().MillisecondsSince1970(); }
}  // namespace

// Only the clock fields are replaced and the date comes from nowMs: a start of 20:30 gives
// 20:35:00.000 of that day. Past midnight the result moves on to the new day's appearance.
std::int64_t AppearanceMs(std::int32_t startHour, std::int32_t startMinute, std::int64_t nowMs) {
    DateTime day = DateTime::FromMillisecondsSince1970(nowMs);
    day.hour = startHour;
    day.minute = startMinute;
    day.second = 0;
    day.millisecond = 0;
    return day.MillisecondsSince1970() + kShowUpDelayMs;
}

// 90500 ms before the appearance gives 90, 1500 ms after it gives -1. The result is 0 from 999 ms
// before to 999 ms after.
std::int64_t SecondsToAppearance(std::int32_t startHour, std::int32_t startMinute, std::int64_t nowMs) {
    return (AppearanceMs(startHour, startMinute, nowMs) - nowMs) / 1000;
}

std::int64_t SecondsToAppearance() {
    const QOVActivityProxy* activities = QOVActivityProxy::Current();
    const std::int32_t hour = activities ? activities->getGuildLortStartHour() : 0;
    const std::int32_t minute = activities ? activities->getGuildLortStartMin() : 0;
    return SecondsToAppearance(hour, minute, NowMs());
}

// Counts from today's appearance, so the kill must be of the same day: with the boss out at
// 20:35:00, a kill at 20:37:05 gives 125.
std::int64_t SecondsFromAppearanceTo(std::int64_t unixSeconds) {
    const QOVActivityProxy* activities = QOVActivityProxy::Current();
    const std::int32_t hour = activities ? activities->getGuildLortStartHour() : 0;
    const std::int32_t minute = activities ? activities->getGuildLortStartMin() : 0;
    const std::int64_t at = GameApp::convertToDateTime(unixSeconds * 1000).MillisecondsSince1970();
    return (at - AppearanceMs(hour, minute, NowMs())) / 1000;
}

std::int64_t SecondsSince(std::int64_t unixSeconds) {
    return (GameApp::getServerTime() - unixSeconds * 1000) / 1000;
}

bool InFightWindow(std::int32_t failTime) {
    const QOVActivityProxy* activities = QOVActivityProxy::Current();
    const std::int32_t hour = activities ? activities->getGuildLortStartHour() : 0;
    const std::int32_t minute = activities ? activities->getGuildLortStartMin() : 0;
    // Read once, so that the day and the elapsed time come from the same instant.
    const std::int64_t now = NowMs();
    const std::int64_t elapsedMs = now - AppearanceMs(hour, minute, now);
    // A limit of 600 covers 1 ms to 599999 ms. The cast comes before the product so that a large
    // limit can't overflow 32 bits.
    return elapsedMs > 0 && elapsedMs < static_cast<std::int64_t>(failTime) * 1000;
}

// Minutes are not carried into hours: 3725 gives 62分5秒.
std::string DurationText(std::int64_t seconds) {
    std::string text;
    if (seconds >= 60) text = std::to_string(seconds / 60) + "分";
    return text + std::to_string(seconds % 60) + "秒";
}

std::string DetailDurationText(std::int64_t seconds) {
    // Both parts below are left out at 0, which would leave an empty text.
    if (seconds == 0) return "0秒";
    std::string text;
    if (seconds >= 60) text = std::to_string(seconds / 60) + "分";
    if (seconds % 60 != 0) text += std::to_string(seconds % 60) + "秒";
    return text;
}

std::string ClockText(std::int64_t seconds) {
    const std::int64_t minutes = seconds / 60;
    const std::int64_t rest = seconds % 60;
    // From 600 seconds the minutes have two digits of their own: 599 gives 09:59, 600 gives 10:00.
    return (seconds < 600 ? "0" : "") + std::to_string(minutes) + ":" + (rest < 10 ? "0" : "") +
           std::to_string(rest);
}

}  // namespace GangLingZhuTime
