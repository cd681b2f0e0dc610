/*
 * Prints the fashion model held by the facade's registered proxy as plain lines: one for level and
 * current look, one per appearance, one for the held look. It only reads the model.
 */
#include "features/fashion/model/FashionDump.h"

#include <ostream>

#include "features/fashion/model/DressViewProxy.h"
#include "host/mvc/Facade.h"

void FashionDump::Write(std::ostream& out, const host::Facade& facade) {
    const auto* dress = facade.RetrieveProxy<DressViewProxy>(DressViewProxy::NAME);
    // With no model registered, the whole dump is this single line.
    if (!dress) {
        out << "fashion none\n";
        return;
    }
    const DressNow& now = dress->dressNow;
    out << "fashion level=" << dress->treasurePoint.level << " points=" << dress->treasurePoint.pointNum
        << " now body=" << now.modelAvatar << " horse=" << now.horseId << " wing=" << now.wingAvatar
        << " weapon=" << now.weaponAvatar << " fromback=" << now.fromback
        << " onHorse=" << dress->isChooseOnHorse << " open=" << dress->m_isViewOpen << "\n";
    // A record without a table row is still listed and marked "(no row)". Each pointer is
    // dereferenced unchecked, so the list must hold no nulls.
    for (const DressVOPtr& vo : dress->dataList)
        out << "fashion dress " << vo->dressId << " state=" << vo->dressState
            << " lock=" << vo->dressLockState << " deadline=" << vo->deadLine << (vo->po ? "" : " (no row)")
            << "\n";
    if (const auto& held = dress->action)
        out << "fashion pending role=" << held->roleId << " body=" << held->bodyId
            << " horse=" << held->horseId << " wing=" << held->wingId << " weapon=" << held->weaponId << "\n";
    else
        out << "fashion pending none\n";
}
