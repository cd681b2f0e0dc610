#include "features/dungeons/DungeonMessage.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"

namespace Message {

void DungeonMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_RAID_TALK), &DungeonMessage::ResonseRaidTalk);
}

void DungeonMessage::ResonseRaidTalk(ByteArray& msg) {
    const RaidTalkRecord record = RaidTalkRecord::Read(msg);
    NotifyFacade(NotificationConstant::OPEN_NPCMINIDIALOGPANEL, record.eventId);
}

}  // namespace Message
