#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/net/Desk.h"
#include "realm/world/SceneHandshake.h"

namespace realm {

// The realm's school challenge desk. The challenge request (20106) is answered with the chiefs,
// the teachers and the grand master; a box request (20107 with the box 0, 1 or 2) adds the box to
// those taken and answers with them. Box requests are recorded.
class SchoolDesk : public Desk {
public:
    static constexpr std::int32_t kInfo = ProtocolIn::CMD_MENPAI_RAID_INFO;
    static constexpr std::int32_t kBox = ProtocolIn::CMD_MENPAI_REWARD;
    // The school challenge's dungeon, the one of every opponent, and the monster standing for the
    // opponent there (a monster of sub-type 10, which the client names after the opponent).
    static constexpr std::int32_t kSchoolDungeon = 9201;
    static constexpr std::int32_t kOpponentRow = 7110;
    static constexpr std::int32_t kOpponentId = 8301;

    struct Opponent {
        std::int32_t raidId = kSchoolDungeon;
        std::int32_t finishTime = 0;
        std::int64_t roleId = 0;
        std::int32_t clan = 0;
        std::string name;
    };
    struct State {
        std::vector<Opponent> chiefs;
        std::vector<Opponent> teachers;
        Opponent master;
        // Boxes taken, "0", "1", "2" joined by ",".
        std::string taken;
    };

    // The demo's challenge: four chiefs, three of them beaten; the teachers and the grand master
    // still ahead.
    static State DemoState();

    SchoolDesk() : state_(DemoState()) {}
    explicit SchoolDesk(State state) : state_(std::move(state)) {}

    void AttachTo(GameServer& server);
    std::vector<std::int32_t> BoxesAsked() const;

    // The opponent's monster in the school dungeon, a few metres ahead of the entry.
    static SceneHandshake::Spawn OpponentSpawn();

    static Bytes Info(const State& state);
    static Bytes Boxes(const std::string& taken);

private:
    State state_;
    std::vector<std::int32_t> boxesAsked_;
};

}  // namespace realm
