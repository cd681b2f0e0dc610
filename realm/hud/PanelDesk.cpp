/*
 * Answers two panel requests with fixed, empty forms and counts them per command. One handler
 * serves both commands, and each has its own switch, which is read anew at every request.
 */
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

// Looks up with find, so asking about a command that never came gives 0 and adds no entry.
int PanelDesk::Asked(std::int32_t commandId) const {
    std::lock_guard lock(mutex_);
    const auto found = asked_.find(commandId);
    return found == asked_.end() ? 0 : found->second;
}

void PanelDesk::AttachTo(GameServer& server) {
    server.On({ProtocolIn::CMD_GUILDBATTLEFINAL_GETSMALLMAP, ProtocolIn::CMD_PARKOUR_INFO},
              [this](GameServer& to, std::int32_t id, const Bytes&) {
                  const bool finalMap = id == ProtocolIn::CMD_GUILDBATTLEFINAL_GETSMALLMAP;
                  // A switched-off command leaves before the count, so Asked does not see it.
                  if (!(finalMap ? answerFinalMap_ : answerRace_)) return;
                  {
                      std::lock_guard lock(mutex_);
                      ++asked_[id];
                  }
                  to.Send(finalMap ? FinalSmallMap() : ParkourInfo());
              });
}

}  // namespace realm
