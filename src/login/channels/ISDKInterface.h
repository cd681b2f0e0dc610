#pragma once

#include <string>

// The store-channel adapter, as far as start-up and the start of the login road call it.
class ISDKInterface {
public:
    virtual ~ISDKInterface() = default;
    virtual void login() = 0;
    virtual void logout() = 0;
    virtual bool canLoginout() = 0;
    virtual void exit() = 0;
    virtual bool showSelectLoginView() = 0;
    virtual void setChannel(const std::string& channel) = 0;
};
