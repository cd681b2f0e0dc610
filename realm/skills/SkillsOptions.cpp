/*
 * Creates the three skill desks and connects them to the realm's server, setting up each one
 * before it is attached.
 */
#include "realm/skills/SkillsOptions.h"

#include "realm/Realm.h"
#include "realm/combat/CombatOptions.h"
#include "realm/items/ItemOptions.h"
#include "realm/skills/LifeSkillDesk.h"
#include "realm/skills/PracticeDesk.h"
#include "realm/skills/SkillsDesk.h"

namespace realm {

bool SkillsOptions::AttachTo(Realm& realm) {
    GameServer& server = realm.Server();
    // CombatOptions must already hold its skill desk, because the pointer is dereferenced here.
    SkillsDesk& skills = realm.Make<SkillsDesk>(*realm.Of<CombatOptions>().skills);
    skills.SetPrintRequests(true);
    skills.AttachTo(server);
    LifeSkillDesk& life = realm.Make<LifeSkillDesk>();
    // Sent at each login as contribution 200 and energy 50.
    if (realm.Of<ItemOptions>().lifeItems) life.SetDemoPoints(200, 50);
    life.SetPrintRequests(true);
    life.AttachTo(server);
    PracticeDesk& practice = realm.Make<PracticeDesk>();
    practice.SetPrintRequests(true);
    practice.AttachTo(server);
    return true;
}

}  // namespace realm
