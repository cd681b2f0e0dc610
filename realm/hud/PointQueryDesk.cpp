/*
 * Records each well-formed points query and answers it from the desk's state. OnPayload decodes
 * the activity id, notes it under mutex_ and sends what Answer builds.
 */
#include "realm/hud/PointQueryDesk.h"

#include "core/constants/ActivityType.h"
#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/GameServer.h"

namespace realm {

void PointQueryDesk::AttachTo(GameServer& server) {
    server.On(ProtocolIn::CMD_POINT_QUERY,
              [this](GameServer& from, std::int32_t, const Bytes& payload) { OnPayload(from, payload); });
}

Bytes PointQueryDesk::Answer(std::int32_t activityId) const {
    // The id goes through uint32, so -1 would be written as 4294967295.
    const Bytes id = Varint(static_cast<std::uint32_t>(activityId));
    if (activityId != ActivityType::DREAMLAND_POINTS && activityId != ActivityType::DREAMLAND_BURNING)
        return Payload(ProtocolOut::CMD_POINT_QUERY, id);
    std::lock_guard lock(mutex_);
    return Payload(ProtocolOut::CMD_POINT_QUERY,
                   Concat({id, Varint(static_cast<std::uint32_t>(state_.points)),
                           Varint(static_cast<std::uint32_t>(state_.burningPoints))}));
}

std::vector<std::int32_t> PointQueryDesk::Asked() const {
    std::lock_guard lock(mutex_);
    return asked_;
}

void PointQueryDesk::OnPayload(GameServer& server, const Bytes& payload) {
    // A query without its id is malformed: recorded nowhere, answered by nothing.
    if (payload.size() < 6) return;
    std::uint32_t bits = 0;
    // Lowest byte first: EE 13 00 00 gives 0x13EE, 5102. The shifts are done unsigned so that a
    // high top byte does not run into a sign bit.
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(payload[2 + i]) << (8 * i);
    const auto activityId = static_cast<std::int32_t>(bits);
    {
        std::lock_guard lock(mutex_);
        asked_.push_back(activityId);
    }
    // Answer takes mutex_ itself for the two dreamland ids, so the recording block has to end
    // first.
    server.Send(Answer(activityId));
}

}  // namespace realm
