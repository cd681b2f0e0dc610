#pragma once

#include <string>
#include <vector>

#include "realm/challenge/CorridorDesk.h"

namespace realm {

class Realm;
class SceneHandshake;

// The realm's corridor options, read from the command line beside the others:
//   --corridor                  the corridor's NPC stands beside the hero and the corridor is run
//                               (19501 to 19515)
//   --corridor-play WHAT@S[,...]  S seconds after each corridor entry, WHAT (repeatable)
struct CorridorOptions {
    static constexpr const char* kUsage =
        "  --corridor               the endless corridor's NPC stands beside the hero and the corridor is\n"
        "                           run (19501 to 19515; entries move the hero into scene 207001)\n"
        "  --corridor-play WHAT@S[,WHAT@S...]\n"
        "                           S seconds after each corridor entry, WHAT: win (20101 of the corridor's\n"
        "                           dungeon), speedwin (19511), speedfail (19512), timeup (19513) "
        "(repeatable)\n";

    bool corridor = false;
    std::vector<CorridorDesk::Cue> cues;

    // Takes the option at argv[i] with its value (advancing i); false when it is none of these.
    // A malformed value leaves `error` set.
    bool Take(int& i, int argc, char** argv, std::string& error);
    bool Any() const { return corridor || !cues.empty(); }
    // The desk with its cues on the server, the NPC in the scene.
    void AttachTo(GameServer& server, CorridorDesk& desk, SceneHandshake& scene) const;
    // The endless corridor; its NPC joins the scene before it is handed out.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
