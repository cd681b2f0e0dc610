#pragma once

#include <string>
#include <vector>

#include "host/scene/Component.h"
#include "login/channels/SDKInterface.h"

// PLACEHOLDER of every store-channel adapter: it carries the adapter's class name and records the
// calls made on the operations start-up and the login road reach (name and argument), answering
// each with the channel-less fallback; the rest keep the base's defaults. The
// adapters themselves are not built yet.
class PlaceholderSdkAdapter : public SDKInterface {
public:
    explicit PlaceholderSdkAdapter(std::string className) : className_(std::move(className)) {}

    const std::string& ClassName() const { return className_; }
    // "login", "setChannel(quarnel)", ... in call order.
    const std::vector<std::string>& Calls() const { return calls_; }

    void login() override { calls_.push_back("login"); }
    void logout() override { calls_.push_back("logout"); }
    bool canLoginout() override {
        calls_.push_back("canLoginout");
        return false;
    }
    void exit() override { calls_.push_back("exit"); }
    bool showSelectLoginView() override {
        calls_.push_back("showSelectLoginView");
        return false;
    }
    void setChannel(const std::string& channel) override { calls_.push_back("setChannel(" + channel + ")"); }

private:
    std::string className_;
    std::vector<std::string> calls_;
};

// PLACEHOLDER of the adapters' callback handler components: only the handler's class name.
class PlaceholderSdkCallbackHandler : public host::Component {
public:
    explicit PlaceholderSdkCallbackHandler(std::string className) : className_(std::move(className)) {}
    const std::string& ClassName() const { return className_; }

private:
    std::string className_;
};
