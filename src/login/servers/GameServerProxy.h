#pragma once

#include <cstdint>
#include <string>

#include "core/model/IDataModel.h"
#include "host/log/Secret.h"
#include "host/mvc/Proxy.h"

// Keeps the login values of the road under way, connects to the selected game server and, once the
// connection stands, sends the login request: the account login (1006) without a store channel,
// the channel-token login (1040) with one, or the developer super login (1028) where the build
// allows it. Its values stay until the next login; a logout does not clear them.
class GameServerProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "GameServerProxy";

    GameServerProxy();

    // Keeps the six values and connects.
    void OnLogin(const std::string& iuid, const host::Secret& token, const host::Secret& password,
                 const std::string& deviceId, const std::string& channelId, std::int32_t channleKey);
    // Connects to the server the stored record selected. Without a record or that server in the
    // list nothing is connected: the busy indicator goes and the enter-game screen comes back.
    void Connect();
    void ConnectSocket(const std::string& ip, std::int32_t port);
    // The connection stands: sends the login request.
    void OnConnectCallback(bool connected);
    void Disconnect() {}

    const std::string& Iuid() const { return _iuid; }
    const std::string& getIuid() const { return _iuid; }

    void Reset() override {}

    // The developer setting that lets the account login screen's super button send 1028. It
    // exists only in builds with the developer tools and is off by default.
#if CLIENT_DEV_TOOLS
    static inline bool superLoginEnabled = false;
#endif
    static bool SuperLoginEnabled();

    static void ResetForTests();

private:
    std::string _iuid;
    host::Secret _token;
    host::Secret _password;
    std::string _deviceId;
    std::string _channelId;
    std::int32_t _channleKey = 0;
};
