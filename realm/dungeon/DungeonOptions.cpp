#include "realm/dungeon/DungeonOptions.h"

#include <charconv>
#include <cmath>

#include "realm/login/LoginDesk.h"

namespace realm {

namespace {

// "WHAT@S" entries joined by ","; none when any entry is no cue or its seconds are no number from 0.
std::optional<std::vector<DungeonDesk::Cue>> Cues(const std::string& text) {
    std::vector<DungeonDesk::Cue> cues;
    std::size_t at = 0;
    while (true) {
        const std::size_t comma = text.find(',', at);
        const std::string entry =
            text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        const std::size_t mark = entry.find('@');
        if (mark == std::string::npos) return std::nullopt;
        DungeonDesk::Cue cue;
        cue.what = entry.substr(0, mark);
        const std::string seconds = entry.substr(mark + 1);
        const char* end = seconds.data() + seconds.size();
        const auto [stop, rc] = std::from_chars(seconds.data(), end, cue.seconds);
        if (!DungeonDesk::IsCue(cue.what) || seconds.empty() || rc != std::errc() || stop != end ||
            !std::isfinite(cue.seconds) || cue.seconds < 0)
            return std::nullopt;
        cues.push_back(std::move(cue));
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    return cues;
}

}  // namespace

bool DungeonOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if (arg == "--dungeon-spectator") {
        spectator = true;
        return true;
    }
    if (arg == "--dungeon-guard-scene") {
        guardScene = true;
        return true;
    }
    if (arg != "--dungeon-play" || i + 1 >= argc) return false;
    const std::string text = argv[++i];
    if (const std::optional<std::vector<DungeonDesk::Cue>> more = Cues(text))
        cues.insert(cues.end(), more->begin(), more->end());
    else
        error = "--dungeon-play needs WHAT@SECONDS entries joined by \",\", not '" + text + "'";
    return true;
}

void DungeonOptions::AttachTo(GameServer& server, DungeonDesk& desk, const LoginDesk& login,
                              DungeonDesk::HeroRecord heroRecord) const {
    desk.SetRoleOf([&login](GameServer::PeerId peer) -> std::optional<std::pair<std::int64_t, std::string>> {
        const std::optional<LoginDesk::EnteringRole> role = login.RoleEnteredOn(peer);
        if (!role) return std::nullopt;
        return std::make_pair(role->role.roleId, role->role.roleName);
    });
    desk.SetHeroRecord(std::move(heroRecord));
    desk.AddCues(cues);
    desk.SetSpectator(spectator);
    desk.SetGuardSceneOnReady(guardScene);
    desk.SetPrintRequests(true);
    desk.AttachTo(server);
}

}  // namespace realm
