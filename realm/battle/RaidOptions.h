#pragma once

#include <string>

#include "realm/net/Desk.h"

namespace realm {

class HundredDesk;
class Realm;
class SceneHandshake;

// The hundred-weapons raid's options: its envoy in the scene. The raid desk answers whatever the
// options.
struct RaidOptions {
    static constexpr const char* kUsage =
        "  --raid-envoy             the hundred-weapons raid's envoy (NPC 30135) stands 3 m ahead of\n"
        "                           the hero; its menu enters the raid (24000), which the realm runs\n";

    bool envoy = false;

    bool Take(int& i, int argc, char** argv, std::string& error);
    // The envoy standing in the scene, before the scene is handed out.
    void AddTo(SceneHandshake& scene) const;
    // The hundred-weapons raid, scripted from its entry.
    bool AttachTo(Realm& realm);
};

}  // namespace realm
