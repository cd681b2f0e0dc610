/*
 * Ties the boss-coming opcode to a static handler that ignores the message body and only raises a
 * notification, so no decoder object is needed.
 */
#include "features/dungeons/EndlessMessage.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"

namespace Message {

void EndlessMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_LIMITLESSTOWER_REFRESHBOSS), &EndlessMessage::BossComing);
}

void EndlessMessage::BossComing(ByteArray&) { NotifyFacade(NotificationConstant::OPEN_BOSS_COMING); }

}  // namespace Message
