#pragma once

#include "host/mvc/Command.h"

// Turns "CREATE_ROLE" (a CreateRoleDataVO) and "DELETE_ROLE" (the role id) into the account
// proxy's requests. The server judges them; nothing is checked here.
class RoleCreateOrDeleteCommond : public host::Command {
public:
    static constexpr const char* NAME = "RoleCreateOrDeleteCommond";
    void Execute(const host::Notification& notification) override;
};
