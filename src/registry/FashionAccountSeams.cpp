/*
 * Fills the fashion model's changeDress hook with a lambda that looks up the account's role list
 * at call time, so installing it needs no proxy yet.
 */
#include "registry/FashionAccountSeams.h"

#include "features/fashion/FashionSeams.h"
#include "host/mvc/FacadeLookup.h"
#include "login/flow/UserPo.h"
#include "login/flow/UserProxy.h"

void InstallFashionAccountSeams() {
    FashionSeams::Instance().changeDress = [](const Message::CurrentDressRecord& look) {
        UserProxy* user = host::Registered<UserProxy>();
        UserPo* po = user ? user->userPo() : nullptr;
        // A look arriving before the proxy or its account record exists is dropped.
        if (!po) return;
        // The face appearance goes second, before the mount.
        po->changeDress(look.roleId, look.bodyId, look.dressFaceId, look.horseId, look.wingId, look.weaponId,
                        look.dressBodyId, look.dressHorseId, look.dressWingId, look.dressWeaponId);
    };
}
