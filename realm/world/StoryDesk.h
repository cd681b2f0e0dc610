#pragma once

#include <cstdint>

#include "realm/net/Frames.h"

namespace realm {

class GameServer;

// The server's side of the cutscene actions: it notes each request a cutscene sends (the hero put
// on a point, leaving the dungeon, a scripted monster event, a companion called or sent away) on
// standard error, and, when told to, refuses teleports with the error code of a full scene. With
// a boss dungeon, the test scene stands for that dungeon: once the hero's HUD is up (19525) the
// server names the dungeon (20100, whose row shows its boss), and the boss close-up's monster event
// (20117) is answered with the close-up of the boss that event brings (20120).
class StoryDesk {
public:
    static constexpr std::int32_t kSceneFull = 1009;
    // The fixture dungeon whose row shows kBossShow when it is entered, and its time left.
    static constexpr std::int32_t kBossDungeon = 9015;
    static constexpr std::int32_t kBossShow = 300050;
    static constexpr std::int32_t kDungeonMillis = 600000;
    // The boss the close-up's monster event brings, shown 1.9 s after its message.
    static constexpr std::int32_t kEventBoss = 1010012;

    bool refuseTeleport = false;
    bool bossDungeon = false;

    void AttachTo(GameServer& server);

    // 30001 with the code as a varint.
    static Bytes ErrorCode(std::int32_t code);
    // 20100: the dungeon id, the milliseconds left and the state, each a varint.
    static Bytes DungeonInfo(std::int32_t dungeonId, std::int32_t millisLeft, std::int32_t state);
    // 20120: the boss whose close-up plays, a varint.
    static Bytes BossPlot(std::int32_t bossId);

private:
    void OnPayload(GameServer& to, std::int32_t id, const Bytes& payload);

    bool dungeonNamed_ = false;
};

}  // namespace realm
