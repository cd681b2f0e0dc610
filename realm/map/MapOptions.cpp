/*
 * Reads the map options and sets up the desks for revives, the tavern, ring duels and GM lines.
 * Take fills the fields while the command line is read; the realm's AttachTo later makes the desks
 * and passes them to the longer overload, which applies those fields.
 */
#include "realm/map/MapOptions.h"

#include <optional>
#include <cstdint>

#include "realm/Realm.h"
#include "realm/battle/CompeteDesk.h"
#include "realm/battle/CompeteDuellist.h"
#include "realm/items/ItemOptions.h"
#include "realm/login/LoginDesk.h"
#include "realm/map/GmDesk.h"
#include "realm/map/PlayerQueryDesk.h"
#include "realm/map/PlayerQueryOptions.h"
#include "realm/map/ReviveDesk.h"
#include "realm/map/TavernDesk.h"
#include "realm/script/OptionText.h"
#include "realm/world/SceneHandshake.h"
#include "realm/world/WorldOptions.h"

namespace realm {

// True means the option was recognised, not that it was valid: a bad value returns true with error
// set, and the caller checks for that.
bool MapOptions::Take(int& i, int argc, char** argv, std::string& error) {
    if (std::string(argv[i]) == "--revive-kill-in") {
        long long scene = 0;
        // The bounds keep the later cast to 32 bits exact.
        if (i + 1 >= argc || !Number(argv[i + 1], 1, 0x7FFFFFFF, scene)) {
            error = "--revive-kill-in needs a scene id";
            return true;
        }
        // Leaves i on the scene id, and the loop in main then steps past it.
        ++i;
        reviveKill = true;
        reviveKillScene = static_cast<std::int32_t>(scene);
        return true;
    }
    if (!TakeFlag(argv[i], {{"--revive-kill", &reviveKill},
                            {"--duel-demo", &duelDemo},
                            {"--duel-challenge", &duelChallenge}}))
        return false;
    // The challenge needs the duellist, who is attached only when duelDemo is set.
    if (duelChallenge) duelDemo = true;
    return true;
}

void MapOptions::AddTo(SceneHandshake& scene) const {
    if (duelDemo) scene.others.push_back(CompeteDuellist::Spawn());
}

void MapOptions::AttachTo(GameServer& server, ReviveDesk& revive, TavernDesk& tavern, CompeteDesk& duels,
                          CompeteDuellist& duellist, PlayerQueryDesk& players) const {
    // The desks are configured before they are attached, so no request meets one half set up.
    revive.SetScriptedKill(reviveKill);
    revive.SetKillScene(reviveKillScene);
    revive.SetPrintRequests(true);
    revive.AttachTo(server);
    tavern.SetPrintRequests(true);
    tavern.AttachTo(server);
    duels.SetPrintRequests(true);
    duels.AttachTo(server);
    // The revive, tavern and duel desks are attached by now whatever the options; only the realm's
    // own duellist depends on the flag.
    if (!duelDemo) return;
    players.AddPlayer(CompeteDuellist::QueryRecord());
    duellist.SetChallenges(duelChallenge);
    duellist.AttachTo(server);
}

bool MapOptions::AttachTo(Realm& realm) {
    GameServer& server = realm.Server();
    const LoginDesk& logins = realm.Logins();
    ReviveDesk& revive = realm.Make<ReviveDesk>(realm.Of<WorldOptions>().HeroOf());
    TavernDesk& tavern = realm.Make<TavernDesk>(logins.Roles(), realm.Of<ItemOptions>().Items(realm));
    CompeteDesk& duels =
        realm.Make<CompeteDesk>([&logins](GameServer::PeerId peer) -> std::optional<CompeteDesk::Player> {
            // Looked up at the time of asking, so a duel uses the role now entered on that
            // connection; without one there is no player.
            const std::optional<LoginDesk::EnteringRole> entered = logins.RoleEnteredOn(peer);
            if (!entered) return std::nullopt;
            return CompeteDesk::Player{entered->role.roleId, entered->role.roleName, entered->role.roleLv,
                                       entered->role.clan};
        });
    // Made even without the demo, as the overload takes it by reference, but then never attached.
    CompeteDuellist& duellist = realm.Make<CompeteDuellist>(duels);
    AttachTo(server, revive, tavern, duels, duellist, *realm.Of<PlayerQueryOptions>().queries);
    GmDesk& gm = realm.Make<GmDesk>();
    gm.SetPrintRequests(true);
    gm.AttachTo(server);
    // These three desks are registered for the realm's steps; the GM desk is not, as it acts only
    // when a message arrives.
    realm.Steps(revive);
    realm.Steps(tavern);
    realm.Steps(duels);
    return true;
}

}  // namespace realm
