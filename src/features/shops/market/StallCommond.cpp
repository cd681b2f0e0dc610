/*
 * Routes the market's request notifications by name to the static request functions of StallProxy.
 * Requests that carry data pass through WithBody, which checks the body's type first, while the
 * others call the proxy directly. Nothing is kept between two notifications.
 */
#include "features/shops/market/StallCommond.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/constants/NotificationConstant.h"
#include "features/shops/market/StallProxy.h"
#include "host/log/Log.h"
#include "host/mvc/Notification.h"

namespace {

using N = NotificationConstant;

// Calls send with the body when it is a T; logs and sends nothing otherwise.
template <class T, class Send>
void WithBody(const host::Notification& notification, Send send) {
    // A null from BodyAs means the body is not a T, so send is handed a reference only when there
    // is something to refer to. T must be named at each call, since it cannot be deduced from
    // send.
    if (const T* body = notification.BodyAs<T>()) {
        send(*body);
        return;
    }
    host::Log::Error("market: " + notification.Name() + " without the body its request needs is not sent");
}

}  // namespace

void StallCommond::Execute(const host::Notification& notification) {
    // Names are compared whole, so SEND_STALL does not catch a longer name such as SEND_STALL_BUY,
    // and the branches need no special order. A name that matches no branch ends silently, without
    // the log line a missing body gets.
    const std::string& name = notification.Name();
    if (name == N::SEND_STALLS_PRE) {
        WithBody<std::vector<std::int64_t>>(notification, &StallProxy::RequestStallsPre);
    } else if (name == N::SEND_STALLS_SEARCH) {
        WithBody<SendFilterBoothVO>(notification, &StallProxy::RequestStallsSearch);
    } else if (name == N::SEND_STALL_SHELVES_PRE) {
        WithBody<std::int32_t>(notification, &StallProxy::RequestShelvesPre);
    } else if (name == N::SEND_STALL_SHELVES) {
        WithBody<SendShelvesVO>(notification, &StallProxy::RequestShelves);
    } else if (name == N::SEND_STALL_SHELVES_OFF) {
        WithBody<std::int32_t>(notification, &StallProxy::RequestShelvesOff);
    } else if (name == N::SEND_STALL_INCOME_PRE) {
        // This request needs no body, so one that comes along is ignored.
        StallProxy::RequestIncomePre();
    } else if (name == N::SEND_STALL_INCOME_GET) {
        StallProxy::RequestIncomeGet();
    } else if (name == N::SEND_STALL_RENAME) {
        WithBody<std::string>(notification, &StallProxy::RequestRename);
    } else if (name == N::SEND_STALL_EXPAND) {
        StallProxy::RequestExpand();
    } else if (name == N::SEND_STALL_BUY) {
        WithBody<SendBuyStallPropVO>(notification, &StallProxy::RequestBuy);
    } else if (name == N::SEND_STALLS_ATTENTION) {
        StallProxy::RequestAttention();
    } else if (name == N::SEND_STALL_ATTENT) {
        WithBody<SendConcernOrCancelVO>(notification, &StallProxy::RequestAttent);
    } else if (name == N::SEND_STALL_STATUS) {
        WithBody<std::int32_t>(notification, &StallProxy::RequestStatus);
    } else if (name == N::SEND_STALL) {
        StallProxy::RequestStall();
    } else if (name == N::SEND_STALL_HOT_SEARCH) {
        StallProxy::RequestHotSearch();
    } else if (name == N::SEND_STALLS_SEARCHBYCONDITION) {
        WithBody<SendFilterBoothByConditionVO>(notification, &StallProxy::RequestSearchByCondition);
    }
}
