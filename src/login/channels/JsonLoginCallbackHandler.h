/*
 * Supplies the whole callback handling for channels that answer logins in JSON, leaving a derived
 * class to give three constants. An incoming answer is logged through Write; login and switch
 * texts then go through Read, and a parsed record is passed to the adapter in
 * MwsdkGameHandler::Sdk. Logout success goes to the adapter as text, and the other answers stop at
 * the log.
 */
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/log/Log.h"
#include "login/flow/MwsdkGameHandler.h"
#include "login/channels/ChannelUserInfo.h"
#include "login/channels/StoreCallbackHandler.h"

// The answers of a channel SDK whose login and account-switch answers are JSON user records; the
// token they carry is never written to the log. `Self` names its class (`kClassName`), the word
// its log lines start with (`kLogName`) and whether a switched account's record names the user
// (`kSwitchReadsName`).
template <class Self>
class JsonLoginCallbackHandler : public StoreCallbackHandler {
public:
    // Each Self has its own pointer, because every instantiation of the template has its own
    // statics.
    static inline Self* Instance = nullptr;
    std::string_view ClassName() const override { return Self::kClassName; }

    void onInitSuccess(const std::string& text) { Write("Init success:" + text); }
    void onInitFailed(const std::string& text) { Write("Init Failed:" + text); }
    void onLoginSuccess(const std::string& text) {
        Write("Login success:");
        // Read runs before the adapter is checked, so a bad answer is reported even when no
        // adapter is set. The record, not the optional, is passed on: the receiver casts to
        // ChannelUserInfo.
        if (const std::optional<ChannelUserInfo> info = Read(text, true); info && MwsdkGameHandler::Sdk)
            MwsdkGameHandler::Sdk->onTokenVerify(*info);
    }
    void onLoginFailed(const std::string& text) { Write("Login Failed" + text); }
    void onLogoutSuccess(const std::string& text) {
        Write("Logout success" + text);
        if (MwsdkGameHandler::Sdk) MwsdkGameHandler::Sdk->onLogout(text);
    }
    void onLogoutFailed(const std::string& text) { Write("Logout Failed" + text); }
    void onSwitchAccountSuccess(const std::string& text) {
        Write("SwitchAccount success:");
        // JinLiSDKCallbackHandler sets kSwitchReadsName to false, so its switch records are read
        // without the name, while its login records are read with it.
        if (const std::optional<ChannelUserInfo> info = Read(text, Self::kSwitchReadsName);
            info && MwsdkGameHandler::Sdk)
            MwsdkGameHandler::Sdk->onSwitchAccount(*info);
    }
    void onExitSuccess(const std::string& text) { Write("Exit Success" + text); }

protected:
    void Awake() override {
        // The cast holds only if Self is the class deriving from this instantiation, as in
        // JinLiSDKCallbackHandler : JsonLoginCallbackHandler<JinLiSDKCallbackHandler>.
        Instance = static_cast<Self*>(this);
        StoreCallbackHandler::Awake();
    }
    void OnDestroy() override {
        // Leaves the pointer alone when another handler of the same Self has awoken since.
        if (Instance == this) Instance = nullptr;
        StoreCallbackHandler::OnDestroy();
    }
    std::span<const Callback> Callbacks() const override {
        using H = JsonLoginCallbackHandler;
        // One table per instantiation, with static storage because the span only refers to it. A
        // derived class that needs further answers has to override Callbacks and repeat these
        // rows.
        static constexpr Callback rows[] = {
            CallbackRow<H, &H::onInitSuccess>("onInitSuccess"),
            CallbackRow<H, &H::onInitFailed>("onInitFailed"),
            CallbackRow<H, &H::onLoginSuccess>("onLoginSuccess"),
            CallbackRow<H, &H::onLoginFailed>("onLoginFailed"),
            CallbackRow<H, &H::onLogoutSuccess>("onLogoutSuccess"),
            CallbackRow<H, &H::onLogoutFailed>("onLogoutFailed"),
            CallbackRow<H, &H::onSwitchAccountSuccess>("onSwitchAccountSuccess"),
            CallbackRow<H, &H::onExitSuccess>("onExitSuccess"),
        };
        return rows;
    }
    std::string StartLine() const override { return std::string(Self::kLogName) + " call back start"; }

private:
    static void Write(const std::string& words) {
        // kLogName is a string_view and is made a string first so that + can join it. With "jinli"
        // and "Login success:" the line reads "jinli Login success:".
        host::Log::Info(std::string(Self::kLogName) + " " + words);
    }
    // Returns an empty optional after logging the error, so callers need no message of their own.
    // The rejected text is kept out of that line.
    static std::optional<ChannelUserInfo> Read(const std::string& text, bool readName) {
        std::optional<ChannelUserInfo> info = ChannelUserInfo::FromJson(text, readName);
        if (!info) host::Log::Error(std::string(Self::kLogName) + " the login answer is not a JSON object");
        return info;
    }
};
