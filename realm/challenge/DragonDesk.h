#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

class SceneHandshake;

// The realm's side of the dragon gate, for a connection's role and a second hero beside it:
//   19593  the role's own progress: the first gate scene, nothing cleared
//   19594  the progress of the role (nothing today) and of the second hero (the first gate)
//   19590  the first gate scene, as the challenge's answer
//   19591  int32 gate: result 1 and the gate (the ready check follows)
//   19592  int32 gate, byte card: the role's pick, then the second hero's on the next card, then
//          each one's drops (19596)
//   19595  int32 gate: its first team, whose names need escaping
//   19597  the two bosses' health, the first at half
//   19599  recorded; the hero stays
// Once a party stands in a gate (WinLater), the gate is won a few seconds later (20101).
// The dragon gate's NPC (menu kind 46) stands beside the hero in the test scene.
class DragonDesk : public Desk {
public:
    // The first gate scene and its first gate, the second hero's role id and the drops of a pick.
    static constexpr std::int32_t kFirstScene = 207002;
    static constexpr std::int32_t kFirstGate = 9301;
    static constexpr std::int64_t kSecondHero = 300041;
    static constexpr const char* kFirstTeam = "1|<大>侠,2|乙";
    static constexpr const char* kOwnDrops = "200011|2,100002|500";
    static constexpr const char* kOtherDrops = "200011|1";
    // The dragon gate NPC's row of the fixture's monster table and its world id.
    static constexpr std::int32_t kNpc = 30221;
    static constexpr std::int32_t kNpcUid = 8221;
    // How long a gate lasts before the realm tells it won.
    static constexpr double kWinSeconds = 4.0;

    using RoleOf = RoleOfPeer;

    explicit DragonDesk(RoleOf roles) : roles_(std::move(roles)) {}
    void AttachTo(GameServer& server);
    std::int32_t leaves() const;
    static void PlaceNpc(SceneHandshake& scene);
    // The party on the connection stands in the gate: it is won kWinSeconds later.
    void WinLater(GameServer::PeerId peer, std::int32_t gate);

    static Bytes Last(std::int32_t sceneId, std::int32_t count, std::int32_t today,
                      std::int32_t month);  // 19593
    struct Progress {
        std::int64_t roleId = 0;
        std::int32_t today = 0;
        std::int32_t month = 0;
    };
    static Bytes TeamProgress(const std::vector<Progress>& members);               // 19594
    static Bytes Pick(std::int64_t roleId, std::int32_t gate, std::uint8_t card);  // 19592
    static Bytes Drops(std::int64_t roleId, const std::string& drops);             // 19596
    static Bytes FirstTeam(std::int32_t gate, const std::string& team);            // 19595
    static Bytes BossHp(std::int32_t monsterId, std::int16_t percent);             // 19597

private:
    void Answer(GameServer& server, std::int32_t id, const Bytes& payload);

    RoleOf roles_;
    std::int32_t leaves_ = 0;
};

}  // namespace realm
