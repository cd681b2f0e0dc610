#pragma once

#include "login/channels/StoreCallbackHandler.h"

// The answers of Oppo's SDK. The callback names are the Android side's, letter for letter.
class OppoSDKCallbackHandler : public StoreCallbackHandler {
public:
    static inline OppoSDKCallbackHandler* Instance = nullptr;
    std::string_view ClassName() const override { return "OppoSDKCallbackHandler"; }

    void onGetUserInfoByCpClientSuccess(const std::string& text);
    void onGetUserInfoByCpClientFailured(const std::string& text);
    // Splits the login at its vertical bars and hands over the parts.
    void onLoginSuccess(const std::string& text);
    void onLoginFailured(const std::string& text);
    void onPaySuccess(const std::string& text);
    void onPayFailured(const std::string& text);
    void onGetVerifiedInfoSuccess(const std::string& text);
    void onGetVerifiedInfoFailured(const std::string& text);
    void onSendRoleInfoSuccess(const std::string& text);
    void onSendRoleInfoFailured(const std::string& text);
    // Oppo's exit dialog confirmed: the application ends.
    void onExit(const std::string& text);

protected:
    void Awake() override;
    void OnDestroy() override;
    std::span<const Callback> Callbacks() const override;
    std::string StartLine() const override { return "OPPO SDK CALL BACK START"; }
};
