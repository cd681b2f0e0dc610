/*
 * Prints the account and its roles, going from the facade to the user proxy to the account data. A
 * null at any of these steps leads to the "none" line.
 */
#include "DumpAccount.h"

#include <ostream>

#include "host/mvc/Facade.h"
#include "login/flow/UserProxy.h"

void DumpAccount(std::ostream& out) {
    host::Facade* facade = host::Facade::Current();
    auto* user = facade ? facade->RetrieveProxy<UserProxy>() : nullptr;
    UserPo* po = user ? user->userPo() : nullptr;
    if (!po) {
        out << "account: none\n";
        return;
    }
    out << "account: user " << po->id << ", " << po->listRoleBriefVo.size() << " roles\n";
    for (const RoleBriefVO& role : po->listRoleBriefVo)
        out << "  role " << role.roleId << " \"" << role.roleName() << "\" level " << role.roleLv << " clan "
            << role.clan << "\n";
}
