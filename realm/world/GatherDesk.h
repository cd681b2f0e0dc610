#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "realm/net/Desk.h"
#include "realm/world/SceneHandshake.h"

namespace realm {

// The realm's side of gathering and digging. A gather request (18203 with an object's world id) for
// one of the server's gather objects removes it (18001) and brings it back (18000) with the first
// request that arrives once `respawnAfter` has passed; a dig request (9101) is answered with 9101.
// After the client's spawn-me request (18410) it pushes what a test scripts: a treasure point to
// dig for (9100) and a monster's death with its drop text (18302, then 18301).
class GatherDesk : public Desk {
public:
    struct Treasure {
        std::int32_t sceneId = SceneHandshake::kTestScene;
        float x = 0, y = 0, z = 0;  // metres
    };
    struct Kill {
        std::int32_t id = 0;
        std::int32_t killer = SceneHandshake::kHeroId;
        std::string drop;
    };
    struct Script {
        std::optional<Treasure> treasure;
        std::optional<Kill> kill;
    };

    // The gather objects are the handshake's records of kind 5.
    explicit GatherDesk(const SceneHandshake& handshake);
    void SetScript(Script script);
    void SetRespawnAfter(std::chrono::milliseconds after);
    // Answers the requests the server receives from now on; the answers keep this object, which
    // must outlive the server's connection.
    void AttachTo(GameServer& server);

    static Bytes FindTreasure(const Treasure& treasure);
    static Bytes DigAnswer();

private:
    struct Pending {
        SceneHandshake::Spawn spawn;
        std::chrono::steady_clock::time_point due;
    };
    void OnPayload(GameServer& server, std::int32_t id, const Bytes& payload);

    std::vector<SceneHandshake::Spawn> objects_;
    Script script_;
    std::chrono::milliseconds respawnAfter_{5000};
    std::vector<Pending> pending_;
};

}  // namespace realm
