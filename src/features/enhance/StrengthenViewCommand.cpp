/*
 * Turns a notification that carries a slot number into the request to strengthen that slot.
 */
#include "features/enhance/StrengthenViewCommand.h"

#include <optional>

#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "features/enhance/EnhanceBodies.h"
#include "features/enhance/StrengthenViewMessage.h"
#include "host/log/Log.h"
#include "host/mvc/Notification.h"

void StrengthenViewCommand::Execute(const host::Notification& notification) {
    const std::optional<std::int32_t> slot = EnhanceBodies::Int(notification);
    // A body that yields no number is logged under the notification's name and nothing is sent. No
    // level is changed here in either case.
    if (!slot) {
        host::Log::Error("strengthening: " + notification.Name() + " without a slot is not sent");
        return;
    }
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_EQUIP_SLOT_ENHANCE, Message::EquipSlotEnhanceRequest{*slot}));
}
