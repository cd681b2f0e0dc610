#include "realm/challenge/DragonOptions.h"

#include "realm/challenge/ChallengeParty.h"
#include "realm/challenge/DragonDesk.h"
#include "realm/challenge/GoldCopyDesk.h"
#include "realm/dungeon/DungeonDesk.h"
#include "realm/world/SceneHandshake.h"

namespace realm {

bool DragonOptions::Take(int i, char** argv) {
    const std::string arg = argv[i];
    if (arg == "--dragon-gate") {
        dragonGate = true;
        return true;
    }
    if (arg == "--gold-copy") {
        goldCopy = true;
        return true;
    }
    return false;
}

void DragonOptions::AttachTo(GameServer& server, DragonDesk& dragon, GoldCopyDesk& goldCopy,
                             ChallengeParty& party, SceneHandshake& scene) const {
    if (dragonGate) {
        dragon.AttachTo(server);
        DragonDesk::PlaceNpc(scene);
        // Every gate in the first gate scene, ten minutes.
        for (const std::int32_t gate : {9301, 9302})
            party.AddDungeon(
                gate, {DragonDesk::kFirstScene, 600000,
                       [&dragon](GameServer::PeerId peer, std::int32_t id) { dragon.WinLater(peer, id); }});
    }
    if (this->goldCopy) {
        goldCopy.AttachTo(server);
        GoldCopyDesk::PlaceNpc(scene);
        party.AddDungeon(GoldCopyDesk::kDungeon,
                         {DungeonDesk::kDungeonScene, 900000,
                          [&goldCopy](GameServer::PeerId peer, std::int32_t) { goldCopy.Play(peer); }});
    }
    if (Any()) party.AttachTo(server);
}

}  // namespace realm
