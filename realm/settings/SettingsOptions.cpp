/*
 * Collects the settings options from the command line and builds four desks from them. Take fills
 * the fields one option at a time; AttachTo(Realm&) then makes the desks, passes them to the other
 * overload for printing and attaching, and has the realm step the unlock desk. The options have to
 * be taken first, because the desks get their values when they are constructed.
 */
#include "realm/settings/SettingsOptions.h"

#include <cstdint>
#include <iostream>
#include <limits>
#include <optional>
#include <vector>

#include "realm/Realm.h"
#include "realm/script/OptionText.h"
#include "realm/settings/AssistantDesk.h"
#include "realm/settings/NoviceDesk.h"
#include "realm/settings/SettingRequestsDesk.h"
#include "realm/settings/UnlockDesk.h"

namespace realm {

bool SettingsOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    // This test comes before the name is looked at, so one of these options standing last without
    // a value also returns false, with error untouched.
    if (i + 1 >= argc) return false;
    if (arg == "--coupon-result") {
        long long value = 0;
        const std::string text = argv[++i];
        if (Number(text, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
                   value))
            couponResult = static_cast<std::int32_t>(value);
        else
            error = "--coupon-result needs a whole number, not '" + text + "'";
    } else if (arg == "--open-later") {
        const std::string text = argv[++i];
        if (const std::optional<UnlockDesk::Later> later = UnlockDesk::ParseLater(text))
            openLater.push_back(*later);
        else
            error = "--open-later needs ID:SECONDS, not '" + text + "'";
    } else if (arg == "--close-systems") {
        // Ids are appended to those already there, so giving the option twice, with 5209 and then
        // 5216, closes both.
        const std::string text = argv[++i];
        if (const auto ids = Numbers(text, 0, 2147483647, text.size() + 1))
            closeSystems.insert(closeSystems.end(), ids->begin(), ids->end());
        else
            error = "--close-systems needs ids like 5209,5216";
    } else {
        return false;
    }
    // True means the option was recognised, not that its value was good; the caller has to look at
    // error for that.
    return true;
}

UnlockDesk SettingsOptions::Unlocks() const {
    std::string error;
    const std::optional<std::vector<std::int32_t>> rows =
        UnlockDesk::LoadTableIds(UnlockDesk::FixtureTablePath(), error);
    // An unreadable table is reported but does not stop the realm. The desk is still built, and
    // the openLater and closeSystems entries still apply.
    if (!rows) std::cerr << "realm: no unlock rows, no system is open: " << error << "\n";
    return UnlockDesk(rows.value_or(std::vector<std::int32_t>{}), openLater, closeSystems);
}

void SettingsOptions::AttachTo(GameServer& server, SettingRequestsDesk& requests, AssistantDesk& assistant,
                               UnlockDesk& unlocks, NoviceDesk& novice) const {
    // Each desk has printing switched on before it is attached, so its first request is already
    // printed.
    requests.SetPrintRequests(true);
    requests.AttachTo(server);
    assistant.SetPrintRequests(true);
    assistant.AttachTo(server);
    unlocks.SetPrintRequests(true);
    unlocks.AttachTo(server);
    novice.SetPrintRequests(true);
    novice.AttachTo(server);
}

bool SettingsOptions::AttachTo(Realm& realm) {
    SettingRequestsDesk& requests = realm.Make<SettingRequestsDesk>(couponResult);
    AssistantDesk& assistant = realm.Make<AssistantDesk>();
    UnlockDesk& unlocks = realm.MakeFrom([this] { return Unlocks(); });
    NoviceDesk& novice = realm.Make<NoviceDesk>();
    AttachTo(realm.Server(), requests, assistant, unlocks, novice);
    // Of the four desks only this one has timed work: its Step sends the openings that have come
    // due.
    realm.Steps(unlocks);
    return true;
}

}  // namespace realm
