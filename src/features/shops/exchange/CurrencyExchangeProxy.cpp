/*
 * Logs and sends the exchange request, and makes the model known both as a proxy and as a data
 * model.
 */
#include "features/shops/exchange/CurrencyExchangeProxy.h"

#include <string>

#include "core/model/DataModelManager.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "features/shops/exchange/CurrencyExchangeMessage.h"
#include "features/shops/exchange/SendExchangeVO.h"
#include "host/log/UserLines.h"
#include "host/mvc/FacadeLookup.h"

CurrencyExchangeProxy::CurrencyExchangeProxy() : host::Proxy(NAME) {
    // Registration hands over this very object, so its Reset() clears the automatic switches.
    DataModelManager::RegisterDataModel(this);
}

CurrencyExchangeProxy* CurrencyExchangeProxy::Current() { return host::Registered<CurrencyExchangeProxy>(); }

void CurrencyExchangeProxy::sendCurrencyExchange(const SendExchangeVO& vo) {
    host::UserLines::Say("exchange: type " + std::to_string(vo.CurrencyType) + " count " +
                         std::to_string(vo.CurrencyCount) + " is asked for");
    // Type comes before count, as the record declares them. The confirmation arrives separately,
    // through ExchangeSUC.
    NetMgr::Instance().SendRequest(
        wire::Outgoing(ProtocolIn::CMD_ROLE_CURRENCY_TRANSFORM,
                       Message::CurrencyExchangeRecord{vo.CurrencyType, vo.CurrencyCount}));
}
