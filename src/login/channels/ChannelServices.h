#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/android/AndroidBridge.h"
#include "host/log/Secret.h"

struct RechargePo;
struct RoleBaseInfoVO;

// What the store-channel adapters and their callback handlers reach of the rest of the client: the
// recharge row, the selected server, the role, the account id, the game logout, the quit dialog,
// the bridge with typed arguments and the login texts the handlers hand over. Every lookup answers
// none (or a neutral value) when its source is not there, so an adapter never throws.
namespace ChannelServices {

struct SelectedServer {
    std::int32_t id = 0;
    std::string name;  // as the stored login record holds it
    std::string url;   // the server-list entry's address
};

// An argument of a bridge call: a text or an int, as the Android method declares it.
using BridgeArg = host::AndroidBridge::Argument;

const RechargePo* FindRechargeRow(int id);
// The stored login record's selected server with its address from the fetched server list.
std::optional<SelectedServer> FindSelectedServer();
// The record's server id and name even when the server list lacks the entry (the role reports).
SelectedServer StoredServer();
RoleBaseInfoVO* Role();
std::int32_t ResourcePoint(std::int32_t id);
// The account id the game server's login holds (GameServerProxy::getIuid).
std::string AccountId();

// The common order request: the row, the selected server, the order line in the log, then the
// order itself (29014). Silent when the row or the server is missing.
void RequestOrder(int id);
// The recharge service's order request with its server address given (the Tencent adapter appends
// its pay data to it).
void SendOrder(int id, const std::string& code, int num, const std::string& addr);
// The first payment step: order id "-1" shows "获取订单失败！" and answers true (stop).
bool OrderFailed(const std::string& orderId);

// UserProxy::OnLogoutHandler: the local logout back to the login screen.
void GameLogout();
// The two-button quit dialog; OK ends the application.
void ShowQuitDialog();
void QuitApplication();
void ShowTip(const std::string& text);
// A one-button dialog on the overlay layer, no action.
void ShowDialog(const std::string& title, const std::string& text);

void CallAndroid(const std::string& method);
void CallAndroid(const std::string& method, const std::vector<BridgeArg>& args);

// "setRoleData": role id, name, level, selected server id and name (Vivo, Lenovo, Amigo).
void SendRoleData();

// The text of a login result a handler passed as a Secret (or, from older callers, a plain text);
// none for anything else.
std::optional<host::Secret> LoginText(const std::any& param);

}  // namespace ChannelServices
