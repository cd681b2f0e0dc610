#include "realm/activity/ActivityOptions.h"

#include <charconv>
#include <optional>
#include <utility>

namespace realm {

namespace {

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
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const auto first = Whole(text.substr(0, colon), low, high);
    if (!first) return std::nullopt;
    return std::make_pair(*first, text.substr(colon + 1));
}

std::optional<std::pair<std::int32_t, std::int32_t>> BytePair(const std::string& text) {
    const auto split = Split(text, 0, 255);
    if (!split) return std::nullopt;
    const auto second = Whole(split->second, 0, 255);
    if (!second) return std::nullopt;
    return std::make_pair(split->first, *second);
}

constexpr std::int32_t kMost = 0x7FFFFFFF;

}  // namespace

bool ActivityOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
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
        const auto id = Whole(text, 1, kMost);
        if (!id)
            error = arg + " needs an activity id, not '" + text + "'";
        else
            script.push_back(arg == "--activity-open" ? ActivityDesk::Opened(*id)
                                                      : ActivityDesk::Closed(*id));
    } else if (arg == "--activity-finish") {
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

void ActivityOptions::AttachTo(GameServer& server, ActivityDesk& desk) const {
    desk.AddScript(script);
    desk.AttachTo(server);
}

}  // namespace realm
