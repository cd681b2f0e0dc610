#pragma once

#include <cstdint>

#include "realm/net/Frames.h"

namespace realm {

class GameServer;

// The server's side of the cutscene actions: it notes each request a cutscene sends (the hero put
// on a point, leaving the dungeon, a scripted monster event, a companion called or sent away) on
// standard error, and, when told to, refuses teleports with the error code of a full scene.
class StoryDesk {
public:
    static constexpr std::int32_t kSceneFull = 1009;

    bool refuseTeleport = false;

    void AttachTo(GameServer& server);

    // 30001 with the code as a varint.
    static Bytes ErrorCode(std::int32_t code);
};

}  // namespace realm
