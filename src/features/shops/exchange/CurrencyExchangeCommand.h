#pragma once

#include "host/mvc/Command.h"

// "SEND_EXCHANGE" with a SendExchangeVO: the exchange request goes to the server. Any other
// notification or body is not an exchange.
class CurrencyExchangeCommand : public host::Command {
public:
    static constexpr const char* NAME = "CurrencyExchangeCommand";

    void Execute(const host::Notification& notification) override;
};
