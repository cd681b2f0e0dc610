/*
 * Opens the login road in one of two ways: through the channel's own login and the login view, or
 * straight to the server list request when there is no channel or it wants no such view.
 */
#include "login/UserProxy.h"

#include "core/constants/NotificationConstant.h"
#include "host/log/UserLines.h"
#include "host/prefs/Prefs.h"
#include "login/MwsdkGameHandler.h"

UserProxy::UserProxy() : PlaceholderModelProxy(NAME, NAME) {}

void UserProxy::UserShowLogin(bool isSdklogin) {
    if (ISDKInterface* sdk = MwsdkGameHandler::Sdk.get()) {
        if (isSdklogin) sdk->login();
        if (sdk->showSelectLoginView()) {
            if (!isSdklogin) {
                // When isSdklogin is true, login() has already run above, so it is called at most
                // once per request. The stored login type is deleted first, so this login starts
                // without it.
                host::Prefs::DeleteKey(YSDK_LOGIN_TYPE);
                sdk->login();
            }
            SendNotification(NotificationConstant::SHOW_LOGIN_VIEW);
            return;
        }
    }
    host::UserLines::Say(std::string("login: ") + NotificationConstant::REQUEST_SERVERLIST);
    SendNotification(NotificationConstant::REQUEST_SERVERLIST);
}
