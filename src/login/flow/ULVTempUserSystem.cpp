/*
 * Logs a test account in over HTTPS and reports the outcome through one of two callbacks. Login
 * stores the callbacks and posts the form; the answer goes through UserAuthVO::Parse in OnLogin,
 * while a failed request goes to OnLoginError.
 */
#include "login/flow/ULVTempUserSystem.h"

#include "base/log/DebugUtil.h"
#include "base/singleton/TestReset.h"
#include "core/http/HttpUtility.h"
#include "login/flow/UserAuthVO.h"

std::string ULVTempUserSystem::USER_SERVER_URL() {
    return "https://" + host + ":" + std::to_string(port) + kPath;
}

void ULVTempUserSystem::Init() {
    if (DebugUtil::isDebug) DebugUtil::log("ULVTempUserSystem Init");
}

void ULVTempUserSystem::Login(const std::string& name, const host::Secret& password, LoginCallback onLogin,
                              LoginErrorCallback onLoginError) {
    // Stored before anything can fail, so that the missing-component path below can already
    // report. One pair is kept: a later Login replaces it. The request handlers capture this
    // object, which must outlive the request.
    onLoginCallback = std::move(onLogin);
    onLoginErrorCallback = std::move(onLoginError);
    HttpUtility* http = HttpUtility::Instance();
    if (!http) {
        OnLoginError("no request component");
        return;
    }
    http->sendHttpSecretPostRequest(
        USER_SERVER_URL(), {{"accName", name}, {"password", password}},
        [this](const std::string& body) { OnLogin(body); },
        [this](const std::string& error) { OnLoginError(error); });
}

void ULVTempUserSystem::OnLogin(const std::string& data) {
    const std::optional<UserAuthVO> answer = UserAuthVO::Parse(data);
    if (!answer) {
        if (onLoginErrorCallback) onLoginErrorCallback(kBadAnswer);
        return;
    }
    // The match is exact; any other result text is handed to the error callback unchanged as the
    // refusal.
    if (answer->result == "ok") {
        if (onLoginCallback) onLoginCallback(answer->uid, answer->token);
    } else if (onLoginErrorCallback) {
        onLoginErrorCallback(answer->result);
    }
}

void ULVTempUserSystem::OnLoginError(const std::string& data) {
    if (onLoginErrorCallback) onLoginErrorCallback(data);
}

void ULVTempUserSystem::Install() {
    UserSystem::factory = [] { return std::make_unique<ULVTempUserSystem>(); };
}

void ULVTempUserSystem::ResetForTests() {
    host = "localhost";
    port = 40000;
}

// The constant exists for its initializer, which files the reset function during static
// initialization.
[[maybe_unused]] const bool kULVTempUserSystemResetFiled = TestReset::File(&ULVTempUserSystem::ResetForTests);
