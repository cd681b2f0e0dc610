/*
 * Turns the washing and recasting replies into facade notifications in two steps: a decoder reads
 * the record off the wire, then its On partner raises the pair. The second step takes a plain
 * record, so it needs no byte stream.
 */
#include "features/enhance/workshop/WashEquipViewMessage.h"

#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"

namespace Message {

using N = NotificationConstant;

void WashEquipViewMessage::RegisterDecoders(CommandManager& table) {
    // A wash and a recast share one decoder, and so do their saves, so the raised pair does not
    // tell a listener which mode answered.
    table.Register(Opcode(ProtocolOut::CMD_EQUIP_REMAKE), &WashEquipViewMessage::Remake);
    table.Register(Opcode(ProtocolOut::CMD_EQUIP_RECAST), &WashEquipViewMessage::Remake);
    table.Register(Opcode(ProtocolOut::CMD_EQUIP_REMAKE_SAVE), &WashEquipViewMessage::RemakeSave);
    table.Register(Opcode(ProtocolOut::CMD_EQUIP_RECAST_SAVE), &WashEquipViewMessage::RemakeSave);
}

void WashEquipViewMessage::Remake(ByteArray& msg) { OnRemake(WashEquipReplyRecord::Read(msg)); }
void WashEquipViewMessage::RemakeSave(ByteArray& msg) { OnRemakeSave(WashEquipReplyRecord::Read(msg)); }

void WashEquipViewMessage::OnRemake(const WashEquipReplyRecord& record) {
    // The result goes on unfiltered, so a failed reply reaches the listeners too: result 0 for
    // cell 12 is raised as {0, 12}.
    NotifyFacade(N::WASHEQUIPVIEW_GET_EQUIP_REMAKE, std::vector<std::int32_t>{record.result, record.index});
}

void WashEquipViewMessage::OnRemakeSave(const WashEquipReplyRecord& record) {
    NotifyFacade(N::WASHEQUIPVIEW_GET_EQUIP_REMAKE_SAVE,
                 std::vector<std::int32_t>{record.result, record.index});
}

}  // namespace Message
