/*
 * Steers the connection from the account and role replies: the handlers registered here set the
 * heartbeat flag on NetMgr, and role login and log-off also inform SceneController. RoleLogin
 * splits reading from acting, so OnRoleLogin can run on a record built by hand.
 */
#include "login/UserMessage.h"

#include <string>

#include "base/log/DebugUtil.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "ui/tips/ActivityIndicator.h"
#include "world/SceneController.h"

namespace Message {

RoleLoginRecord RoleLoginRecord::Read(ByteArray& msg) {
    RoleLoginRecord record;
    record.result = msg.ReadByte();
    // The id is read only after result 1; for other results it stays empty and the remaining bytes
    // are not touched.
    if (record.result == kLoginOk) record.serverId = msg.ReadVarint32();
    return record;
}

void UserMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_LOGIN), &UserMessage::RoleLogin);
    table.Register(Opcode(ProtocolOut::CMD_CREATE_USER), &UserMessage::CreateAndCheckUserAccount);
    table.Register(Opcode(ProtocolOut::CMD_CREATE_ROLE), &UserMessage::CreateRole);
    table.Register(Opcode(ProtocolOut::CMD_ROLE_LOGOFF), &UserMessage::RoleLogout);
}

void UserMessage::RoleLogin(ByteArray& msg) { OnRoleLogin(RoleLoginRecord::Read(msg)); }

void UserMessage::OnRoleLogin(const RoleLoginRecord& record) {
    const std::uint8_t result = record.result;
    NetMgr& net = NetMgr::Instance();
    // Cleared for failures too, because any reply ends the pending re-login.
    net.clearReLogin();
    net.resetReconnectCount();
    if (result == RoleLoginRecord::kLoginOk) {
        // The flag is set before the scene controller runs, so code called from there already sees
        // the role heartbeat.
        net.isHeartBeatRoleLogin = true;
        ActivityIndicator::HideActivityIndicatorView();
        SceneController::onRoleLogin();
        return;
    }
    // Returns without a log line or a reconnect offer, and leaves the busy indicator as it was.
    if (result == RoleLoginRecord::kLoginAccountGone) return;
    DebugUtil::log("--------登录错误 result:" + std::to_string(result), DebugUtil::ERROR);
    net.showReconnectTips("您的网络断开连接");
}

void UserMessage::CreateAndCheckUserAccount(ByteArray& /*msg*/) {
    NetMgr::Instance().isHeartBeatRoleLogin = false;
}

void UserMessage::CreateRole(ByteArray& /*msg*/) { NetMgr::Instance().isHeartBeatRoleLogin = true; }

void UserMessage::RoleLogout(ByteArray& /*msg*/) {
    NetMgr::Instance().isHeartBeatRoleLogin = false;
    SceneController::onLogout();
}

}  // namespace Message
