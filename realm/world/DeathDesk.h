#pragma once

#include <cstdint>
#include <vector>

#include "realm/net/Desk.h"
#include "realm/world/SceneHandshake.h"

namespace realm {

// The realm's scripted deaths. After the client's spawn-me request (18410) it pushes, victim by
// victim, the hit points of each scripted hit (18302), the fall to 0 (18302) and the death with an
// empty drop (18301), all caused by the victim's killer.
class DeathDesk : public Desk {
public:
    struct Death {
        std::int32_t id = 0;
        std::int32_t killer = SceneHandshake::kHeroId;
        // The hit points after each hit before the last one.
        std::vector<std::int32_t> hits;
    };

    // The standard cast, world ids kFirstVictim on: four monsters that die by the death
    // expressions 0 to 3, a boss hit below half first, the hero's companion killed by a stranger,
    // and a player.
    static constexpr std::int32_t kFirstVictim = 8701;
    static constexpr std::int32_t kBoss = kFirstVictim + 4;
    static constexpr std::int32_t kCompanion = kFirstVictim + 5;
    static constexpr std::int32_t kPlayer = kFirstVictim + 6;
    static constexpr std::int32_t kStranger = 8799;
    static std::vector<Death> EveryKind();

    void SetScript(std::vector<Death> script);
    // Answers the requests the server receives from now on; the answers keep this object, which
    // must outlive the server's connection.
    void AttachTo(GameServer& server);

    // The payloads of one death, command id first, in the order they go.
    static std::vector<Bytes> Messages(const Death& death);

private:
    void OnPayload(GameServer& server, const Bytes& payload);

    std::vector<Death> script_;
};

}  // namespace realm
