#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/time/DateTime.h"

// Texts of times and durations: count-downs in Chinese units («3小时5分12秒») or with colons
// («05:12»), local clock times of server timestamps (milliseconds since 1970, shown in the device's
// time zone) and the date-times behind them. Numbers are plain decimal.
class ShowTimeUtil {
public:
    ShowTimeUtil() = delete;

    // [days, hours 0-23, minutes 0-59, seconds 0-59] of a duration in seconds.
    static std::vector<std::int32_t> getLeftDayHourMinSec(std::int32_t seconds);
    // «1天0小时0分0秒», «1小时0分0秒», «1分1秒» or «59秒», between prefix and suffix; a negative
    // duration counts as 0.
    static std::string buildTimeShowStringWithChar(std::int32_t seconds, std::string_view prefix,
                                                   std::string_view suffix);
    static std::string buildTimeShowStringWithChar(const std::vector<std::int32_t>& parts,
                                                   std::string_view prefix, std::string_view suffix);
    // «05:12», «03:05:12» or «02:03:05:12», each number at least two digits; a negative duration
    // counts as 0.
    static std::string buildTimeShowString(std::int32_t seconds);
    static std::string buildTimeShowString(const std::vector<std::int32_t>& parts);
    // The largest unit only, from the hours, minutes and seconds of the day part: «1小时», «2分钟»
    // or «45秒».
    static std::string convertSecToStr(std::int32_t seconds);
    // The absolute difference as days:hours:minutes:seconds, or hours:minutes:seconds with the
    // whole days dropped; no leading zeros.
    static std::string DateDiff(const DateTime& first, const DateTime& second, bool showDays);

    // The local date-time of a server timestamp.
    static DateTime TicksToDataTime(std::int64_t milliseconds);
    // "yyyy-MM-dd HH:mm:ss" and "HH:mm" of a server timestamp, local time.
    static std::string TicksFormat(std::int64_t milliseconds);
    static std::string buildHourMinByLong(std::int64_t milliseconds);
    // Whole seconds from the server clock now to lastTime + duration; 0 once under a millisecond.
    static std::int32_t GetLeftTime(std::int64_t lastTime, std::int32_t duration);

    // Millisecond counts on a clock face, without any time zone: 1970-01-01 00:00:00 plus the count.
    static DateTime buildDateTime(std::int64_t milliseconds);
    // Durations in milliseconds (a negative one counts as 0): «01:05», «01分05秒», and with the
    // total hours, however many, «13:00:00» and «13小时»; «02分» for the minutes of the hour.
    static std::string buildMinSec(std::int64_t milliseconds);
    static std::string buildMinSecByLong(std::int64_t milliseconds);
    static std::string buildHourMinSec(std::int64_t milliseconds);
    static std::string buildHour(std::int64_t milliseconds);
    static std::string buildMin(std::int64_t milliseconds);

    // Stamina stubs: nothing calls them.
    static void startRefreshStamina() {}
    static void onStaminaOver() {}
    static void onStaminaTick(float runTime, float length);
    static inline std::int32_t staminaRecoverLeftTime = 0;
};
