/*
 * Hands each notification on to the current MedicamentProxy according to its name; without a proxy
 * it is dropped in silence, and a name that matches no branch does nothing.
 */
#include "features/items/medicine/MedicamentCommand.h"

#include <cstdint>
#include <string>

#include "base/log/DebugUtil.h"
#include "core/constants/NotificationConstant.h"
#include "features/items/medicine/MedicamentProxy.h"
#include "host/mvc/Notification.h"

void MedicamentCommand::Execute(const host::Notification& notification) {
    using N = NotificationConstant;
    MedicamentProxy* medicine = MedicamentProxy::Current();
    if (!medicine) return;
    const std::string& name = notification.Name();
    if (name == N::MEDICAMENTVIEW_OPEN) return medicine->SendGetData();
    // The open request has to return before this check, since its body is a panel object and not a
    // number.
    const auto* value = notification.BodyAs<std::int32_t>();
    if (!value) {
        DebugUtil::log(name + ": the body is no item id or place", DebugUtil::WARNING);
        return;
    }
    if (name == N::MEDICAMENTVIEW_WIELD)
        medicine->SendWield(*value);
    else if (name == N::MEDICAMENTVIEW_UNWIELD)
        medicine->SendUnWield(*value);
    else if (name == N::MEDICAMENTVIEW_USE)
        medicine->SenUse(*value);
}
