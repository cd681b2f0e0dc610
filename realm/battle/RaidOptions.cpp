/*
 * Turns the raid's command-line flag into an NPC in the scene and sets up the raid desk, which
 * does not depend on the flag.
 */
#include "realm/battle/RaidOptions.h"

#include "realm/Realm.h"
#include "realm/battle/HundredDesk.h"
#include "realm/script/OptionText.h"
#include "realm/world/SceneHandshake.h"

namespace realm {

bool RaidOptions::Take(int& i, int, char** argv, std::string&) {
    return TakeFlag(argv[i], {{"--raid-envoy", &envoy}});
}

void RaidOptions::AddTo(SceneHandshake& scene) const {
    if (envoy) scene.others.push_back(SceneHandshake::Make(8135, 2, 100, 550, 30135));
}

bool RaidOptions::AttachTo(Realm& realm) {
    HundredDesk& raid = realm.Make<HundredDesk>();
    raid.SetPrintRequests(true);
    raid.AttachTo(realm.Server());
    // The entry's script is queued, so the desk must be stepped; ranking answers go out without
    // it.
    realm.Steps(raid);
    return true;
}

}  // namespace realm
