/*
 * Hands a make request to MakeViewProxy::SendMake, after dropping a body that is not exactly two
 * integers and stopping when the item proxy is missing or refuses.
 */
#include "features/enhance/workshop/MakeViewCommond.h"

#include <cstdint>
#include <vector>

#include "features/enhance/workshop/MakeViewProxy.h"
#include "features/items/model/ItemProxy.h"
#include "host/log/Log.h"
#include "host/mvc/Notification.h"

void MakeViewCommond::Execute(const host::Notification& notification) {
    const auto* values = notification.BodyAs<std::vector<std::int32_t>>();
    if (!values || values->size() != 2) {
        host::Log::Error("making: " + notification.Name() + " needs a recipe and the advanced flag");
        return;
    }
    const ItemProxy* items = ItemProxy::Current();
    if (!items || !items->canPutinBackpack()) return;
    // An advanced flag other than 1 is sent as 0.
    MakeViewProxy::SendMake((*values)[0], (*values)[1] == 1 ? 1 : 0);
}
