/*
 * Decodes the dragon gate's server messages and passes them to DragonProxy. RegisterDecoders ties
 * each opcode to its decoder; a decoder reads one record from the bytes and hands its fields to
 * the matching Response method, as plain arguments or as a VO. Reading comes before the proxy
 * lookup, so without a current proxy a message is still decoded and then dropped. Apart from the
 * record reads, only the team progress decoder checks a value itself.
 */
#include "features/dungeons/dragongate/DragonMessage.h"

#include <limits>
#include <optional>
#include <utility>

#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "core/wire/WireChecks.h"
#include "features/dungeons/dragongate/DragonProxy.h"

namespace Message {

using namespace dragon;

// A new message needs its own entry here as well as a decoder, since this table is what links an
// opcode to its function.
void DragonMessage::RegisterDecoders(CommandManager& table) {
    using P = ProtocolOut;
    table.Register(Opcode(P::CMD_DRAGON_CHALLENGE), &DragonMessage::DragonChallenge);
    table.Register(Opcode(P::CMD_DRAGON_ENTERGATE), &DragonMessage::DragonEnterGate);
    table.Register(Opcode(P::CMD_DRAGON_SELECTONE), &DragonMessage::DragonSelectOne);
    table.Register(Opcode(P::CMD_DRAGON_GETLAST), &DragonMessage::DragonGetLast);
    table.Register(Opcode(P::CMD_DRAGON_GETTEAMPROGRESS), &DragonMessage::DragonGetTeamProgress);
    table.Register(Opcode(P::CMD_DRAGON_GETFIRSTTEAMINFO), &DragonMessage::DragonGetFirstTeamInfo);
    table.Register(Opcode(P::CMD_DRAGON_DROPINFO), &DragonMessage::DragonDropInfo);
    table.Register(Opcode(P::CMD_DRAGON_BOSSHPINFO), &DragonMessage::DragonBossHpInfo);
    table.Register(Opcode(P::CMD_DRAGON_ALERT), &DragonMessage::DragonAlert);
}

void DragonMessage::DragonChallenge(ByteArray& msg) {
    const ChallengeRecord record = ChallengeRecord::Read(msg);
    if (DragonProxy* proxy = DragonProxy::Current()) proxy->ResponseDragonChallenge(record.sceneId);
}

void DragonMessage::DragonEnterGate(ByteArray& msg) {
    const EnterGateRecord record = EnterGateRecord::Read(msg);
    if (DragonProxy* proxy = DragonProxy::Current())
        proxy->ResponseDragonEnterGate(record.result, record.raidId);
}

// The VO is filled by position, so the arguments must keep the order of its fields.
void DragonMessage::DragonSelectOne(ByteArray& msg) {
    const SelectOneRecord record = SelectOneRecord::Read(msg);
    if (DragonProxy* proxy = DragonProxy::Current())
        proxy->ResponseDragonSelectOne(DragonSelectOneVO{record.roleId, record.raidId, record.index});
}

// This record drives the panel: scene and count decide the open scene cards, and the two best ids
// decide the gate marks.
void DragonMessage::DragonGetLast(ByteArray& msg) {
    const GetLastRecord record = GetLastRecord::Read(msg);
    if (DragonProxy* proxy = DragonProxy::Current())
        proxy->ResponseDragonGetLast(
            DragonGetLastVO{record.sceneId, record.count, record.todayMaxId, record.monthMaxId});
}

void DragonMessage::DragonGetTeamProgress(ByteArray& msg) {
    const TeamProgressRecord record = TeamProgressRecord::Read(msg);
    // The team's gate is the one after a member's best of today: a best beyond the table's last
    // gate has no gate after it.
    const std::int32_t lastGate = DragonProxy::LastGate();
    // With a last gate of 20, a best of 20 is in range and 21 is not. The lower bound is the
    // type's minimum, so 0, for no gate today, is accepted. All members are checked before the
    // list is built or the proxy is called.
    for (const TeamProgressEntry& entry : record.members)
        CheckedWireValue(entry.todayMaxId, std::numeric_limits<std::int32_t>::min(), lastGate,
                         "a member's best gate of today");
    // Each element added here holds a value; the optional type is what the proxy's Response method
    // takes.
    std::vector<std::optional<DragonGetTeamProgressVO>> list;
    list.reserve(record.members.size());
    for (const TeamProgressEntry& entry : record.members)
        list.emplace_back(DragonGetTeamProgressVO{entry.roleId, entry.todayMaxId, entry.monthMaxId});
    if (DragonProxy* proxy = DragonProxy::Current()) proxy->ResponseDragonGetTeamProgress(std::move(list));
}

// The record is not const so that its text can really be moved; from a const record, std::move
// would quietly copy. The member text goes on unsplit, and the panel takes it apart.
void DragonMessage::DragonGetFirstTeamInfo(ByteArray& msg) {
    FirstTeamInfoRecord record = FirstTeamInfoRecord::Read(msg);
    if (DragonProxy* proxy = DragonProxy::Current())
        proxy->ResponseDragonGetFirstTeamInfo(
            DragonGetFirstTeamInfoVO{record.raidId, std::move(record.teamInfo)});
}

// Left non-const for the same reason, as the drop text is moved into the VO.
void DragonMessage::DragonDropInfo(ByteArray& msg) {
    DropInfoRecord record = DropInfoRecord::Read(msg);
    if (DragonProxy* proxy = DragonProxy::Current())
        proxy->ResponseDragonDropInfo(DragonDropInfoVO{record.roleId, std::move(record.dropInfo)});
}

void DragonMessage::DragonBossHpInfo(ByteArray& msg) {
    const BossHpInfoRecord record = BossHpInfoRecord::Read(msg);
    if (DragonProxy* proxy = DragonProxy::Current())
        proxy->ResponseDragonBossHpInfo(DragonBossHpInfoVO{record.monsterId, record.percent});
}

void DragonMessage::DragonAlert(ByteArray& msg) {
    const AlertRecord record = AlertRecord::Read(msg);
    if (DragonProxy* proxy = DragonProxy::Current()) proxy->ResponseDragonAlert(record.type, record.tip);
}

}  // namespace Message
