#pragma once

#include <string>

#include "realm/net/Desk.h"
#include "realm/net/GameServer.h"

namespace realm {

class Realm;
class SceneHandshake;
class StoryDesk;
class WorldRelay;

// The test scene's options: who stands in it beside the hero, what the hero hears on arrival and
// which teleports and dungeon scenes the story answers.
struct WorldOptions {
    static constexpr const char* kUsage =
        "  --arrival                a hero spawned hears the map's notices (19670); once its HUD is ready\n"
        "                           (19525) it levels up (19002) and is told the title it wears (6111)\n"
        "  --sect-envoy             the sect's envoy (NPC 30001) stands 3 m ahead of the hero\n"
        "  --exam-final-npc         the final examination's examiner (NPC 30234) stands beside the hero\n"
        "  --refuse-teleport        refuse every teleport (18002) with the error code of a full scene "
        "(1009)\n"
        "  --boss-dungeon           once the hero's HUD is up (19525) the test scene stands for dungeon "
        "9015,\n"
        "                           whose boss close-up shows (20100); the close-up's monster event (20117)\n"
        "                           brings boss 1010012's close-up (20120)\n"
        "  --quest-herbs            three herbs (400003) to gather stand a few metres beside the hero\n"
        "  --photo-scene            the photo mode's cast around the hero: friend 7002 (--friends), guild\n"
        "                           members 300001 and 300003 (--guild --guild-member 101:N), sworn brother "
        "7300\n"
        "                           (--sworn-group ID:NAME:10001,7300), lover 7400 (--married "
        "ACCOUNT:7400:6),\n"
        "                           NPCs 30001 (showNpc 1) and 30950 (showNpc 0), a bandit and a herb\n";

    bool arrival = false;
    bool sectEnvoy = false;
    bool examFinalNpc = false;
    bool refuseTeleport = false;
    bool bossDungeon = false;
    bool questHerbs = false;
    bool photoScene = false;

    // Takes the option at argv[i] (advancing i); false when it is none of these.
    bool Take(int& i, int argc, char** argv, std::string& error);
    // The scene's NPCs and herbs, the arrival's notices and the teleports it refuses.
    void AddTo(SceneHandshake& scene) const;
    // The story desk on the server: the teleports it refuses and the boss dungeon it stands for.
    void AttachTo(GameServer& server, StoryDesk& story) const;
    // The scene handshake (made on the first ask, the areas' fixed NPCs in it), the gathering, the
    // story and the world relay that keeps the connections' heroes.
    bool AttachTo(Realm& realm);
    SceneHandshake& Scene(Realm& realm);
    // The hero each connection plays and the scene it stands in, once the relay keeps them.
    HeroOfPeer HeroOf() const;
    SceneOfPeer SceneOf() const;

    SceneHandshake* scene = nullptr;
    WorldRelay* relay = nullptr;
};

}  // namespace realm
