#pragma once

#include <cstdint>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// Request 1111: the exchange type and the amount of the currency paid.
struct CurrencyExchangeRecord {
#define CURRENCY_EXCHANGE_FIELDS(FIELD)            \
    FIELD(std::int32_t, CurrencyType, wire::Int32) \
    FIELD(std::int32_t, CurrencyCount, wire::Int32)
    WIRE_FIELDS(CurrencyExchangeRecord, CURRENCY_EXCHANGE_FIELDS)
#undef CURRENCY_EXCHANGE_FIELDS
};

// The server's confirmation of an exchange. It carries nothing the client reads: the balances
// change through the currency model's own messages.
class CurrencyExchangeMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // 1111: raises "EXCHANGESUC"; whatever bytes follow are not read.
    static void ExchangeSUC(ByteArray& msg);
};

}  // namespace Message
