#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/net/Desk.h"
#include "realm/script/TimedCue.h"

namespace realm {

// The realm's side of the dreamland, the secret land and the wedding dungeon's end:
// - 20111 (activity id): 20111 with the id and, for 5102 and 5103, their points and burning points;
// - 20110 (card 1 to 3): 20110 resolving that card, with the contents of the picked card first and
//   the two others' in card order;
// - 20112: kept;
// - 20303 (map, box, enemy count): the pick (20304 with the picker's name, the box and what it
//   held) goes to every hero in a dungeon; a box already taken, or a hero's second pick of the
//   same panel, gets 20306 instead.
// Once a hero is told a dungeon (it asks to be spawned in the dungeon scene), the cues play, each
// a number of seconds after: map (20300), enemies (20301, 13 left), nextwave (20302 of wave 0),
// boxes (20302 of wave 4: the box panel), matepick (the mate "<剑客>" takes box 1), leftboxes
// (20307: every box nobody took), boxesend (20305), wedding (23205: 200011|3, score 85, rank 2), win
// (20101: the last dungeon asked for, alone or by a party's captain, won in 95 s).
// Every request it answers is kept in arrival order.
class DreamlandDesk : public Desk {
public:
    static constexpr std::int32_t kPointQuery = ProtocolIn::CMD_POINT_QUERY;
    static constexpr std::int32_t kTurnCard = ProtocolIn::CMD_SHENBING_CHOUJIANG;
    static constexpr std::int32_t kTakeAll = ProtocolIn::CMD_SHENBING_CHOUJIANG_GRAB_ALL;
    static constexpr std::int32_t kPickBox = ProtocolIn::CMD_MYSTERY_CHOSEBOX;
    static constexpr std::int32_t kRingQuest = 5102;
    static constexpr std::int32_t kDreamland = 5103;
    static constexpr std::int32_t kMapId = 12345;
    static constexpr std::int32_t kBoxes = 5;
    // What the three cards hold, the picked one first.
    static constexpr const char* kCardDrops[3] = {"200011|2", "300101|1", "100002|800"};
    static constexpr const char* kMateName = "<剑客>";

    using Cue = TimedCue;
    using RoleName = std::function<std::optional<std::string>(GameServer::PeerId peer)>;

    static const std::vector<std::string>& CueNames();
    static bool IsCue(const std::string& what);

    void SetPoints(std::int32_t dreamland, std::int32_t ringQuest);
    void SetRoleName(RoleName source);
    void AddCues(std::vector<Cue> cues);
    void AttachTo(GameServer& server);
    // Sends the cues that are due; the realm's loop calls it.
    void Step() override;
    std::vector<Bytes> Requests() const;

    // The server's messages, command id first.
    static Bytes Points(std::int32_t activityId, std::int32_t points, std::int32_t burning);  // 20111
    static Bytes Cards(std::int32_t idx, const std::string& drop1, const std::string& drop2,
                       const std::string& drop3);  // 20110
    static Bytes MapId(std::int32_t mapId);        // 20300
    static Bytes Enemies(std::int16_t count);      // 20301
    static Bytes WaveEnd(std::int16_t wave);       // 20302
    static Bytes BoxTaken(const std::string& name, std::int16_t box, const std::string& award,
                          std::int32_t kind);  // 20304
    static Bytes BoxesEnd();                   // 20305
    static Bytes BoxRefused();                 // 20306
    struct LeftBox {
        std::int16_t box = 0;
        std::string award;
        std::int32_t kind = 0;
    };
    static Bytes LeftBoxes(const std::vector<LeftBox>& boxes);                                 // 20307
    static Bytes WeddingEnd(const std::string& award, std::uint8_t score, std::uint8_t rank);  // 23205
    // What box n (0 to 4) holds: an item, the rich mark or the poor mark.
    static LeftBox Content(std::int16_t box);

private:
    struct Due {
        GameServer::PeerId peer = 0;
        std::string what;
        std::chrono::steady_clock::time_point at;
    };

    void OnPayload(GameServer& server, std::int32_t id, const Bytes& payload);
    // Called with the lock held: what a cue sends, and to whom.
    std::vector<std::pair<GameServer::PeerId, Bytes>> Play(const Due& due);
    std::vector<std::pair<GameServer::PeerId, Bytes>> Pick(GameServer::PeerId peer, const std::string& name,
                                                           std::int16_t box);
    void Record(const Bytes& payload, const std::string& what);

    std::int32_t dreamlandPoints_ = 3;
    std::int32_t ringQuestPoints_ = 2;
    RoleName roleName_;
    std::vector<Cue> cues_;
    std::vector<Due> due_;
    // The heroes told a dungeon, and the current box panel's takers by box.
    std::set<GameServer::PeerId> inDungeon_;
    std::map<std::int16_t, GameServer::PeerId> taken_;
    std::int32_t lastDungeon_ = 0;
    std::vector<Bytes> requests_;
};

}  // namespace realm
