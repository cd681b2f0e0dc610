#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace realm {

class GameServer;
class PanelDesk;
class RaceDesk;
class Realm;
class SceneHandshake;

// The realm's race and activity-event options, read from the command line beside the others:
//   --race                the race NPCs stand ahead of the hero and the race is run (10200 to
//                         10202); the race record arrives once the HUD is up
//   --race-joined         with --race: once the HUD is up the normal race has started (10200)
//   --random-event ID     once the HUD is up, random event ID appears (18204); its answer (18206)
//                         is echoed
//   --assist-request      once the HUD is up, two assist records of one experience kind (11001)
//                         and a request for help from "<侠>客" (11002); an acceptance is recorded
//   --treasure-boxes      once the HUD is up, the treasure boxes 1 (open), 2 (finished) and 1 again
//                         (finished) (9200)
struct RaceOptions {
    static constexpr const char* kUsage =
        "  --race                   the race NPCs stand ahead of the hero and the race is run (10200 to\n"
        "                           10202); the race record arrives once the HUD is up\n"
        "  --race-joined            with --race: once the HUD is up the normal race has started\n"
        "  --random-event ID        once the HUD is up, random event ID appears (18204); answers are echoed\n"
        "  --assist-request         once the HUD is up, two assist records of one kind (11001) and a\n"
        "                           request for help (11002); acceptances are recorded\n"
        "  --treasure-boxes         once the HUD is up, the treasure box list (9200)\n";

    bool race = false;
    bool joined = false;
    std::optional<std::int32_t> randomEvent;
    bool assist = false;
    bool treasureBoxes = false;

    // Takes the option at argv[i] with its value (advancing i); false when it is none of these.
    // A malformed value leaves `error` set.
    bool Take(int& i, int argc, char** argv, std::string& error);
    bool Any() const { return race || randomEvent || assist || treasureBoxes; }
    // The desk with its script on the server, the NPCs in the scene; the panel desk leaves the
    // race records to it.
    void AttachTo(GameServer& server, RaceDesk& desk, SceneHandshake& scene, PanelDesk& panels) const;
    // The race; its NPCs join the scene before it is handed out.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
