/*
 * Reads the dungeon options and builds a DungeonDesk from them, connected to the login, world and
 * team parts of the realm. Take collects the values first; the Realm overload of AttachTo then
 * makes the desk, passes it the settings and sources, adds the school dungeon's opponent and
 * registers it for the realm's steps. The sources are callbacks that look up roles, teams and hero
 * records when the desk asks, so they follow later logins and team changes.
 */
#include "realm/dungeon/DungeonOptions.h"

#include <cstdint>
#include <iostream>
#include <optional>
#include <utility>
#include <vector>

#include "realm/Realm.h"
#include "realm/challenge/SchoolDesk.h"
#include "realm/login/LoginDesk.h"
#include "realm/script/TimedCue.h"
#include "realm/team/TeamDesk.h"
#include "realm/team/TeamOptions.h"
#include "realm/world/WorldOptions.h"
#include "realm/world/WorldRelay.h"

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
    // An option without a value after it is reported as not taken, the same as an unknown one.
    if (arg != "--dungeon-play" || i + 1 >= argc) return false;
    const std::string text = argv[++i];
    // Repeated options add to the list. A malformed text adds nothing and sets error, yet the
    // option still counts as taken.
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
    // A failed load is not fatal: the desk keeps its default scenes and the reason goes to the
    // error stream.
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
    // The references are kept in the callback, so server, login and teams must outlive the desk
    // that holds it.
    return [&server, &login, &teams](GameServer::PeerId peer) {
        std::vector<GameServer::PeerId> others;
        const std::optional<std::int64_t> role = login.RoleOn(peer);
        // A connection with no role has no team either; both cases end in an empty list, and a
        // team entry then moves only the captain.
        const std::optional<TeamDesk::Team> team = role ? teams.TeamOf(*role) : std::nullopt;
        if (!team) return others;
        for (const GameServer::PeerId other : PeersOfAny(server, login.Roles(), team->Roles()))
            if (other != peer) others.push_back(other);
        return others;
    };
}

bool DungeonOptions::AttachTo(Realm& realm) {
    GameServer& server = realm.Server();
    const WorldOptions& world = realm.Of<WorldOptions>();
    DungeonDesk& desk = realm.Make<DungeonDesk>();
    AttachTo(server, desk, realm.Logins(), [&world](GameServer::PeerId peer) {
        // The relay is tested at each call and may be absent; a spectator entry then goes ahead
        // without the hero's record.
        return world.relay ? world.relay->HeroRecord(peer) : std::nullopt;
    });
    desk.SetPartyOf(PartyOf(server, realm.Logins(), realm.Of<TeamOptions>().Teams(realm)));
    desk.AddSpawns(SchoolDesk::kSchoolDungeon, {SchoolDesk::OpponentSpawn()});
    realm.Steps(desk);
    return true;
}

}  // namespace realm
