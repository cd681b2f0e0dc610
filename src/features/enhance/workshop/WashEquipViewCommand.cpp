/*
 * Maps a washing panel notification to its request number and sends it with the item's cell index.
 */
#include "features/enhance/workshop/WashEquipViewCommand.h"

#include <optional>

#include "core/constants/NotificationConstant.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "features/enhance/EnhanceBodies.h"
#include "features/enhance/workshop/WashEquipViewMessage.h"
#include "host/log/Log.h"
#include "host/mvc/Notification.h"

using N = NotificationConstant;

void WashEquipViewCommand::Execute(const host::Notification& notification) {
    const std::string& name = notification.Name();
    // 0 stands for a name that matches none of the four, and is refused below together with a
    // missing index.
    std::int32_t request = 0;
    if (name == N::WASHEQUIPVIEW_CMD_EQUIP_REMAKE)
        request = ProtocolIn::CMD_EQUIP_REMAKE;
    else if (name == N::WASHEQUIPVIEW_CMD_EQUIP_REMAKE_SAVE)
        request = ProtocolIn::CMD_EQUIP_REMAKE_SAVE;
    else if (name == N::WASHEQUIPVIEW_CMD_EQUIP_RECAST)
        request = ProtocolIn::CMD_EQUIP_RECAST;
    else if (name == N::WASHEQUIPVIEW_CMD_EQUIP_RECAST_SAVE)
        request = ProtocolIn::CMD_EQUIP_RECAST_SAVE;
    const std::optional<std::int32_t> index = EnhanceBodies::Int(notification);
    // The test is for a missing index, not a zero one, so cell 0 is still sent.
    if (request == 0 || !index) {
        host::Log::Error("washing: " + name + " without an item's cell is not sent");
        return;
    }
    // Sending ends the work here; the reply comes back to the panel's mediator as a notification
    // of its own.
    NetMgr::Instance().SendRequest(wire::Outgoing(request, Message::WashEquipRequest{*index}));
}
