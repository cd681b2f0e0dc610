/*
 * Turns the cells of a refine notification into the request to the server, in the order
 * RefineMediator packs them.
 */
#include "features/enhance/workshop/RefineCommond.h"

#include <vector>

#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "features/enhance/workshop/RefineMessage.h"
#include "host/log/Log.h"
#include "host/mvc/Notification.h"

void RefineCommond::Execute(const host::Notification& notification) {
    const auto* cells = notification.BodyAs<std::vector<std::int32_t>>();
    // A body of another type or length is logged and nothing is sent; the size test also guards
    // the three reads below.
    if (!cells || cells->size() != 3) {
        host::Log::Error("refining: " + notification.Name() +
                         " needs the item, sacrifice and protection cells");
        return;
    }
    NetMgr::Instance().SendRequest(wire::Outgoing(
        ProtocolIn::CMD_ITEM_REFINE, Message::ItemRefineRequest{(*cells)[0], (*cells)[1], (*cells)[2]}));
}
