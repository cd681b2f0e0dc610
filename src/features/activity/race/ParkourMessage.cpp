/*
 * Turns the race's server messages into plain records and passes them to the registered
 * ParkourProxy, which keeps them and tells the screens. A message is read off the wire before the
 * proxy is looked up, so its bytes are consumed even when there is no proxy to take them.
 */
#include "features/activity/race/ParkourMessage.h"

#include <utility>

#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/activity/race/ParkourProxy.h"

namespace Message {

void ParkourMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_PARKOUR_INFO), &ParkourMessage::ParkourInfo);
    table.Register(Opcode(ProtocolOut::CMD_PARKOUR_START), &ParkourMessage::ParkourStart);
    table.Register(Opcode(ProtocolOut::CMD_PARKOUR_NEXT), &ParkourMessage::ParkourNext);
}

void ParkourMessage::ParkourInfo(ByteArray& msg) {
    parkour::InfoRecord record = parkour::InfoRecord::Read(msg);
    std::vector<ParkourInfoVO> list;
    list.reserve(record.records.size());
    // The entries are taken by mutable reference so that the holder's name can be moved out;
    // record.records is not used after this loop.
    for (parkour::InfoEntry& entry : record.records)
        list.push_back(ParkourInfoVO{entry.type, entry.startSec, entry.endSec, entry.idx, entry.status,
                                     std::move(entry.topRoleName), entry.topSec});
    if (ParkourProxy* proxy = ParkourProxy::Current())
        proxy->ResponeParkourInfo(std::move(list),
                                  ParkourVO{record.type, record.rank, std::move(record.reward)});
}

void ParkourMessage::ParkourStart(ByteArray& msg) {
    const parkour::ResultRecord record = parkour::ResultRecord::Read(msg);
    if (ParkourProxy* proxy = ParkourProxy::Current()) proxy->ResponeParkourStart(record.result);
}

void ParkourMessage::ParkourNext(ByteArray& msg) { parkour::ResultRecord::Read(msg); }

}  // namespace Message
