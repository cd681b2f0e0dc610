#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "assets/StartupSeams.h"
#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"
#include "host/scene/Task.h"
#include "login/flow/UserPo.h"

// The account proxy: the account record of the account login answer with its roles, the start of
// the login road, the login and role requests, and the two ways back: the account logout (to the
// login screens, the connection closed) and the role logout (to role selection on the same
// connection).
class UserProxy : public host::Proxy, public IDataModel, public LoginEntry {
public:
    static constexpr const char* NAME = "UserProxy";
    static constexpr const char* YSDK_LOGIN_TYPE = "YSDK_LOGIN_TYPE";
    static constexpr const char* kEmptyScene = "Nothing";

    UserProxy();

    // Starts the login road: the channel's login, or the server-list request.
    void UserShowLogin(bool isSdklogin) override;

    // Logs an account in through the account system.
    void Login(const AccountVO& accountVO);
    void OnLogin(const std::string& iuid, const host::Secret& token);
    void OnLoginError(const std::string& errorMsg);
    void Logout();

    // 1006, the account login. Remembers the account in the stored record (the password in the
    // protected store only) and sets the process-wide token first.
    void UserLogin(const std::string& iuid, const host::Secret& token, const host::Secret& password,
                   std::int32_t channel);
    // 1040, the channel-token login; sets the token and saves the record unchanged.
    void UserSDKLogin(const std::string& iuid, const host::Secret& token, const host::Secret& password,
                      const std::string& deviceId, const std::string& channelId, std::int32_t channleKey);
    // 1027, with seven texts; no road of this client sends it.
    void UserSDKLogin(const std::string& channelId, const host::Secret& validateInfo,
                      const std::string& debug, const std::string& deviceId, const std::string& version,
                      const std::string& sdkVersionCode, const std::string& publisherChannelId);
    // 1028, the developer super login; sends nothing in builds without the developer tools.
    void UserSuperLogin(const std::string& iuid);

    // 1002 with the process-wide token.
    void RoleLogin(std::int64_t roleId);
    void CreateRole(std::int32_t userId, const std::string& roleName, std::uint8_t clan, std::uint8_t gender,
                    std::int32_t faceId);
    void DeleteRole(std::int64_t roleId);
    // Shows the busy indicator, then sends 1112.
    void ChangeName(const std::string& roleName);

    // The account logout: through the channel when it can log out, else at once.
    void UserLogout();
    // The local logout sequence; the channels' logout callbacks call it.
    void OnLogoutHandler();
    // Back to role selection on the same connection.
    void RoleLogout();

    // The account record of the last positive account login answer; none before it.
    UserPo* userPo() { return _UserPo ? &*_UserPo : nullptr; }
    void setUserPo(UserPo po) { _UserPo = std::move(po); }

    // Empties the account's role list and clears the super-login request.
    void Reset() override;

    bool isSuperLogin = false;
    AccountVO accountVO;
    // Set when a role logout has swapped the scene and asked for the role list.
    static inline bool isSelectRole = false;

    static void ResetForTests() { isSelectRole = false; }

private:
    host::Task UserLogoutHandler();
    void LogoutSteps();
    host::Task AddScene();
    void RememberAccount(const std::string& accountName, const host::Secret& password);
    std::int32_t Quality() const;

    std::optional<UserPo> _UserPo;
};
