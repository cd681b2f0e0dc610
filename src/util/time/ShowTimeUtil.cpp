/*
 * Turns durations and timestamps into display texts by splitting them with integer division and
 * joining the pieces. Counts of seconds mostly pass through getLeftDayHourMinSec into a four-part
 * list that the two count-down builders format, while millisecond durations go through OfDuration.
 * Timestamps take a separate path: TicksToDataTime converts them to the device's time zone and the
 * date texts read its fields. GetLeftTime reads the server clock, and onStaminaTick leaves its
 * result in a static field.
 */
#include "util/time/ShowTimeUtil.h"

#include <cstdlib>
#include <ctime>

#include "core/clock/GameApp.h"

namespace {

std::string Str(std::int64_t value) { return std::to_string(value); }

// At least two digits: 7 -> "07", 123 -> "123".
std::string Two(std::int64_t value) { return value >= 0 && value <= 9 ? "0" + Str(value) : Str(value); }

struct Parts {
    std::int64_t hours;  // total, days included
    std::int64_t minutes;
    std::int64_t seconds;
};

// Drops the fraction of a second, then splits: 3725000 ms is 3725 s, giving 1 hour, 62 % 60 = 2
// minutes and 5 seconds.
Parts OfDuration(std::int64_t milliseconds) {
    if (milliseconds < 0) milliseconds = 0;
    const std::int64_t total = milliseconds / 1000;
    return Parts{total / 3600, total / 60 % 60, total % 60};
}

}  // namespace

std::vector<std::int32_t> ShowTimeUtil::getLeftDayHourMinSec(std::int32_t seconds) {
    // Each remainder strips the larger units before the division: 93784 gives 1 day, 7384 / 3600 =
    // 2 hours, 184 / 60 = 3 minutes and 4 seconds. A negative input would give negative parts, so
    // the builders clamp to 0 before calling.
    return {seconds / 86400, seconds % 86400 / 3600, seconds % 3600 / 60, seconds % 60};
}

std::string ShowTimeUtil::buildTimeShowStringWithChar(std::int32_t seconds, std::string_view prefix,
                                                      std::string_view suffix) {
    return buildTimeShowStringWithChar(getLeftDayHourMinSec(seconds < 0 ? 0 : seconds), prefix, suffix);
}

std::string ShowTimeUtil::buildTimeShowStringWithChar(const std::vector<std::int32_t>& parts,
                                                      std::string_view prefix, std::string_view suffix) {
    // The four reads below need a full list; a shorter one leaves just the prefix and suffix.
    if (parts.size() < 4) return std::string(prefix) + std::string(suffix);
    const auto days = parts[0], hours = parts[1], minutes = parts[2], seconds = parts[3];
    std::string body;
    // The largest non-zero unit decides where the text starts, and the smaller units follow even
    // when they are 0, so 3600 s reads «1小时0分0秒».
    if (days == 0 && hours == 0 && minutes == 0) {
        body = Str(seconds) + "秒";
    } else if (days != 0) {
        body = Str(days) + "天" + Str(hours) + "小时" + Str(minutes) + "分" + Str(seconds) + "秒";
    } else if (hours != 0) {
        body = Str(hours) + "小时" + Str(minutes) + "分" + Str(seconds) + "秒";
    } else {
        body = Str(minutes) + "分" + Str(seconds) + "秒";
    }
    return std::string(prefix) + body + std::string(suffix);
}

std::string ShowTimeUtil::buildTimeShowString(std::int32_t seconds) {
    return buildTimeShowString(getLeftDayHourMinSec(seconds < 0 ? 0 : seconds));
}

std::string ShowTimeUtil::buildTimeShowString(const std::vector<std::int32_t>& parts) {
    if (parts.size() < 4) return "00:00";
    const auto days = parts[0], hours = parts[1];
    const std::string minutes = Two(parts[2]), seconds = Two(parts[3]);
    // Minutes stay even when they are 0, so 5 s gives «00:05»; hours appear from one hour on, and
    // also when they are 0 but days are not.
    if (days == 0 && hours == 0) return minutes + ":" + seconds;
    if (days != 0) return Two(days) + ":" + Two(hours) + ":" + minutes + ":" + seconds;
    return Two(hours) + ":" + minutes + ":" + seconds;
}

std::string ShowTimeUtil::convertSecToStr(std::int32_t seconds) {
    // The parts of the day, each with the duration's sign.
    const std::int32_t hours = seconds % 86400 / 3600;
    const std::int32_t minutes = seconds % 3600 / 60;
    const std::int32_t rest = seconds % 60;
    if (hours > 0) return Str(hours) + "小时";
    if (minutes > 0) return Str(minutes) + "分钟";
    // Reached with neither hours nor minutes positive, so a non-zero one here is negative: -90 s
    // has minutes -1 and gives an empty text, while -45 s goes on to «-45秒».
    if (hours != 0 || minutes != 0) return "";
    return Str(rest) + "秒";
}

