#include "login/flow/LoginReconnect.h"

#include "host/mvc/Facade.h"
#include "login/flow/UserPersistentDataVO.h"
#include "role/RoleInfoProxy.h"
#include "world/scene/SceneController.h"

ReconnectSources LoginReconnectSources() {
    ReconnectSources sources;
    // A loaded world scene is what lets the policy reconnect on its own instead of sending the
    // player back to login.
    sources.worldSceneLoaded = [] { return SceneController::instance() != nullptr; };
    sources.roleId = []() -> std::int64_t {
        host::Facade* facade = host::Facade::Current();
        RoleInfoProxy* role = facade ? facade->RetrieveProxy<RoleInfoProxy>() : nullptr;
        return role ? role->roleBaseInfo().roleid : 0;
    };
    sources.loginToken = [] { return UserPersistentDataVO::token().Reveal(); };
    return sources;
}
