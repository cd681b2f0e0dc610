#include "realm/hud/CenterDesk.h"

#include "core/net/ProtocolIn.h"
#include "realm/net/GameServer.h"

namespace realm {

void CenterDesk::AttachTo(GameServer& server) {
    server.On({ProtocolIn::CMD_ORGANIZE_FOLLOW, ProtocolIn::CMD_GUILD, ProtocolIn::CMD_MINGGUANG_INFO_LIST,
               ProtocolIn::CMD_GUILDBATTLEFINAL_WAIT_VIEW},
              [this](GameServer& to, std::int32_t id, const Bytes& payload) { OnPayload(to, id, payload); });
}

void CenterDesk::OnPayload(GameServer& server, std::int32_t id, const Bytes& payload) {
    {
        std::lock_guard lock(mutex_);
        switch (id) {
            case ProtocolIn::CMD_ORGANIZE_FOLLOW:
                // Two bytes of id, the state byte, four bytes of team id; shorter is not a request.
                if (payload.size() < 7) return;
                follows_.push_back({payload[2], *Int32At(payload, 3)});
                // The team desk answers follows: an echo would read as the captain's call.
                return;
            case ProtocolIn::CMD_GUILD:
                if (payload.size() < 6) return;
                guildQueries_.push_back(*Int32At(payload, 2));
                // The answer is the guild's whole record, which this desk does not hold; an echo
                // would read as a record cut short.
                return;
            case ProtocolIn::CMD_MINGGUANG_INFO_LIST:
                ++listRequests_;
                // The battle desk answers with the battlefield's players.
                return;
            case ProtocolIn::CMD_GUILDBATTLEFINAL_WAIT_VIEW:
                ++waitViewRequests_;
                if (!answerWaitView_) return;
                break;
            default:
                return;
        }
    }
    server.Send(payload);
}

std::vector<CenterDesk::Follow> CenterDesk::Follows() const {
    std::lock_guard lock(mutex_);
    return follows_;
}

std::vector<std::int32_t> CenterDesk::GuildQueries() const {
    std::lock_guard lock(mutex_);
    return guildQueries_;
}

int CenterDesk::ListRequests() const {
    std::lock_guard lock(mutex_);
    return listRequests_;
}

int CenterDesk::WaitViewRequests() const {
    std::lock_guard lock(mutex_);
    return waitViewRequests_;
}

}  // namespace realm
