/*
 * Forwards two notifications to the registered UserProxy, choosing the request by name and
 * dropping a body of the wrong type with an error.
 */
#include "login/roles/RoleCreateOrDeleteCommond.h"

#include <any>
#include <cstdint>

#include "core/constants/NotificationConstant.h"
#include "host/log/Log.h"
#include "host/mvc/Facade.h"
#include "host/mvc/FacadeLookup.h"
#include "host/mvc/Notification.h"
#include "login/flow/UserProxy.h"
#include "login/roles/CreateRoleDataVO.h"

void RoleCreateOrDeleteCommond::Execute(const host::Notification& notification) {
    UserProxy* user = host::Registered<UserProxy>();
    if (!user) return;
    const std::string& name = notification.Name();
    if (name == NotificationConstant::CREATE_ROLE) {
        const auto* vo = std::any_cast<CreateRoleDataVO>(&notification.Body());
        if (!vo) return host::Log::Error("CREATE_ROLE without a CreateRoleDataVO");
        user->CreateRole(vo->userId, vo->roleName, vo->clan, vo->gender, vo->faceId);
    } else if (name == NotificationConstant::DELETE_ROLE) {
        // The pointer form of any_cast gives null unless the body holds exactly std::int64_t, so
        // an id sent as a 32-bit int is logged and dropped, not widened.
        const auto* id = std::any_cast<std::int64_t>(&notification.Body());
        if (!id) return host::Log::Error("DELETE_ROLE without a role id");
        user->DeleteRole(*id);
    }
}
