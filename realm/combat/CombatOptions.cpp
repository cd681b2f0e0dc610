#include "realm/combat/CombatOptions.h"

#include "realm/combat/CombatDesk.h"
#include "realm/script/OptionText.h"
#include "realm/world/WorldRelay.h"

namespace realm {

bool CombatOptions::Take(int& i, int, char** argv, std::string&) {
    return TakeFlag(argv[i], {{"--fight", &fight}});
}

void CombatOptions::AttachTo(GameServer& server, CombatDesk& combat, const WorldRelay& relay) const {
    combat.SetHeroPlace([&relay](GameServer::PeerId peer) { return relay.PlaceOf(peer); });
    combat.SetPrintRequests(true);
    combat.FightWhenReady(fight);
    combat.AttachTo(server);
}

}  // namespace realm
