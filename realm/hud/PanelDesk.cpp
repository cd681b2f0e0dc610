#include "realm/hud/PanelDesk.h"

#include "core/net/ProtocolIn.h"
#include "core/net/ProtocolOut.h"
#include "realm/net/GameServer.h"

namespace realm {

Bytes PanelDesk::FinalSmallMap() {
    return Payload(ProtocolOut::CMD_GUILDBATTLEFINAL_GETSMALLMAP,
                   Concat({Bytes{0x00}, Varint(0), Bytes{0x00}, Varint(0), Bytes{0x00}, Varint(0), Varint(0),
                           Varint(0)}));
}

Bytes PanelDesk::ParkourInfo() {
    return Payload(ProtocolOut::CMD_PARKOUR_INFO, Concat({Int16LE(0), Varint(0), Varint(0), Text("")}));
}

int PanelDesk::Asked(std::int32_t commandId) const {
    std::lock_guard lock(mutex_);
    const auto found = asked_.find(commandId);
    return found == asked_.end() ? 0 : found->second;
}

void PanelDesk::AttachTo(GameServer& server) {
    server.AddResponder([this](GameServer& to, const Bytes& payload) {
        const std::optional<std::int32_t> id = CommandIdOf(payload);
        if (!id ||
            (*id != ProtocolIn::CMD_GUILDBATTLEFINAL_GETSMALLMAP && *id != ProtocolIn::CMD_PARKOUR_INFO) ||
            (*id == ProtocolIn::CMD_PARKOUR_INFO && !answerRace_) ||
            (*id == ProtocolIn::CMD_GUILDBATTLEFINAL_GETSMALLMAP && !answerFinalMap_))
            return;
        {
            std::lock_guard lock(mutex_);
            ++asked_[*id];
        }
        to.Send(*id == ProtocolIn::CMD_GUILDBATTLEFINAL_GETSMALLMAP ? FinalSmallMap() : ParkourInfo());
    });
}

}  // namespace realm
