/*
 * Keeps the login data while the connection to the selected game server is made, then sends the
 * login that fits the build and the SDK state. OnLogin stores the data and calls Connect, which
 * looks up the server's address; OnConnectCallback later reads the stored fields, so they must be
 * set before connecting.
 */
#include "login/servers/GameServerProxy.h"

#include "account/UserPersistentData.h"
#include "base/log/DebugUtil.h"
#include "base/singleton/TestReset.h"
#include "core/constants/NotificationConstant.h"
#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "host/mvc/Facade.h"
#include "login/flow/MwsdkGameHandler.h"
#include "login/flow/UserProxy.h"
#include "login/servers/HttpRequestServerListProxy.h"
#include "ui/tips/ActivityIndicator.h"

namespace {
// Nothing reads this constant; its initializer files the reset function during static
// initialization.
[[maybe_unused]] const bool kGameServerProxyResetFiled = TestReset::File(&GameServerProxy::ResetForTests);
}

GameServerProxy::GameServerProxy() : host::Proxy(NAME) { DataModelManager::RegisterDataModel(this); }

// In builds without CLIENT_DEV_TOOLS this is a constant false, so the super login branch in
// OnConnectCallback cannot be reached.
bool GameServerProxy::SuperLoginEnabled() {
#if CLIENT_DEV_TOOLS
    return superLoginEnabled;
#else
    return false;
#endif
}

void GameServerProxy::ResetForTests() {
#if CLIENT_DEV_TOOLS
    superLoginEnabled = false;
#endif
}

void GameServerProxy::OnLogin(const std::string& iuid, const host::Secret& token,
                              const host::Secret& password, const std::string& deviceId,
                              const std::string& channelId, std::int32_t channleKey) {
    _iuid = iuid;
    _token = token;
    _password = password;
    _deviceId = deviceId;
    _channelId = channelId;
    _channleKey = channleKey;
    Connect();
}

void GameServerProxy::Connect() {
    const std::optional<UserPersistentDataVO> record = UserPersistentData::Get();
    auto* list = GetFacade().RetrieveProxy<HttpRequestServerListProxy>();
    const ServerInfoVO* server =
        record && list ? list->GetServerInfoById(record->nSelectedServerId) : nullptr;
    // Covers a missing saved record, a missing list and an unknown server id. The wait indicator
    // is taken down and the enter screen shown again, so the player can choose anew.
    if (server == nullptr) {
        DebugUtil::log("GameServerProxy: the selected server is not in the server list", DebugUtil::ERROR);
        ActivityIndicator::HideActivityIndicatorView();
        SendNotification(NotificationConstant::SHOW_ENTER_GAME_UI);
        return;
    }
    ConnectSocket(server->strURL, server->nServerPort);
}

void GameServerProxy::ConnectSocket(const std::string& ip, std::int32_t port) {
    NetMgr::Instance().Connect(ip, port, [this](bool connected) { OnConnectCallback(connected); });
}

void GameServerProxy::OnConnectCallback(bool /*connected*/) {
    auto* user = GetFacade().RetrieveProxy<UserProxy>();
    if (user == nullptr) return;
    // Needs both the build's switch and the user's own flag, and comes before the SDK check, so it
    // wins even when the SDK is on.
    if (SuperLoginEnabled() && user->isSuperLogin) {
        user->UserSuperLogin(_iuid);
        return;
    }
    // Without the SDK, the stored device id, channel id and channel key are not sent.
    if (!MwsdkGameHandler::Sdk) {
        user->UserLogin(_iuid, _token, _password, 0);
        return;
    }
    DebugUtil::log("----------连接游戏服务器回调，开始Token回调: ");
    user->UserSDKLogin(_iuid, _token, _password, _deviceId, _channelId, _channleKey);
}
