#include "realm/map/MapOptions.h"

#include "realm/battle/CompeteDesk.h"
#include "realm/battle/CompeteDuellist.h"
#include "realm/map/ReviveDesk.h"
#include "realm/map/TavernDesk.h"
#include "realm/script/OptionText.h"
#include "realm/world/SceneHandshake.h"

namespace realm {

bool MapOptions::Take(int& i, int, char** argv, std::string&) {
    return TakeFlag(argv[i], {{"--revive-kill", &reviveKill}, {"--duel-demo", &duelDemo}});
}

void MapOptions::AddTo(SceneHandshake& scene) const {
    if (duelDemo) scene.others.push_back(CompeteDuellist::Spawn());
}

void MapOptions::AttachTo(GameServer& server, ReviveDesk& revive, TavernDesk& tavern, CompeteDesk& duels,
                          CompeteDuellist& duellist) const {
    revive.SetScriptedKill(reviveKill);
    revive.SetPrintRequests(true);
    revive.AttachTo(server);
    tavern.SetPrintRequests(true);
    tavern.AttachTo(server);
    duels.SetPrintRequests(true);
    duels.AttachTo(server);
    if (duelDemo) duellist.AttachTo(server);
}

}  // namespace realm
