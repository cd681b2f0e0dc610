/*
 * Turns the server's exchange confirmation into a facade notification that carries no data.
 */
#include "features/shops/exchange/CurrencyExchangeMessage.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"

namespace Message {

void CurrencyExchangeMessage::RegisterDecoders(CommandManager& table) {
    // ProtocolOut names what arrives here; the request goes out under the ProtocolIn constant.
    table.Register(Opcode(ProtocolOut::CMD_ROLE_CURRENCY_TRANSFORM), &CurrencyExchangeMessage::ExchangeSUC);
}

void CurrencyExchangeMessage::ExchangeSUC(ByteArray&) { NotifyFacade(NotificationConstant::EXCHANGESUC); }

}  // namespace Message
