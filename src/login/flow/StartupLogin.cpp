#include "login/flow/StartupLogin.h"

#include "assets/StartupSeams.h"
#include "core/net/NetMgr.h"
#include "host/mvc/Facade.h"
#include "host/scene/Engine.h"
#include "login/flow/LoginReconnect.h"
#include "login/flow/MwsdkGameHandler.h"
#include "login/flow/UserProxy.h"
#include "login/channels/TalkingDataUtil.h"

void InstallStartupLogin() {
    StartupSeams::addBuriedEventID = &TalkingDataUtil::AddBuriedEventID;
    StartupSeams::channelExit = [] {
        if (!MwsdkGameHandler::Sdk) return false;
        MwsdkGameHandler::Sdk->exit();
        return true;
    };
    StartupSeams::userLogout = [] {
        host::Facade* facade = host::Facade::Current();
        if (UserProxy* user = facade ? facade->RetrieveProxy<UserProxy>() : nullptr) user->UserLogout();
    };
    // The re-login after a reconnect carries the logged-in role and the login token.
    if (host::Engine::Current() != nullptr)
        InstallClientReconnect(NetMgr::Instance(), LoginReconnectSources());
}
