#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "core/net/ProtocolIn.h"
#include "realm/net/Frames.h"

namespace realm {

class GameServer;

// The stove. At every role login (1002) or creation (1007) the server tells the stove's state
// (7053): level 3 in its material phase, one of the week's ten openings made, no material list
// yet. The material request (7050, int32 0 then byte 0) is answered with the list of the demo's
// bag (five wound potions and two double-experience pills, which the bag holds); the reset (byte
// 1) with a list the bag lacks (nine odds and ends) and the state again with one reset more.
// Every request is kept for the tests.
class StoveDesk {
public:
    static constexpr std::int32_t kStove = ProtocolIn::CMD_STOVE;

    struct Material {
        std::int32_t itemId = 0;
        std::int32_t count = 0;
    };
    struct State {
        std::int32_t level = 3;
        std::int32_t exp = 40;
        std::int32_t resets = 0;
        std::int32_t perRound = 5;
        std::int32_t openings = 1;
        std::int32_t roundItemId = 105148;
        std::int32_t roundItemCount = 2;
        std::int32_t isOpen = 1;
    };
    struct Request {
        std::int32_t commandId = 0;
        std::int32_t flag = 0;  // 7050: 0 the materials, 1 a reset
    };

    // What the bag holds, and what it lacks.
    static std::vector<Material> PresentMaterials();
    static std::vector<Material> MissingMaterials();

    void AttachTo(GameServer& server);
    // Prints each request on standard output, as the executable logs.
    void SetPrintRequests(bool print);
    std::vector<Request> Requests() const;

    // The payloads, command id first.
    static Bytes StateMessage(const State& state);
    static Bytes Materials(const std::vector<Material>& list);
    // The flag of a 7050 request (command id included); none for another command or one cut short.
    static std::optional<std::int32_t> ParseAsk(const Bytes& payload);

private:
    void OnPayload(GameServer& server, const Bytes& payload);

    mutable std::mutex mutex_;
    State state_;
    bool print_ = false;
    std::vector<Request> requests_;
};

}  // namespace realm
