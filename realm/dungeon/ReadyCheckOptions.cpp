/*
 * Builds the ready-check relay over the realm's teams and login roles and attaches it to the
 * server.
 */
#include "realm/dungeon/ReadyCheckOptions.h"

#include <map>
#include <utility>
#include <cstdint>

#include "realm/Realm.h"
#include "realm/dungeon/DungeonReadyRelay.h"
#include "realm/login/LoginDesk.h"
#include "realm/team/TeamOptions.h"

namespace realm {

bool ReadyCheckOptions::AttachTo(Realm& realm) {
    // Each entry is dungeon, scene, milliseconds: 9103 plays in scene 1002 for 600000 ms, which is
    // ten minutes.
    std::map<std::int32_t, DungeonReadyRelay::Place> places = {
        {9103, {1002, 600000}}, {9561, {1020, 600000}}, {9562, {1020, 600000}}, {9563, {1020, 600000}}};
    DungeonReadyRelay& ready =
        realm.Make<DungeonReadyRelay>(realm.Of<TeamOptions>().Teams(realm), realm.Logins().Roles(), std::move(places));
    ready.SetPrintRequests(true);
    ready.AttachTo(realm.Server());
    return true;
}

}  // namespace realm
