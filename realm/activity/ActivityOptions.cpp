/*
 * Turns command-line options into activity payloads and clock settings, then hands them to an
 * ActivityDesk. Take reads one option per call: payloads for at once go to script, delayed ones to
 * later, and the clock and evening choices stay as fields. AttachTo copies all this into the desk,
 * so the options must be read before it runs. The Realm overload also builds the desks and
 * registers the activity desk as a loop step, which its delayed payloads need.
 */
#include "realm/activity/ActivityOptions.h"

#include "realm/Realm.h"
#include "realm/activity/ActivityDesk.h"
#include "realm/activity/LordDesk.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>
#include <utility>

namespace realm {

namespace {

// Accepts the text only if all of it is a number within the range. from_chars stops at the first
// character it cannot use, so "12x" is refused because stop falls short of end; "+5" and " 5" fail
// at once, and a number too large for 32 bits sets rc.
std::optional<std::int32_t> Whole(const std::string& text, std::int32_t low, std::int32_t high) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, rc] = std::from_chars(text.data(), end, value);
    if (text.empty() || rc != std::errc() || stop != end || value < low || value > high) return std::nullopt;
    return value;
}

// "A:B" with A a whole number in its range and B the rest.
std::optional<std::pair<std::int32_t, std::string>> Split(const std::string& text, std::int32_t low,
                                                          std::int32_t high) {
    // Only the first colon splits: "1:a:b" gives 1 and "a:b", and "1:" gives 1 and an empty rest.
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const auto first = Whole(text.substr(0, colon), low, high);
    if (!first) return std::nullopt;
    return std::make_pair(*first, text.substr(colon + 1));
}

// Both halves are held to 0 to 255, so the desk can write each as one byte without loss: "3:12"
// gives 3 and 12.
std::optional<std::pair<std::int32_t, std::int32_t>> BytePair(const std::string& text) {
    const auto split = Split(text, 0, 255);
    if (!split) return std::nullopt;
    const auto second = Whole(split->second, 0, 255);
    if (!second) return std::nullopt;
    return std::make_pair(split->first, *second);
}

constexpr std::int32_t kMost = 0x7FFFFFFF;
constexpr std::int32_t kEvening = 5121;
// In minutes after midnight, the unit of serverMinute: 1170.
constexpr std::int32_t kEveningMinute = 19 * 60 + 30;

// "ID" or "ID@S" with S whole or fractional seconds from 0 to a day.
std::optional<std::pair<std::int32_t, std::optional<double>>> IdAt(const std::string& text) {
    const std::size_t at = text.find('@');
    const auto id = Whole(text.substr(0, at), 1, kMost);
    if (!id) return std::nullopt;
    if (at == std::string::npos) return std::make_pair(*id, std::optional<double>());
    const std::string rest = text.substr(at + 1);
    double seconds = 0;
    const char* end = rest.data() + rest.size();
    const auto [stop, rc] = std::from_chars(rest.data(), end, seconds);
    // The range is tested in negated form so that NaN, which from_chars reads from "nan", is
    // refused too: every comparison with it is false.
    if (rest.empty() || rc != std::errc() || stop != end || !(seconds >= 0 && seconds <= 86400))
        return std::nullopt;
    return std::make_pair(*id, std::optional<double>(seconds));
}

