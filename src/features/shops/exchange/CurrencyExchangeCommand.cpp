/*
 * Checks that a SEND_EXCHANGE notification carries a SendExchangeVO and hands it to the current
 * CurrencyExchangeProxy; a wrong body is logged and dropped, and without a proxy the request ends
 * here silently.
 */
#include "features/shops/exchange/CurrencyExchangeCommand.h"

#include "core/constants/NotificationConstant.h"
#include "features/shops/exchange/CurrencyExchangeProxy.h"
#include "features/shops/exchange/SendExchangeVO.h"
#include "host/log/Log.h"
#include "host/mvc/Notification.h"

void CurrencyExchangeCommand::Execute(const host::Notification& notification) {
    if (notification.Name() != NotificationConstant::SEND_EXCHANGE) return;
    const auto* vo = notification.BodyAs<SendExchangeVO>();
    if (!vo) {
        host::Log::Error("exchange: a request without its type and count is not sent");
        return;
    }
    if (CurrencyExchangeProxy* proxy = CurrencyExchangeProxy::Current()) proxy->sendCurrencyExchange(*vo);
}
