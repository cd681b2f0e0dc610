#include "login/flow/StartupLogin.h"

#include "core/net/NetMgr.h"
#include "host/scene/Engine.h"
#include "login/flow/LoginReconnect.h"
#include "login/flow/MwsdkGameHandler.h"
#include "login/flow/UserProxy.h"
#include "login/channels/TalkingDataUtil.h"
#include "session/reconnect/ClientReconnect.h"

void InstallStartupLogin() {
    // The re-login after a reconnect carries the logged-in role and the login token.
    if (host::Engine::Current() != nullptr) InstallClientReconnect(NetMgr::Instance());
}
