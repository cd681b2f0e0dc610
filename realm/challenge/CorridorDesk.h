#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "realm/net/Desk.h"
#include "realm/script/TimedCue.h"

namespace realm {

class SceneHandshake;

// The realm's side of the endless corridor, one record per connection:
//   19501  the record: stage level, speed level, points, the two daily offers, experience and the
//          stage record
//   19502  byte mode and four blessing bytes: code 4 when the blessings cost more than the points;
//          otherwise code 1, the points spent and the hero moved into the corridor's scene; once it
//          stands there (18410): 20100 (the corridor's dungeon, ten minutes, state 0), 19505 (the
//          stage, floor 1, progress 0 of 100), 19506 (progress 50), 19514, 19515, then the cues
//   19503  code 1 and 19505 of the next floor, or code 2 from the last floor
//   19504  code 1 and 19505 of the floor before, or code 2 from the first floor
//   19508  code 1 with new offers and the points less the exchange's price, or code 2 when short
//   19509  int32 item: code 1 with the points less the claim's price, 3 once claimed today, 4 for an
//          item that is no offer, 2 when short
//   19510  code 5 before a stage was passed, 2 once claimed today, 1 otherwise
//   19507  the dungeon desk brings the hero out; what was still due is dropped
// Once the hero stands in the corridor's scene, its two floor NPCs spawn there: the one who leads
// on to the next floor (menu kind 16) and the one who leads back (kind 15).
// A cue's win (20101) raises the stage level for the next entry.
class CorridorDesk : public Desk {
public:
    static constexpr std::int32_t kScene = 207001;
    static constexpr std::int32_t kDungeon = 9012;
    static constexpr std::int32_t kNpc = 30201;
    static constexpr std::int32_t kMillisLeft = 600000;
    // The exchange's price, the claim's and one blessing's (system parameter 140).
    static constexpr std::int32_t kExchangePrice = 30;
    static constexpr std::int32_t kClaimPrice = 60;
    static constexpr std::int32_t kBlessingPrice = 40;
    static constexpr std::int32_t kFloors = 3;
    // The floor NPCs' rows of the fixture's monster table and their world ids in the corridor.
    static constexpr std::int32_t kNextFloorNpc = 30211;
    static constexpr std::int32_t kPreviousFloorNpc = 30212;
    static constexpr std::int32_t kNextFloorNpcUid = 8211;
    static constexpr std::int32_t kPreviousFloorNpcUid = 8212;

    // One scripted message after each entry: its name (one of CueNames) and when it goes, in
    // seconds after the hero stands in the corridor.
    using Cue = TimedCue;
    static const std::vector<std::string>& CueNames();
    static bool IsCue(const std::string& what);

    // A connection's corridor as the server keeps it.
    struct Record {
        std::int32_t stage = 1;
        std::int32_t speed = 1;
        std::int32_t points = 200;
        std::string offers = "200011|2,300101|1";
        std::int32_t exp = 1500;
        std::int32_t best = 6;
        std::int32_t floor = 1;
        bool claimed = false;
    };

    void SetStartRecord(Record record);
    void AddCues(std::vector<Cue> cues);
    // The corridor's NPC stands beside the hero in the test scene.
    static void PlaceNpc(SceneHandshake& scene);
    void AttachTo(GameServer& server);
    // Sends the cues that are due; the realm's loop calls it.
    void Step() override;

    // The server's messages, command id first.
    static Bytes GuanKaCount(const Record& record);                // 19501
    static Bytes Code(std::int32_t commandId, std::uint8_t code);  // 19502 ...
    static Bytes PlayerEnter(std::int32_t stage, std::int32_t floor, std::int16_t progress,
                             std::int16_t total);  // 19505
    static Bytes Progress(std::int16_t progress);  // 19506
    static Bytes SpeedWin(std::uint8_t level, std::int16_t seconds, std::uint8_t best,
                          std::uint8_t rank);                                               // 19511
    static Bytes RunEnd(std::int32_t commandId, std::uint8_t level, std::int16_t seconds);  // 19512, 19513
    // The payload of a cue for the record; none for a name that is no cue.
    static std::optional<Bytes> Play(const std::string& what, Record& record);
    // The spawn of the corridor's floor NPCs (18000).
    static Bytes FloorNpcs();

private:
    struct Due {
        GameServer::PeerId peer = 0;
        std::string what;
        std::chrono::steady_clock::time_point at;
    };

    void OnPayload(GameServer& server, std::int32_t id, const Bytes& payload);
    void Say(const std::string& line) const;

    Record start_;
    std::vector<Cue> cues_;
    std::map<GameServer::PeerId, Record> records_;
    std::map<GameServer::PeerId, bool> entering_;
    std::vector<Due> due_;
};

}  // namespace realm
