/*
 * Reads four flags and sets up from them the dragon gate, the gold copy, the secret land and the
 * seven-days raid. Each flag places an NPC in the scene and registers its dungeons with the party,
 * with a callback where entering must start something. The party is attached to the server only
 * when at least one flag is set.
 */
#include "realm/challenge/DragonOptions.h"

#include <optional>
#include <cstdint>

#include "realm/Realm.h"
#include "realm/challenge/ChallengeParty.h"
#include "realm/challenge/DragonDesk.h"
#include "realm/challenge/GoldCopyDesk.h"
#include "realm/dungeon/DungeonDesk.h"
#include "realm/login/LoginDesk.h"
#include "realm/script/OptionText.h"
#include "realm/team/TeamOptions.h"
#include "realm/world/SceneHandshake.h"
#include "realm/world/WorldOptions.h"

namespace realm {

// Each option is a bare flag without a value, so i is not advanced and no error is set.
bool DragonOptions::Take(int& i, int, char** argv, std::string&) {
    return TakeFlag(argv[i], {{"--dragon-gate", &dragonGate},
                              {"--gold-copy", &goldCopy},
                              {"--secret-land", &secretLand},
                              {"--seven-days", &sevenDays}});
}

void DragonOptions::AttachTo(GameServer& server, DragonDesk& dragon, GoldCopyDesk& goldCopy,
                             ChallengeParty& party, SceneHandshake& scene) const {
    // The callback holds dragon by reference, so the desk must outlive the party's use of it. An
    // id of 9302 passed to it queues the win of gate 9302.
    if (dragonGate) {
        dragon.AttachTo(server);
        DragonDesk::PlaceNpc(scene);
        // Every gate in the first gate scene, ten minutes.
        for (const std::int32_t gate : {9301, 9302})
            party.AddDungeon(
                gate, {DragonDesk::kFirstScene, 600000,
                       [&dragon](GameServer::PeerId peer, std::int32_t id) { dragon.WinLater(peer, id); }});
    }
    // The parameter goldCopy hides the flag of the same name, so the flag needs this->.
    if (this->goldCopy) {
        goldCopy.AttachTo(server);
        GoldCopyDesk::PlaceNpc(scene);
        party.AddDungeon(GoldCopyDesk::kDungeon,
                         {DungeonDesk::kDungeonScene, 900000,
                          [&goldCopy](GameServer::PeerId peer, std::int32_t) { goldCopy.Play(peer); }});
    }
    // The secret land plays on the dreamland desk once the party stands in it; the seven-days raid
    // is only entered.
    if (secretLand) {
        scene.others.push_back(SceneHandshake::Make(kSecretLandNpcUid, 2, 0, 450, kSecretLandNpc));
        party.AddDungeon(kSecretLand, {DungeonDesk::kDungeonScene, 600000, nullptr});
    }
    if (sevenDays) {
        scene.others.push_back(SceneHandshake::Make(kSevenDaysNpcUid, 2, 0, 450, kSevenDaysNpc));
        party.AddDungeon(kSevenDaysRaid, {DungeonDesk::kDungeonScene, 600000, nullptr});
    }
    // The dungeons are added before the party is attached.
    if (Any()) party.AttachTo(server);
}

// The desks and the party are made and stepped whichever flags are set; the flags decide only what
// is attached. The login desk is held by reference, so a connection's role is looked up at each
// request.
bool DragonOptions::AttachTo(Realm& realm) {
    const LoginDesk& logins = realm.Logins();
    DragonDesk& dragon = realm.Make<DragonDesk>([&logins](GameServer::PeerId peer) -> std::optional<std::int64_t> {
        const std::optional<LoginDesk::EnteringRole> role = logins.RoleEnteredOn(peer);
        if (!role) return std::nullopt;
        return role->role.roleId;
    });
    GoldCopyDesk& goldCopy = realm.Make<GoldCopyDesk>();
    ChallengeParty& party = realm.Make<ChallengeParty>(realm.Of<TeamOptions>().Teams(realm), logins.Roles());
    AttachTo(realm.Server(), dragon, goldCopy, party, realm.Of<WorldOptions>().Scene(realm));
    realm.Steps(goldCopy);
    realm.Steps(dragon);
    realm.Steps(party);
    return true;
}

}  // namespace realm
