#pragma once

#include <cstdint>
#include <string>

#include "login/flow/UserSystem.h"

// The test-account system: one HTTPS form POST of the name and password to the test-account
// service, whose JSON answer says "ok" with the account id and token, or the refusal text.
class ULVTempUserSystem : public UserSystemField, public IUserSystem {
public:
    static constexpr const char* kPath = "/GameLogin/login.jsp";
    // Answers that are not the service's record reach the error callback with this text.
    static constexpr const char* kBadAnswer = "账号服务器返回的数据无法识别";
    // The service's host and port are settings ("testAccount.host", "testAccount.port").
    static inline std::string host = "localhost";
    static inline std::uint16_t port = 40000;

    static std::string USER_SERVER_URL();

    void Init() override;
    void Login(const std::string& name, const host::Secret& password, LoginCallback onLoginCallback,
               LoginErrorCallback onLoginError) override;
    // The answer handlers: the answer's bytes, the failure's text.
    void OnLogin(const std::string& data);
    void OnLoginError(const std::string& data);
    void Logout() override {}
    void AccountSwitch() override {}

    static void ResetForTests();
    // Makes this the account system of the process.
    static void Install();
};