std::string ShowTimeUtil::DateDiff(const DateTime& first, const DateTime& second, bool showDays) {
    // Taking the absolute value first makes the order of the arguments irrelevant. A gap of 90061
    // s gives "1:1:1:1" with days and "1:1:1" without.
    const std::int64_t difference =
        std::llabs(first.MillisecondsSince1970() - second.MillisecondsSince1970()) / 1000;
    const std::string clock =
        Str(difference % 86400 / 3600) + ":" + Str(difference % 3600 / 60) + ":" + Str(difference % 60);
    return showDays ? Str(difference / 86400) + ":" + clock : clock;
}

DateTime ShowTimeUtil::TicksToDataTime(std::int64_t milliseconds) {
    // The offset that applies at the instant itself, so daylight-saving time shows correctly.
    std::int64_t seconds = milliseconds / 1000;
    std::int64_t millis = milliseconds % 1000;
    // Division truncates toward zero, so a time before 1970 leaves a negative remainder. Borrowing
    // one second keeps millis in 0-999: -1 ms becomes second -1 with 999 ms.
    if (millis < 0) {
        millis += 1000;
        --seconds;
    }
    const std::time_t instant = static_cast<std::time_t>(seconds);
    std::tm local{};
    // If the system cannot convert the instant, the result falls back to the date-time without a
    // zone offset.
    if (!localtime_r(&instant, &local)) return DateTime::FromMillisecondsSince1970(milliseconds);
    // std::tm counts years from 1900 and months from 0, hence the two additions.
    return DateTime{local.tm_year + 1900,
                    local.tm_mon + 1,
                    local.tm_mday,
                    local.tm_hour,
                    local.tm_min,
                    local.tm_sec,
                    static_cast<std::int32_t>(millis)};
}

std::string ShowTimeUtil::TicksFormat(std::int64_t milliseconds) {
    const DateTime t = TicksToDataTime(milliseconds);
    return Str(t.year) + "-" + Two(t.month) + "-" + Two(t.day) + " " + Two(t.hour) + ":" + Two(t.minute) +
           ":" + Two(t.second);
}

std::string ShowTimeUtil::buildHourMinByLong(std::int64_t milliseconds) {
    const DateTime t = TicksToDataTime(milliseconds);
    return Two(t.hour) + ":" + Two(t.minute);
}

std::int32_t ShowTimeUtil::GetLeftTime(std::int64_t lastTime, std::int32_t duration) {
    // lastTime is in milliseconds and duration in seconds; widening before the multiplication
    // keeps a duration above about 2.1 million seconds from overflowing 32 bits.
    const std::int64_t left =
        lastTime + static_cast<std::int64_t>(duration) * 1000 - GameApp::getServerTime();
    if (left < 1) return 0;
    return static_cast<std::int32_t>(left / 1000);
}

DateTime ShowTimeUtil::buildDateTime(std::int64_t milliseconds) {
    return DateTime::FromMillisecondsSince1970(milliseconds);
}

std::string ShowTimeUtil::buildMinSec(std::int64_t milliseconds) {
    // Whole hours are dropped, not folded into the minutes: 3725000 ms gives «02:05».
    const Parts p = OfDuration(milliseconds);
    return Two(p.minutes) + ":" + Two(p.seconds);
}

std::string ShowTimeUtil::buildMinSecByLong(std::int64_t milliseconds) {
    const Parts p = OfDuration(milliseconds);
    return Two(p.minutes) + "分" + Two(p.seconds) + "秒";
}

std::string ShowTimeUtil::buildHourMinSec(std::int64_t milliseconds) {
    const Parts p = OfDuration(milliseconds);
    return Two(p.hours) + ":" + Two(p.minutes) + ":" + Two(p.seconds);
}

std::string ShowTimeUtil::buildHour(std::int64_t milliseconds) {
    return Two(OfDuration(milliseconds).hours) + "小时";
}

std::string ShowTimeUtil::buildMin(std::int64_t milliseconds) {
    return Two(OfDuration(milliseconds).minutes) + "分";
}

void ShowTimeUtil::onStaminaTick(float runTime, float length) {
    const float left = length - runTime;
    // The fraction is cut off, so 2.9 s left is stored as 2, and anything under one second as 0.
    staminaRecoverLeftTime = left < 1 ? 0 : static_cast<std::int32_t>(left);
}
