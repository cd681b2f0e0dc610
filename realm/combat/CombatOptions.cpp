/*
 * Reads the fight switch from the command line, then puts the skill and combat desks on the
 * realm's server. The world options must already hold a relay when the realm overload runs,
 * because it passes the dereferenced pointer on.
 */
#include "realm/combat/CombatOptions.h"

#include "realm/Realm.h"
#include "realm/combat/CombatDesk.h"
#include "realm/combat/SkillDesk.h"
#include "realm/script/OptionText.h"
#include "realm/world/WorldOptions.h"
#include "realm/world/WorldRelay.h"

namespace realm {

bool CombatOptions::Take(int& i, int, char** argv, std::string&) {
    return TakeFlag(argv[i], {{"--fight", &fight}});
}

void CombatOptions::AttachTo(GameServer& server, CombatDesk& combat, const WorldRelay& relay) const {
    // The lambda holds a reference, so the relay must live as long as the combat desk may ask for
    // places.
    combat.SetHeroPlace([&relay](GameServer::PeerId peer) { return relay.PlaceOf(peer); });
    combat.SetPrintRequests(true);
    combat.FightWhenReady(fight);
    combat.AttachTo(server);
}

bool CombatOptions::AttachTo(Realm& realm) {
    GameServer& server = realm.Server();
    const WorldOptions& world = realm.Of<WorldOptions>();
    skills = &realm.Make<SkillDesk>();
    skills->AttachTo(server);
    CombatDesk& combat = realm.Make<CombatDesk>(world.HeroOf());
    AttachTo(server, combat, *world.relay);
    realm.Steps(combat);
    return true;
}

}  // namespace realm
