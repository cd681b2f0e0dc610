/*
 * Parses the temperament flags and builds a desk from them. ReadChange checks a whole change
 * before Take stores it, so a malformed one adds nothing and does not turn the desk on. Take still
 * returns true then, and only `error` shows the failure.
 */
#include "realm/temperament/XingGeOptions.h"

#include <cstdint>
#include <optional>

#include "realm/Realm.h"
#include "realm/script/OptionText.h"

namespace realm {

namespace {

// "S:TRAIT:DELTA" or "S:TRAIT:DELTA+BUFF"; none when malformed.
std::optional<XingGeDesk::Change> ReadChange(const std::string& text) {
    // "2.5:3:-4+12" reads as 2.5 seconds, trait 3, delta -4 and buff 12.
    const std::size_t first = text.find(':');
    // A missing first colon carries over as npos, so the next check covers both colons.
    const std::size_t second = first == std::string::npos ? first : text.find(':', first + 1);
    if (second == std::string::npos) return std::nullopt;
    XingGeDesk::Change change;
    const std::optional<double> seconds = Seconds(text.substr(0, first));
    if (!seconds || *seconds > 86400) return std::nullopt;
    change.seconds = *seconds;
    long long trait = 0, delta = 0, buff = 0;
    if (!Number(text.substr(first + 1, second - first - 1), 1, static_cast<long long>(XingGeDesk::kTraits),
                trait))
        return std::nullopt;
    std::string rest = text.substr(second + 1);
    // The search skips the first character, so a leading plus stays with the delta: in "+5+12" the
    // buff is 12.
    if (const std::size_t plus = rest.find('+', 1); plus != std::string::npos) {
        // Starts at 1 because a buff of 0 means that none is unlocked.
        if (!Number(rest.substr(plus + 1), 1, 2147483647, buff)) return std::nullopt;
        rest = rest.substr(0, plus);
    }
    if (!Number(rest, -100000, 100000, delta)) return std::nullopt;
    change.trait = static_cast<std::int32_t>(trait);
    change.delta = static_cast<std::int32_t>(delta);
    change.buff = static_cast<std::int32_t>(buff);
    return change;
}

}  // namespace

bool XingGeOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if (arg == "--xingge") {
        on = true;
        return true;
    }
    // Without a value after it the flag is reported as not taken.
    if (arg != "--xingge-change" || i + 1 >= argc) return false;
    const std::string text = argv[++i];
    const std::optional<XingGeDesk::Change> change = ReadChange(text);
    if (!change) {
        error = "--xingge-change needs SECONDS:TRAIT:DELTA[+BUFF] (trait 1 to 5), not '" + text + "'";
        return true;
    }
    on = true;
    changes.push_back(*change);
    return true;
}

bool XingGeOptions::AttachTo(Realm& realm) {
    if (!on) return true;
    XingGeDesk& desk = realm.Make<XingGeDesk>();
    // Handed over before attaching, so the first role entry already schedules them.
    for (const XingGeDesk::Change& change : changes) desk.ChangeLater(change);
    desk.SetPrintRequests(true);
    desk.AttachTo(realm.Server());
    realm.Steps(desk);
    return true;
}

}  // namespace realm
