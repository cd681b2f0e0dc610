/*
 * Takes an announced gain from the wire to the item model and then to the listeners of
 * GET_ITEM_ZAD.
 */
#include "features/items/ItemMessage.h"

#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/records/ItemVO.h"
#include "core/wire/ByteArray.h"
#include "features/items/ItemProxy.h"
#include "world/scene/SceneController.h"

namespace Message {

void ItemMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_ITEM_GET), &ItemMessage::GetItem);
}

void ItemMessage::GetItem(ByteArray& msg) {
    // Checked before anything is read, so the message is left undecoded.
    if (!SceneController::instance()) return;
    OnGetItem(ItemGetRecord::Read(msg));
}

void ItemMessage::OnGetItem(const ItemGetRecord& record) {
    ItemProxy* items = ItemProxy::Current();
    const ItemVO* held = items ? items->itemAt(record.index) : nullptr;
    if (!held) return;
    // The record is the cell's as it was announced; the gain's steps may replace the cell.
    const ItemVO gained = *held;
    // The gained count goes only to this call; the notification below carries the cell's record
    // with the num it held.
    items->GetItem(record.index, record.count);
    NotifyFacade(NotificationConstant::GET_ITEM_ZAD, std::vector<ItemVO>{gained});
}

}  // namespace Message
