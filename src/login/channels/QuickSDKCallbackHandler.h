/*
 * Declares a scene component that is at the same time the aggregator's listener, so the engine
 * drives its lifetime and the aggregator drives its events. The protected methods tie the two
 * together: Start registers the object as listener and OnDestroy withdraws it.
 */
#pragma once

#include <string>

#include "host/android/ChannelAggregator.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"

// The aggregator's callbacks, forwarded to the global adapter. Its object survives scene loads.
class QuickSDKCallbackHandler : public host::Component, public host::ChannelAggregator::Listener {
public:
    // Set in Awake to the handler that woke last; a later one replaces an earlier one.
    static inline host::Handle<QuickSDKCallbackHandler> Instance;

    void onInitSuccess() override;
    void onInitFailed(const std::string& error) override;
    void onLoginSuccess(const host::ChannelAggregator::User& user) override;
    void onSwitchAccountSuccess(const host::ChannelAggregator::User& user) override;
    void onLoginFailed(const std::string& error) override;
    void onLogoutSuccess() override;
    void onPaySuccess(const host::ChannelAggregator::PayResult& result) override;
    void onPayCancel(const host::ChannelAggregator::PayResult& result) override;
    void onPayFailed(const host::ChannelAggregator::PayResult& result) override;
    void onExitSuccess() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
