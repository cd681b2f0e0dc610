#include "login/RoleMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "host/mvc/Facade.h"
#include "ui/tips/ActivityIndicator.h"

namespace Message {

void RoleMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_LOGIN_QUEUE), &RoleMessage::loginQueue);
}

void RoleMessage::loginQueue(ByteArray& msg) {
    const std::int32_t place = msg.ReadVarint32();
    NetMgr::Instance().isHeartBeatRoleLogin = false;
    ActivityIndicator::HideActivityIndicatorView();
    if (host::Facade* facade = host::Facade::Current()) facade->SendNotification("SHOW_LOGIN_QUEUE", place);
}

}  // namespace Message
