#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/net/Desk.h"

namespace realm {

// The realm's side of entering the world after a role login: the scene order (18002) for the test
// scene, before the login's answer, the answer to the client's finished load (18003 with the hero's world
// id), and to its spawn-me request (18410) the map instance (18900) and one spawn message (18000) with the
// hero's own record and a fixture list of others. A teleport request (18002 with the scene id) is
// answered with the order of that scene, after which the handshake runs again; the request to go
// back to the path (18411) is answered with an empty 18411. A script adds what the server says
// beyond that, the map's notices among it.
class SceneHandshake : public Desk {
public:
    static constexpr std::int32_t kTeleportMe = ProtocolIn::CMD_MAP_TELEPORT1;

    static constexpr std::int32_t kTestScene = 1001;
    static constexpr std::int32_t kHeroId = 7001;
    static constexpr std::int32_t kMapInstance = 55;

    // The camp of the players and of everything not hostile to them, and the monsters' camp.
    static constexpr std::uint8_t kPlayersCamp = 1;
    static constexpr std::uint8_t kMonstersCamp = 2;
    // The bandits' chief, who fights the demo's hero (its monster row, its hit points).
    static constexpr std::int32_t kBossId = 8011;
    static constexpr std::int32_t kBossRow = 300002;
    static constexpr std::int32_t kBossHp = 3000;
    static constexpr std::int32_t kBossX = 600, kBossZ = 600;

    // One spawn record's common head; kind 3 records carry the player tail with the name.
    struct Spawn {
        std::int32_t id = 0;
        std::uint8_t kind = 0;
        std::int32_t x = 0, y = 0, z = 0;  // centimetres
        std::int32_t hp = 100, hpMax = 100;
        std::uint8_t camp = kPlayersCamp;  // a monster's is kMonstersCamp
        std::int16_t level = 10;
        std::uint8_t gender = 1, clan = 1;  // kind 3
        std::int32_t monsterId = 0;         // kinds 1, 2, 5, 6, 7, 9
        std::string name;                   // kind 3
        std::int64_t roleId = 0;            // kind 3
        std::int32_t model = 0;             // kind 3
        bool spectator = false;             // kind 3
        std::int32_t leaderId = 0;          // kinds 11 and 14 (their row id is monsterId)
    };

    static Spawn Make(std::int32_t id, std::uint8_t kind, std::int32_t x, std::int32_t z,
                      std::int32_t monsterId, std::string name = {}, std::int64_t roleId = 0,
                      bool spectator = false);

    // What the server says beyond the plain handshake, as a test scripts it before the role login.
    struct Script {
        // The spawn message also goes right after the scene order, while the client still loads.
        bool spawnBeforeLoad = false;
        // After the spawn: the hero's own record once more, at this place (centimetres x, z).
        std::optional<std::pair<std::int32_t, std::int32_t>> secondHeroAt;
        // After the spawn: a removal message with these ids.
        std::vector<std::int32_t> removeAfterSpawn;
        // After the spawn: a spawn message cut off inside its second record, then one whole
        // message with these records.
        std::vector<Spawn> afterTruncated;
        bool truncatedAfterSpawn = false;
        // Players added to the spawn list (ids 9001 on, a metre apart).
        int extraPlayers = 0;
        // After the spawn: the wedding parade's NPCs spawned, then each set moving (18200).
        bool parade = false;
        // After the spawn: one map notice (19670) per entry, its kind and count.
        std::vector<std::pair<std::uint8_t, std::int32_t>> mapNotices;
        // Right after the finished load's answer, before the hero spawns: its level-up (19002) to
        // this level.
        std::optional<std::int32_t> levelUpOnReady;
    };

    // The hero of the client being answered; none: `hero`.
    using HeroSource = std::function<std::optional<Spawn>(const GameServer& server)>;

    // Whether a role login enters the world (the login desk will accept it); none: every one does.
    using Admission = std::function<bool(const GameServer& server, const Bytes& request)>;

    SceneHandshake();
    void SetScript(Script script);
    void SetHeroSource(HeroSource source);
    // A role login the admission refuses is given no scene.
    void SetAdmission(Admission admission);
    // Answers the requests the server receives from now on; the answers keep this object, which
    // must outlive the server's connection.
    void AttachTo(GameServer& server);

    // The payloads, command id first.
    static Bytes Teleport(std::int32_t sceneId);
    static Bytes BackToPath();
    static Bytes MapReady(std::int32_t heroId);
    static Bytes MapUid(std::int32_t mapUid);
    static Bytes CreatureMini(const std::vector<Spawn>& records);
    static Bytes Record(const Spawn& spawn);
    static Bytes CreatureRemove(const std::vector<std::int32_t>& ids);
    // A count of one kind of notice on the map: byte kind, varint count.
    static Bytes MapNotice(std::uint8_t kind, std::int32_t count);
    // The wedding parade: its six cars (monster rows 201003911 to 201003916) and six flower girls
    // (201003917 to 201003922), world ids kFirstParadeId on, a metre apart along z at x 4 m; each
    // one's move 5 m further along z (18200); and their removal at the parade's end (18001).
    static constexpr std::int32_t kFirstParadeId = 8501;
    static constexpr std::int32_t kFirstParadeRow = 201003911;
    static constexpr int kParadeSize = 12;
    static std::vector<Spawn> Parade();
    static std::vector<Bytes> ParadeMoves();
    static Bytes ParadeEnd();
    // A spawn message of the records whose last record is cut off `cut` bytes before its end.
    static Bytes Truncated(const std::vector<Spawn>& records, std::size_t cut);

    Spawn hero;
    std::vector<Spawn> others;
    // A teleport request is left to whoever refuses it (the cutscene desk's option).
    bool refuseTeleport = false;

private:
    void OnPayload(GameServer& server, std::int32_t id, const Bytes& payload) const;
    std::vector<Spawn> SpawnList(const Script& script, const Spawn& me) const;

    Script script_;
    HeroSource heroSource_;
    Admission admission_;
};

}  // namespace realm
