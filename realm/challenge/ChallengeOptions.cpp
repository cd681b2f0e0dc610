/*
 * Creates the boss and school challenge desks on the realm's server; the boss desk also gets the
 * login desk's role lookup for its bids.
 */
#include "realm/challenge/ChallengeOptions.h"

#include "realm/Realm.h"
#include "realm/challenge/FightBossDesk.h"
#include "realm/challenge/SchoolDesk.h"
#include "realm/login/LoginDesk.h"

namespace realm {

bool ChallengeOptions::AttachTo(Realm& realm) {
    FightBossDesk& boss = realm.Make<FightBossDesk>();
    boss.SetPrintRequests(true);
    boss.AttachTo(realm.Server(), realm.Logins().Roles());
    realm.Make<SchoolDesk>().AttachTo(realm.Server());
    return true;
}

}  // namespace realm
