/*
 * Decodes the guild boss messages and passes their values to the current GangLingZhuProxy.
 * RegisterDecoders ties each opcode to one static handler; the handler reads its record from the
 * bytes, then calls the proxy or sets a field on it. Without a proxy the values are discarded.
 */
#include "features/guildwar/boss/GangLingzhuMessage.h"

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/guildwar/boss/GangLingZhuProxy.h"
#include "features/guildwar/boss/GangLingzhuRecords.h"

namespace Message {

using namespace lingzhu;

void GangLingzhuMessage::bossRecord(ByteArray& msg) {
    // The record is read before the proxy is looked up, so the message's bytes are consumed even
    // when nobody takes the values. The other handlers keep this order.
    const BossRecordRecord record = BossRecordRecord::Read(msg);
    if (GangLingZhuProxy* proxy = GangLingZhuProxy::Current()) proxy->OnBossRecord(record);
}

void GangLingzhuMessage::bossSelect(ByteArray& msg) {
    const BossSelectRecord record = BossSelectRecord::Read(msg);
    // Only the boss number is passed on; the record's second value is read and left unused.
    if (GangLingZhuProxy* proxy = GangLingZhuProxy::Current()) proxy->RefreshTarget(record.bossId);
}

void GangLingzhuMessage::bossInspire(ByteArray& msg) {
    const LingzhuValueRecord record = LingzhuValueRecord::Read(msg);
    GangLingZhuProxy* proxy = GangLingZhuProxy::Current();
    if (!proxy) return;
    // The new number must be stored before responseInspire runs, since the call carries no value
    // of its own.
    proxy->inspirenum = record.value;
    proxy->responseInspire();
}

void GangLingzhuMessage::bossPreView(ByteArray& msg) {
    const BossPreviewRecord record = BossPreviewRecord::Read(msg);
    if (GangLingZhuProxy* proxy = GangLingZhuProxy::Current()) proxy->OnBossPreview(record);
}

void GangLingzhuMessage::bossRank(ByteArray& msg) {
    const BossRankRecord record = BossRankRecord::Read(msg);
    if (GangLingZhuProxy* proxy = GangLingZhuProxy::Current()) proxy->OnBossRank(record);
}

// Two fields between seconds and rank are read but not passed on; they have to stay in the record,
// because fields are read in order and rank follows them.
void GangLingzhuMessage::bossResult(ByteArray& msg) {
    const BossResultRecord record = BossResultRecord::Read(msg);
    if (GangLingZhuProxy* proxy = GangLingZhuProxy::Current())
        proxy->bossResult(record.success, record.seconds, record.rank);
}

void GangLingzhuMessage::bossBox(ByteArray& msg) {
    const BossBoxRecord record = BossBoxRecord::Read(msg);
    if (GangLingZhuProxy* proxy = GangLingZhuProxy::Current())
        proxy->UpdateBox(record.monster, record.boxes, record.players);
}

// Raises no notification. The box panel reads sec when it is set up and derives the current wave
// and its remaining seconds from it.
void GangLingzhuMessage::killtime(ByteArray& msg) {
    const LingzhuValueRecord record = LingzhuValueRecord::Read(msg);
    if (GangLingZhuProxy* proxy = GangLingZhuProxy::Current()) proxy->sec = record.value;
}

// A message whose opcode is not registered here does not reach these handlers through the table.
void GangLingzhuMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_GUILD_BOSS_TOP), &GangLingzhuMessage::bossRecord);
    table.Register(Opcode(ProtocolOut::CMD_GUILD_BOSS_SELECT), &GangLingzhuMessage::bossSelect);
    table.Register(Opcode(ProtocolOut::CMD_GUILD_BOSS_INSPIRE), &GangLingzhuMessage::bossInspire);
    table.Register(Opcode(ProtocolOut::CMD_GUILD_BOSS_PREVIEW), &GangLingzhuMessage::bossPreView);
    table.Register(Opcode(ProtocolOut::CMD_GUILD_BOSS_DUGEON_RANK), &GangLingzhuMessage::bossRank);
    table.Register(Opcode(ProtocolOut::CMD_GUILD_BOSS_DUGEON_RESULT), &GangLingzhuMessage::bossResult);
    table.Register(Opcode(ProtocolOut::CMD_GUILD_BOSS_CREATURE), &GangLingzhuMessage::bossBox);
    table.Register(Opcode(ProtocolOut::CMD_GUILD_BOSS_KILL_TIME), &GangLingzhuMessage::killtime);
}

}  // namespace Message
