#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

class SceneHandshake;

// The realm's side of the race and of the other activity events: it runs each connection's race
// from checkpoint to checkpoint, answers the random event's choice and records the assist
// acceptances; what it says unasked once the HUD is up (19525) is scripted.
//   10200  the connection's race records and current race
//   10201  int32 type: 1 when the race starts (a master race only after a finished normal one),
//          then 10200; 0 otherwise
//   10202  int32 type, int32 NPC id: 1 when the NPC is the current checkpoint, then 10200 with the
//          next one, or after the last with status 2, a rank and the reward; 0 otherwise
//   18206  int32 event id, int32 answer: answered with the two as varints
//   11001  int64 requester, int32 assist kind: recorded
class RaceDesk : public Desk {
public:
    // The start NPC (kind 17), the finish NPC (kind 18), the checkpoint NPCs of the normal race
    // in order (system parameter 131) and the reward of a finished run.
    struct Course {
        std::int32_t startNpc = 0;
        std::int32_t finishNpc = 0;
        std::vector<std::int32_t> checkpoints;
        std::string reward;
    };
    static Course Demo();

    struct Accepted {
        std::int64_t targetRoleId = 0;
        std::int32_t assistantId = 0;
    };

    explicit RaceDesk(Course course) : course_(std::move(course)) {}

    void AttachTo(GameServer& server);
    // The race NPCs stand a few metres ahead of the hero in the test scene.
    void PlaceNpcs(SceneHandshake& scene) const;
    // Said to a connection once its HUD is up, in order.
    void SayOnHudReady(std::vector<Bytes> payloads);
    // Once its HUD is up, a connection's normal race has started as if joined at the start NPC
    // (10200 of the running race).
    void JoinOnHudReady(bool on) { joined_ = on; }

    std::vector<Accepted> accepted() const;

    // One race record as 10200 carries it.
    struct Record {
        std::int32_t type = 0;
        std::int32_t startSec = 0;
        std::int32_t endSec = 0;
        std::int32_t idx = 0;
        std::int32_t status = 0;
        std::string topRoleName;
        std::int32_t topSec = 0;
    };
    struct Race {
        std::vector<Record> records;
        std::int32_t type = 0;
        std::int32_t rank = 0;
        std::string reward;
    };
    static Bytes Info(const Race& race);
    // 9200: the treasure boxes (id, count, finish state).
    struct Box {
        std::int32_t id = 0;
        std::int32_t count = 0;
        std::int32_t finishState = 0;
    };
    static Bytes TreasureBoxes(const std::vector<Box>& boxes);
    // 11001: assist records (kind, role, experience, just points, target).
    struct Assist {
        std::int32_t assistantId = 0;
        std::int64_t roleId = 0;
        std::int32_t exp = 0;
        std::int32_t justExp = 0;
        std::int64_t targetRoleId = 0;
    };
    static Bytes AssistList(const std::vector<Assist>& records);
    // 11002: a request for help.
    static Bytes AssistRequest(std::int64_t targetRoleId, std::int32_t level, const std::string& name,
                               std::int32_t clan, std::int32_t gender, std::int32_t assistantId);
    // 18204: a random event appears.
    static Bytes RandomEvent(std::int32_t eventId);

private:
    void Answer(GameServer& server, std::int32_t id, const Bytes& payload);
    static void Start(Race& race, std::int32_t type);

    Course course_;
    std::map<GameServer::PeerId, Race> races_;
    std::vector<Accepted> accepted_;
    std::vector<Bytes> onHudReady_;
    bool joined_ = false;
};

}  // namespace realm
