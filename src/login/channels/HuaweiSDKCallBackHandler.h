#pragma once

#include "login/channels/StoreCallbackHandler.h"

// The Huawei SDK's answers. It has no logout message: a Huawei login, once held, stays held.
class HuaweiSDKCallBackHandler : public StoreCallbackHandler {
public:
    static inline HuaweiSDKCallBackHandler* Instance = nullptr;
    std::string_view ClassName() const override { return "HuaweiSDKCallBackHandler"; }

    void OnLoginSuccess(const std::string& str);
    void OnLoginFail(const std::string& str);
    void OnSavePlayerInfo(const std::string& str);
    void onPaySuccess(const std::string& payResult);
    void onPayCancel(const std::string& payResult);
    void onPayFailed(const std::string& payResult);

protected:
    void Awake() override;
    void OnDestroy() override;
    std::span<const Callback> Callbacks() const override;
    std::string StartLine() const override { return "Huawei call back start"; }
};
