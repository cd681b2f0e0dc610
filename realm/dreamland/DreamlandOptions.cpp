/*
 * Turns command-line options into settings for a DreamlandDesk and wires that desk into the realm.
 * Take fills points and cues while arguments are read; AttachTo copies them to the desk, so
 * parsing has to be finished first.
 */
#include "realm/dreamland/DreamlandOptions.h"

#include <charconv>
#include <optional>
#include <vector>

#include "realm/Realm.h"
#include "realm/login/LoginDesk.h"
#include "realm/script/TimedCue.h"

namespace realm {

bool DreamlandOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if ((arg != "--dreamland-play" && arg != "--dreamland-points") || i + 1 >= argc) return false;
    const std::string text = argv[++i];
    if (arg == "--dreamland-points") {
        const char* end = text.data() + text.size();
        const auto [stop, rc] = std::from_chars(text.data(), end, points);
        // The whole value must be a number: "12x" stops before the end, and "-1" parses but is
        // below 0.
        if (text.empty() || rc != std::errc() || stop != end || points < 0)
            error = "--dreamland-points needs a count from 0, not '" + text + "'";
        // True means the option was consumed, even with error set, so the caller has to check
        // both.
        return true;
    }
    if (const std::optional<std::vector<TimedCue>> more = ParseTimedCues(text, &DreamlandDesk::IsCue))
        cues.insert(cues.end(), more->begin(), more->end());
    else
        error = "--dreamland-play needs WHAT@SECONDS entries joined by \",\", not '" + text + "'";
    return true;
}

void DreamlandOptions::AttachTo(GameServer& server, DreamlandDesk& desk, const LoginDesk& login) const {
    // The name is looked up at each call; login is held by reference and must outlive the desk.
    desk.SetRoleName([&login](GameServer::PeerId peer) -> std::optional<std::string> {
        const std::optional<LoginDesk::EnteringRole> role = login.RoleEnteredOn(peer);
        if (!role) return std::nullopt;
        return role->role.roleName;
    });
    desk.SetPoints(points, 2);
    desk.AddCues(cues);
    desk.SetPrintRequests(true);
    desk.AttachTo(server);
}

bool DreamlandOptions::AttachTo(Realm& realm) {
    DreamlandDesk& desk = realm.Make<DreamlandDesk>();
    AttachTo(realm.Server(), desk, realm.Logins());
    realm.Steps(desk);
    return true;
}

}  // namespace realm
