/*
 * Turns a login-queue message into a notification: the registered decoder reads the record and
 * passes it to OnLoginQueue, which also accepts a ready-made record without any bytes.
 */
#include "login/RoleMessage.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "ui/tips/ActivityIndicator.h"

namespace Message {

LoginQueueRecord LoginQueueRecord::Read(ByteArray& msg) { return {msg.ReadVarint32()}; }

void RoleMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_LOGIN_QUEUE), &RoleMessage::loginQueue);
}

void RoleMessage::loginQueue(ByteArray& msg) { OnLoginQueue(LoginQueueRecord::Read(msg)); }

void RoleMessage::OnLoginQueue(const LoginQueueRecord& record) {
    // A message only arrives through the network manager; a decoder test may run without one.
    if (NetMgr* net = NetMgr::Existing()) net->isHeartBeatRoleLogin = false;
    // Closed before the notification goes out, so nothing a listener opens in response is hidden
    // by this call.
    ActivityIndicator::HideActivityIndicatorView();
    NotifyFacade(NotificationConstant::SHOW_LOGIN_QUEUE, record.place);
}

}  // namespace Message