std::int64_t WallMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// True means the option belongs here, even if its value was bad, so the caller must look at error
// to know whether it was taken.
bool ActivityOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if (arg == "--activities") {
        evening = true;
        return true;
    }
    if (arg == "--server-time") {
        if (i + 1 >= argc) {
            error = "--server-time needs HH:MM";
            return true;
        }
        const std::string time = argv[++i];
        const auto split = Split(time, 0, 23);
        // When the split fails, minute is empty as well, so the one test below covers both halves.
        const auto minute = split ? Whole(split->second, 0, 59) : std::nullopt;
        // The length test refuses "9:30"; "09:30" passes and gives 9 * 60 + 30 = 570.
        if (!minute || time.size() != 5)
            error = "--server-time needs HH:MM, not '" + time + "'";
        else
            serverMinute = split->first * 60 + *minute;
        return true;
    }
    // Other options leave before the value is read, with i unchanged for another parser. This list
    // also lets the last else below stand for --nian-open, so a new option needs both its name
    // here and a branch of its own.
    if (arg != "--activity-open" && arg != "--activity-close" && arg != "--activity-finish" &&
        arg != "--level-rewards" && arg != "--boss-boxes" && arg != "--box-refused" && arg != "--boss-up" &&
        arg != "--nian-open")
        return false;
    if (i + 1 >= argc) {
        error = arg + " needs a value";
        return true;
    }
    const std::string text = argv[++i];
    if (arg == "--activity-open" || arg == "--activity-close") {
        const auto id = IdAt(text);
        if (!id) {
            error = arg + " needs an activity id, with @SECONDS when later, not '" + text + "'";
        } else {
            Bytes payload =
                arg == "--activity-open" ? ActivityDesk::Opened(id->first) : ActivityDesk::Closed(id->first);
            // The presence of a delay decides, not its size: "5121@0" still goes to later and is
            // sent by a step, while "5121" joins the script.
            if (id->second)
                later.emplace_back(std::move(payload), *id->second);
            else
                script.push_back(std::move(payload));
        }
    } else if (arg == "--activity-finish") {
        // The award may be empty or hold colons itself; the seconds of the message are fixed at
        // 95.
        const auto finish = Split(text, 0, kMost);
        if (!finish)
            error = "--activity-finish needs RESULT:AWARD, not '" + text + "'";
        else
            script.push_back(ActivityDesk::Finished(finish->first, finish->second, 95));
    } else if (arg == "--level-rewards") {
        script.push_back(ActivityDesk::LevelRewards(text));
    } else if (arg == "--boss-boxes" || arg == "--box-refused") {
        const auto pair = BytePair(text);
        if (!pair)
            error = arg + " needs two numbers from 0 to 255 joined by ':', not '" + text + "'";
        else
            script.push_back(arg == "--boss-boxes" ? ActivityDesk::BossBoxes(pair->first, pair->second)
                                                   : ActivityDesk::BoxRefused(pair->first, pair->second));
    } else if (arg == "--boss-up") {
        const auto id = Whole(text, 0, kMost);
        if (!id)
            error = "--boss-up needs a boss id, not '" + text + "'";
        else
            script.push_back(ActivityDesk::BossUp(*id));
    } else {
        const auto open = Whole(text, 0, 1);
        if (!open)
            error = "--nian-open needs 0 or 1, not '" + text + "'";
        else
            script.push_back(ActivityDesk::NianOpen(*open == 1));
    }
    return true;
}

std::int64_t ActivityOptions::ServerMilliseconds(std::int64_t startWallMs, std::int64_t nowWallMs,
                                                 std::int32_t minute) {
    // Today's local midnight at the start, the asked minute after it, then as the wall clock runs.
    const std::time_t start = static_cast<std::time_t>(startWallMs / 1000);
    std::tm local{};
    localtime_r(&start, &local);
    const std::int64_t sinceMidnight = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    // A start at 18:15:10 is 65710 seconds into the day; for minute 1170 the target is 70200, so
    // the offset is 4490 seconds, or 4490000 ms. An asked time earlier than the start gives a
    // negative offset, which sets the clock back.
    const std::int64_t offsetMs = (static_cast<std::int64_t>(minute) * 60 - sinceMidnight) * 1000;
    return nowWallMs + offsetMs;
}

void ActivityOptions::AttachTo(GameServer& server, ActivityDesk& desk) const {
    desk.AddScript(script);
    for (const auto& [payload, seconds] : later) desk.AddLater(payload, seconds);
    if (serverMinute) {
        // The start is read once and keeps the offset fixed, while each call of the lambda reads
        // the wall clock anew. Both values are captured by copy, so the lambda does not depend on
        // this options object.
        const std::int64_t start = WallMs();
        const std::int32_t minute = *serverMinute;
        server.SetServerTime([start, minute] { return ServerMilliseconds(start, WallMs(), minute); });
    }
    if (evening) {
        // The evening activity opens as the server clock passes 19:30; with the wall clock, a
        // minute into play.
        const double seconds = serverMinute && *serverMinute < kEveningMinute
                                   ? (kEveningMinute - *serverMinute) * 60.0 + 1
                                   : 60.0;
        desk.AddLater(ActivityDesk::Opened(kEvening), seconds);
    }
    // Attached last, so the script and the delayed payloads are in place before a ready request
    // can be answered; a peer is served only once and would miss what came later.
    desk.AttachTo(server);
}

// The realm owns both desks and must already have its server. Only the activity desk is stepped,
// since the lord desk answers within the request itself.
bool ActivityOptions::AttachTo(Realm& realm) {
    ActivityDesk& desk = realm.Make<ActivityDesk>();
    AttachTo(realm.Server(), desk);
    realm.Make<LordDesk>().AttachTo(realm.Server());
    realm.Steps(desk);
    return true;
}

}  // namespace realm
