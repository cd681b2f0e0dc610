/*
 * Decodes the refine reply, reading the level only after a result of 1 and passing it on as a
 * notification.
 */
#include "features/enhance/workshop/RefineMessage.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "ui/tips/PopTips.h"

namespace Message {

void RefineMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_ITEM_REFINE), &RefineMessage::ItemRefine);
}

void RefineMessage::ItemRefine(ByteArray& msg) {
    // Both records come from the same buffer in sequence, so the result must be read before the
    // level that follows it.
    if (ItemRefineResultRecord::Read(msg).result != 1) {
        PopTips::ShowPopTips("精炼失败！请检查是否符合精炼资格~");
        return;
    }
    OnRefined(ItemRefineLevelRecord::Read(msg).level);
}

void RefineMessage::OnRefined(std::int32_t level) {
    NotifyFacade(NotificationConstant::CMD_ITEM_REFINE_OUT, level);
}

}  // namespace Message
