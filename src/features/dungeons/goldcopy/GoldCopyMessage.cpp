/*
 * Decodes the two tower messages: each reads one floor record, checks its range and hands the
 * number to the current proxy, which notifies the screen.
 */
#include "features/dungeons/goldcopy/GoldCopyMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "core/wire/WireChecks.h"
#include "features/dungeons/goldcopy/GoldCopyProxy.h"

namespace Message {

namespace {

// The tower is far lower than this; the screen counts up to three floors past the one told.
constexpr std::int32_t kHighestFloor = 99999;

// 0 is within the range, as the screen shows one more than the floor told. The upper bound leaves
// the screen's additions far below the int32 limit.
std::int32_t Floor(const TowerFloorRecord& record) {
    return CheckedWireValue(record.floor, 0, kHighestFloor, "a gold copy floor");
}

}  // namespace

void GoldCopyMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_TOWER_INFO), &GoldCopyMessage::TowerInfo);
    table.Register(Opcode(ProtocolOut::CMD_TOWER_FINISH), &GoldCopyMessage::TowerFinish);
}

void GoldCopyMessage::TowerInfo(ByteArray& msg) {
    // Read and checked before the proxy is looked up, so the record is consumed even when no proxy
    // takes it.
    const std::int32_t floor = Floor(TowerFloorRecord::Read(msg));
    if (GoldCopyProxy* proxy = GoldCopyProxy::Current()) proxy->ResponseTowerInfo(floor);
}

void GoldCopyMessage::TowerFinish(ByteArray& msg) {
    const std::int32_t floor = Floor(TowerFloorRecord::Read(msg));
    if (GoldCopyProxy* proxy = GoldCopyProxy::Current()) proxy->ResponseTowerFinish(floor);
}

}  // namespace Message
