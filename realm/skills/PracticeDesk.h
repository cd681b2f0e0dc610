#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

// The realm's side of practice. Practice experience bought (4041) is answered by the new level
// and uses (4041); a distribution of points (4042) by 4042 and the practice state (4040); a reset
// (4043) by 4043 and the practice state with the points taken back as its reset list. Every role
// login starts from the demo's practice again; every practice request is kept in order.
class PracticeDesk : public Desk {
public:
    // Experience one use of either kind brings.
    static constexpr std::int32_t kExpPerUse = 10;

    struct State {
        std::int32_t level = 0;
        std::int32_t exp = 0;
        std::int32_t itemUses = 0;
        std::int32_t pointUses = 0;
        std::vector<std::pair<std::int32_t, std::int32_t>> points;
        std::vector<std::pair<std::int32_t, std::int32_t>> reset;
    };

    // Practice level 10 with two points in item 1: seven points free.
    static State Demo();
    // 4040 of the state.
    static Bytes Preview(const State& state);

    void AttachTo(GameServer& server);
    // The practice requests in arrival order, command id first.
    std::vector<Bytes> Requests() const;
    State Current() const;

private:
    void OnPayload(GameServer& server, std::int32_t id, const Bytes& payload);

    State state_ = Demo();
    std::vector<Bytes> requests_;
};

}  // namespace realm
