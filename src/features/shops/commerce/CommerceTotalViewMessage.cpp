/*
 * Adds no decoders, so the command table passed in stays unchanged.
 */
#include "features/shops/commerce/CommerceTotalViewMessage.h"

namespace Message {

void CommerceTotalViewMessage::RegisterDecoders(CommandManager&) {}

}  // namespace Message
