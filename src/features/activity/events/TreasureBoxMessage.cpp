/*
 * Decodes the treasure box list and hands it to TreasureBoxProxy, which keeps it for later
 * queries.
 */
#include "features/activity/events/TreasureBoxMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/activity/events/TreasureBoxProxy.h"

namespace Message {

void TreasureBoxMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_TREASUREBOX_LIST), &TreasureBoxMessage::getTreasureBoxList);
}

void TreasureBoxMessage::getTreasureBoxList(ByteArray& msg) {
    const treasure::BoxListRecord record = treasure::BoxListRecord::Read(msg);
    std::vector<TreasureBoxVO> list;
    list.reserve(record.boxes.size());
    // The braces fill TreasureBoxVO by position. All three values are std::int32_t, so a changed
    // member order would still compile but mix them up.
    for (const treasure::BoxEntry& box : record.boxes) list.push_back({box.id, box.count, box.finishState});
    if (TreasureBoxProxy* proxy = TreasureBoxProxy::Current()) proxy->putData(std::move(list));
}

}  // namespace Message
