/*
 * Hands the reconnect code two functions that read the role id and login token. Both look the
 * value up at each call, so a later login is seen without filling them again.
 */
#include "login/flow/LoginReconnect.h"

#include "account/UserPersistentDataVO.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "role/RoleInfoProxy.h"
#include "session/reconnect/ClientReconnect.h"

void FillReconnectSeams() {
    ReconnectSeams& sources = ReconnectSeams::Instance();
    sources.roleId = []() -> std::int64_t {
        RoleInfoProxy* role = host::Registered<RoleInfoProxy>();
        // Without a registered role proxy the id is 0.
        return role ? role->roleBaseInfo().roleid : 0;
    };
    sources.loginToken = [] { return UserPersistentDataVO::token().Reveal(); };
}
