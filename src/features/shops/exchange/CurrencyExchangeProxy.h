#pragma once

#include "core/model/IDataModel.h"
#include "host/mvc/Proxy.h"

struct SendExchangeVO;

// The exchange's model: whether each shortage prompt pays at once without showing itself, and the
// exchange request. The two switches live in memory only, until the player leaves the role.
class CurrencyExchangeProxy : public host::Proxy, public IDataModel {
public:
    static constexpr const char* NAME = "CurrencyExchangeProxy";

    CurrencyExchangeProxy();

    // The proxy of the current facade; nullptr without one.
    static CurrencyExchangeProxy* Current();

    // Automatic mode of the copper prompt and of the silver-ingot prompt.
    bool AutoExchangeSilver = false;
    bool AutoExchangeGold = false;

    // Request 1111 with the type and the count.
    void sendCurrencyExchange(const SendExchangeVO& vo);

    void Reset() override {
        AutoExchangeSilver = false;
        AutoExchangeGold = false;
    }
};
