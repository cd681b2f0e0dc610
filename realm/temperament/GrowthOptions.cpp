/*
 * Collects the growth flags and, if one was given, builds a desk from them. Take returns true even
 * for a malformed value, with `error` telling the two apart.
 */
#include "realm/temperament/GrowthOptions.h"

#include <charconv>
#include <cstdint>

#include "realm/Realm.h"
#include "realm/script/OptionText.h"

namespace realm {

bool GrowthOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if (arg == "--growth") {
        on = true;
        return true;
    }
    if (arg != "--finish-task" || i + 1 >= argc) return false;
    const std::string text = argv[++i];
    const std::size_t colon = text.find(':');
    long long id = 0;
    // Stays -1 if the colon is missing or the id is bad, so the one range check below catches
    // these too.
    double seconds = -1;
    if (colon != std::string::npos && Number(text.substr(0, colon), 1, 2147483647, id)) {
        const std::string after = text.substr(colon + 1);
        const auto [end, problem] = std::from_chars(after.data(), after.data() + after.size(), seconds);
        // The number must fill the rest: "7:2.5" passes, while "7:5x" stops at the x and is
        // refused.
        if (problem != std::errc() || end != after.data() + after.size()) seconds = -1;
    }
    // Written as a negation so that NaN, which from_chars can read, fails as well.
    if (!(seconds >= 0 && seconds <= 86400)) {
        error = "--finish-task needs ID:SECONDS, not '" + text + "'";
        return true;
    }
    on = true;
    finishes.emplace_back(static_cast<std::int32_t>(id), seconds);
    return true;
}

bool GrowthOptions::AttachTo(Realm& realm) {
    if (!on) return true;
    GrowthDesk& desk = realm.Make<GrowthDesk>();
    for (const auto& [taskId, seconds] : finishes) desk.FinishLater(taskId, seconds);
    desk.SetPrintRequests(true);
    desk.AttachTo(realm.Server());
    realm.Steps(desk);
    return true;
}

}  // namespace realm
