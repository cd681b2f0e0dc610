#pragma once

#include <cstdint>
#include <string>

// The guild lord's schedule and the three ways its screens write seconds. The boss shows up five
// minutes after the first open span of its activity starts, on the server's clock.
namespace GangLingZhuTime {

// Seconds from now to the boss's appearance today, truncated toward zero; negative once it is out.
std::int64_t SecondsToAppearance();
// The same for a given start and a given server time (milliseconds since the epoch), for tests.
std::int64_t SecondsToAppearance(std::int32_t startHour, std::int32_t startMinute, std::int64_t nowMs);
// The appearance as server seconds since the epoch on the local clock of the server's day.
std::int64_t AppearanceMs(std::int32_t startHour, std::int32_t startMinute, std::int64_t nowMs);
// Seconds from today's appearance to a server time given in Unix seconds (the kill time).
std::int64_t SecondsFromAppearanceTo(std::int64_t unixSeconds);
// Whole seconds from a server time given in Unix seconds to now.
std::int64_t SecondsSince(std::int64_t unixSeconds);
// Strictly after the appearance and strictly before it plus the fight's limit.
bool InFightWindow(std::int32_t failTime);

// 75 gives 1分15秒, 45 gives 45秒, 120 gives 2分0秒 (the cards and the win window).
std::string DurationText(std::int64_t seconds);
// 120 gives 2分, 75 gives 1分15秒, 0 gives 0秒 (the detail window).
std::string DetailDurationText(std::int64_t seconds);
// 65 gives 01:05, 725 gives 12:05 (the count-downs).
std::string ClockText(std::int64_t seconds);

}  // namespace GangLingZhuTime
