#include "realm/hud/EntriesDesk.h"

#include <algorithm>

#include "core/net/ProtocolIn.h"
#include "realm/net/GameServer.h"

namespace realm {

namespace {

constexpr std::int32_t kCommands[] = {ProtocolIn::CMD_MINGGUANG_TASKLIST, ProtocolIn::CMD_WORLDBOSS_INFO,
                                      ProtocolIn::CMD_CAMP_GETCOUNT, ProtocolIn::CMD_POINT_QUERY,
                                      ProtocolIn::CMD_GUILD_APPLICATIONS};

}  // namespace

Bytes EntriesDesk::Answer(std::int32_t command) {
    // An empty list: no rows follow the count.
    return Payload(command, SignedVarint(0));
}

void EntriesDesk::AttachTo(GameServer& server) {
    server.AddResponder([this](GameServer& to, const Bytes& payload) {
        const std::optional<std::int32_t> id = CommandIdOf(payload);
        if (!id || std::find(std::begin(kCommands), std::end(kCommands), *id) == std::end(kCommands)) return;
        {
            std::lock_guard lock(mutex_);
            // The boss type travels in one byte; the other requests lead with an int.
            std::optional<std::int32_t> first;
            if (*id != ProtocolIn::CMD_WORLDBOSS_INFO)
                first = FirstInt32(payload);
            else if (payload.size() > 2)
                first = payload[2];
            requests_.push_back({*id, first});
        }
        to.Send(Answer(*id));
    });
}

std::vector<EntriesDesk::Request> EntriesDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

}  // namespace realm
