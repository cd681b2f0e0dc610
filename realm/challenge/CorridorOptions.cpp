/*
 * Collects the corridor's command-line options into a flag and a list of timed cues, then applies
 * them to a corridor desk and a scene. Options must be taken before attaching, since the desk gets
 * the cues gathered so far.
 */
#include "realm/challenge/CorridorOptions.h"

#include <optional>
#include <vector>

#include "realm/Realm.h"
#include "realm/script/TimedCue.h"
#include "realm/world/SceneHandshake.h"
#include "realm/world/WorldOptions.h"

namespace realm {

// As the last argument, --corridor-play has no value and gives false. A malformed value still
// gives true, so the caller must look at error.
bool CorridorOptions::Take(int& i, int argc, char** argv, std::string& error) {
    const std::string arg = argv[i];
    if (arg == "--corridor") {
        corridor = true;
        return true;
    }
    if (arg != "--corridor-play" || i + 1 >= argc) return false;
    const std::string text = argv[++i];
    if (const std::optional<std::vector<TimedCue>> more = ParseTimedCues(text, &CorridorDesk::IsCue)) {
        cues.insert(cues.end(), more->begin(), more->end());
    } else {
        error = "--corridor-play needs WHAT@SECONDS entries (win, speedwin, speedfail, timeup), not '" +
                text + "'";
        cues.clear();
    }
    return true;
}

void CorridorOptions::AttachTo(GameServer& server, CorridorDesk& desk, SceneHandshake& scene) const {
    if (!Any()) return;
    desk.SetPrintRequests(true);
    desk.AddCues(cues);
    // Cues alone run the desk without its NPC.
    if (corridor) CorridorDesk::PlaceNpc(scene);
    desk.AttachTo(server);
}

bool CorridorOptions::AttachTo(Realm& realm) {
    CorridorDesk& desk = realm.Make<CorridorDesk>();
    AttachTo(realm.Server(), desk, realm.Of<WorldOptions>().Scene(realm));
    realm.Steps(desk);
    return true;
}

}  // namespace realm
