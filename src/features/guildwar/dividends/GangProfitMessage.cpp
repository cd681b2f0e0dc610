/*
 * Decodes the server's progress list into a map by activity and hands it to the registered proxy,
 * which stores it and notifies the facade.
 */
#include "features/guildwar/dividends/GangProfitMessage.h"

#include <map>

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/guildwar/dividends/GangProfitProxy.h"

namespace Message {

void GangProfitMessage::LoadPlayerEquipInfo(ByteArray& msg) {
    const profit::ProgressRecord record = profit::ProgressRecord::Read(msg);
    // A later pair of the same activity replaces an earlier one.
    std::map<std::int32_t, std::int32_t> values;
    for (const profit::ProgressEntry& pair : record.pairs) values[pair.activityId] = pair.progress;
    // With no proxy registered the decoded answer is dropped; nothing is kept for a proxy that
    // registers later.
    if (GangProfitProxy* proxy = GangProfitProxy::Current()) proxy->ReceiveGDPValue(values);
}

void GangProfitMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_GUILD_TASK_DIVIDEND_LIST),
                   &GangProfitMessage::LoadPlayerEquipInfo);
}

}  // namespace Message
