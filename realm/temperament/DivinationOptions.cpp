/*
 * Reads the divination flags into fields and later applies them to a desk. Take returns true for a
 * flag it recognised even when the value was bad, so a caller has to look at `error` as well.
 */
#include "realm/temperament/DivinationOptions.h"

#include <optional>
#include <cstdint>

#include "realm/Realm.h"
#include "realm/script/OptionText.h"

namespace realm {

bool DivinationOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if (arg == "--divination") {
        on = true;
        return true;
    }
    // A value flag in last place has no value and is reported like an unknown one.
    if ((arg != "--divination-valid" && arg != "--divination-close") || i + 1 >= argc) return false;
    const std::string text = argv[++i];
    if (arg == "--divination-valid") {
        long long seconds = 0;
        // At most 604800, seven days, so the cast below cannot overflow.
        if (!Number(text, 0, 7 * 86400, seconds)) {
            error = "--divination-valid needs whole SECONDS, not '" + text + "'";
            return true;
        }
        validSeconds = static_cast<std::int32_t>(seconds);
    } else {
        const std::optional<double> seconds = Seconds(text);
        if (!seconds || *seconds > 86400) {
            error = "--divination-close needs SECONDS, not '" + text + "'";
            return true;
        }
        closeSeconds = *seconds;
    }
    on = true;
    return true;
}

void DivinationOptions::AttachTo(GameServer& server, DivinationDesk& desk) const {
    if (!on) return;
    // Set before the desk is attached, so the first HUD ready already uses them.
    if (validSeconds) desk.SetValidSeconds(*validSeconds);
    if (closeSeconds) desk.CloseLater(*closeSeconds);
    desk.SetPrintRequests(true);
    desk.AttachTo(server);
}

// The desk is made even when `on` is false; it is then left unattached.
bool DivinationOptions::AttachTo(Realm& realm) {
    AttachTo(realm.Server(), realm.Make<DivinationDesk>());
    return true;
}

}  // namespace realm
