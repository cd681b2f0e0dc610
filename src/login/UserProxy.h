#pragma once

#include "assets/StartupSeams.h"
#include "core/facade/Placeholders.h"

// PLACEHOLDER of the account proxy: registers as a data model as the real one does, and starts
// the login road (UserShowLogin). The account record, role requests and logout are not built yet.
class UserProxy : public PlaceholderModelProxy, public LoginEntry {
public:
    static constexpr const char* NAME = "UserProxy";
    static constexpr const char* YSDK_LOGIN_TYPE = "YSDK_LOGIN_TYPE";

    UserProxy();

    void UserShowLogin(bool isSdklogin) override;
};
