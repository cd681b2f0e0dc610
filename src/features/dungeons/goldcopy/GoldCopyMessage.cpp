#include "features/dungeons/goldcopy/GoldCopyMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/dungeons/goldcopy/GoldCopyProxy.h"

namespace Message {

void GoldCopyMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_TOWER_INFO), &GoldCopyMessage::TowerInfo);
    table.Register(Opcode(ProtocolOut::CMD_TOWER_FINISH), &GoldCopyMessage::TowerFinish);
}

void GoldCopyMessage::TowerInfo(ByteArray& msg) {
    const TowerFloorRecord record = TowerFloorRecord::Read(msg);
    if (GoldCopyProxy* proxy = GoldCopyProxy::Current()) proxy->ResponseTowerInfo(record.floor);
}

void GoldCopyMessage::TowerFinish(ByteArray& msg) {
    const TowerFloorRecord record = TowerFloorRecord::Read(msg);
    if (GoldCopyProxy* proxy = GoldCopyProxy::Current()) proxy->ResponseTowerFinish(record.floor);
}

}  // namespace Message
