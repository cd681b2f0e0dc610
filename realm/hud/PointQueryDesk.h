#pragma once

#include <cstdint>
#include <vector>

#include "realm/net/Desk.h"

namespace realm {

// The points queries of the dreamland activities (20111 with an int32 activity id): each is
// recorded and answered by a 20111 with the varint id and, for 5102 and 5103, the varint points
// and burning points of the desk's state; any other id is answered by its id alone.
class PointQueryDesk : public Desk {
public:
    struct State {
        std::int32_t points = 0;
        std::int32_t burningPoints = 0;
    };

    PointQueryDesk() = default;
    explicit PointQueryDesk(State state) : state_(state) {}

    // Answers the queries the server receives from now on; the desk must outlive the server.
    void AttachTo(GameServer& server);

    // The answer to a query, command id first.
    Bytes Answer(std::int32_t activityId) const;
    // The activity ids asked so far, in order.
    std::vector<std::int32_t> Asked() const;

private:
    void OnPayload(GameServer& server, const Bytes& payload);

    State state_;
    std::vector<std::int32_t> asked_;
};

}  // namespace realm
