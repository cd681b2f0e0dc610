#include "realm/hud/EntriesDesk.h"

#include "core/net/ProtocolIn.h"
#include "realm/net/GameServer.h"

namespace realm {

namespace {

// The world-boss data (19450) is the lords desk's: answering it here too would empty the lords'
// list right after the lords desk filled it.
constexpr std::int32_t kCommands[] = {ProtocolIn::CMD_MINGGUANG_TASKLIST, ProtocolIn::CMD_CAMP_GETCOUNT,
                                      ProtocolIn::CMD_POINT_QUERY, ProtocolIn::CMD_GUILD_APPLICATIONS};

}  // namespace

Bytes EntriesDesk::Answer(std::int32_t command) {
    // An empty list: no rows follow the count.
    return Payload(command, SignedVarint(0));
}

void EntriesDesk::AttachTo(GameServer& server) {
    server.On(kCommands, [this](GameServer& to, std::int32_t id, const Bytes& payload) {
        {
            std::lock_guard lock(mutex_);
            requests_.push_back({id, FirstInt32(payload)});
        }
        // The camp's information is the camp desk's to answer, the task list the battle desk's; both
        // are only kept here.
        if (id != kCampBasicInfo && id != kBattlefieldTasks) to.Send(Answer(id));
    });
}

std::vector<EntriesDesk::Request> EntriesDesk::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

}  // namespace realm
