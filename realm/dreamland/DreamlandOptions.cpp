#include "realm/dreamland/DreamlandOptions.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "realm/login/LoginDesk.h"

namespace realm {

namespace {

// "WHAT@S" entries joined by ","; none when any entry is no cue or its seconds are no number from 0.
std::optional<std::vector<DreamlandDesk::Cue>> Cues(const std::string& text) {
    std::vector<DreamlandDesk::Cue> cues;
    std::size_t at = 0;
    while (true) {
        const std::size_t comma = text.find(',', at);
        const std::string entry =
            text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        const std::size_t mark = entry.find('@');
        if (mark == std::string::npos) return std::nullopt;
        DreamlandDesk::Cue cue;
        cue.what = entry.substr(0, mark);
        const std::string seconds = entry.substr(mark + 1);
        const char* end = seconds.data() + seconds.size();
        const auto [stop, rc] = std::from_chars(seconds.data(), end, cue.seconds);
        if (!DreamlandDesk::IsCue(cue.what) || seconds.empty() || rc != std::errc() || stop != end ||
            !std::isfinite(cue.seconds) || cue.seconds < 0)
            return std::nullopt;
        cues.push_back(std::move(cue));
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    return cues;
}

}  // namespace

bool DreamlandOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if ((arg != "--dreamland-play" && arg != "--dreamland-points") || i + 1 >= argc) return false;
    const std::string text = argv[++i];
    if (arg == "--dreamland-points") {
        const char* end = text.data() + text.size();
        const auto [stop, rc] = std::from_chars(text.data(), end, points);
        if (text.empty() || rc != std::errc() || stop != end || points < 0)
            error = "--dreamland-points needs a count from 0, not '" + text + "'";
        return true;
    }
    if (const std::optional<std::vector<DreamlandDesk::Cue>> more = Cues(text))
        cues.insert(cues.end(), more->begin(), more->end());
    else
        error = "--dreamland-play needs WHAT@SECONDS entries joined by \",\", not '" + text + "'";
    return true;
}

void DreamlandOptions::AttachTo(GameServer& server, DreamlandDesk& desk, const LoginDesk& login) const {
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

}  // namespace realm
