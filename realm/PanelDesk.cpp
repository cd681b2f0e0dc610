/*
 * Answers three panel requests with fixed payloads and counts how often each was asked. The
 * responder set up by AttachTo picks out the three command ids, adds to the count under the mutex
 * and then sends the payload built for that id; Asked reads the same counts under the same mutex.
 */
#include "realm/PanelDesk.h"

#include "realm/GameServer.h"

namespace realm {

Bytes PanelDesk::CampListPos() { return Payload(kCampListPos, {0x00, 0x00}); }

Bytes PanelDesk::FinalSmallMap() {
    return Payload(kFinalSmallMap, Concat({Bytes{0x00}, Varint(0), Bytes{0x00}, Varint(0), Bytes{0x00},
                                           Varint(0), Varint(0), Varint(0)}));
}

Bytes PanelDesk::ParkourInfo() {
    return Payload(kParkourInfo, Concat({Int16LE(0), Varint(0), Varint(0), Text("")}));
}

int PanelDesk::Asked(std::int32_t commandId) const {
    std::lock_guard lock(mutex_);
    const auto found = asked_.find(commandId);
    // An id nobody asked for reads as 0, and find adds no entry for it.
    return found == asked_.end() ? 0 : found->second;
}

void PanelDesk::AttachTo(GameServer& server) {
    server.AddResponder([this](GameServer& to, const Bytes& payload) {
        const std::optional<std::int32_t> id = CommandIdOf(payload);
        if (!id || (*id != kCampListPos && *id != kFinalSmallMap && *id != kParkourInfo)) return;
        {
            // This scope ends before Send, so the mutex is not held while the server sends.
            std::lock_guard lock(mutex_);
            ++asked_[*id];
        }
        to.Send(*id == kCampListPos     ? CampListPos()
                : *id == kFinalSmallMap ? FinalSmallMap()
                                        : ParkourInfo());
    });
}

}  // namespace realm
