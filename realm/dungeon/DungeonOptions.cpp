#include "realm/dungeon/DungeonOptions.h"

#include <iostream>
#include <optional>

#include "realm/login/LoginDesk.h"
#include "realm/script/TimedCue.h"
#include "realm/team/TeamDesk.h"

namespace realm {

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
    if (const std::optional<std::vector<TimedCue>> more = ParseTimedCues(text, &DungeonDesk::IsCue))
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
    std::string error;
    if (std::optional<DungeonScenes> scenes = DungeonScenes::Load(DungeonScenes::FixtureFolder(), error))
        desk.SetScenes(std::move(*scenes));
    else
        std::cerr << "realm: every dungeon is played in scene " << DungeonDesk::kDungeonScene << ": " << error
                  << "\n";
    desk.AddCues(cues);
    desk.SetSpectator(spectator);
    desk.SetGuardSceneOnReady(guardScene);
    desk.SetPrintRequests(true);
    desk.AttachTo(server);
}

DungeonDesk::PartyOf DungeonOptions::PartyOf(const GameServer& server, const LoginDesk& login,
                                             const TeamDesk& teams) {
    return [&server, &login, &teams](GameServer::PeerId peer) {
        std::vector<GameServer::PeerId> others;
        const std::optional<std::int64_t> role = login.RoleOn(peer);
        const std::optional<TeamDesk::Team> team = role ? teams.TeamOf(*role) : std::nullopt;
        if (!team) return others;
        for (const GameServer::PeerId other : server.Peers()) {
            const std::optional<std::int64_t> member = other == peer ? std::nullopt : login.RoleOn(other);
            if (!member) continue;
            for (const TeamDesk::Member& in : team->members)
                if (in.player.roleId == *member) others.push_back(other);
        }
        return others;
    };
}

}  // namespace realm
