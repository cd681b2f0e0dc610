/*
 * Decodes the extra-award message into a local record, copies its entries into the guild model's
 * gangActivityList and then announces the change. RegisterDecoders must have run for the opcode to
 * reach GetBonFireData.
 */
#include "features/guild/activity/GangActivityMessage.h"

#include <vector>

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/net/WireRecord.h"
#include "features/guild/model/GangProxy.h"

namespace Message {

namespace {

// Both fields are varints; the list must agree with what the server sends.
struct ExtraAwardEntry {
#define EXTRA_AWARD_ENTRY_FIELDS(FIELD)           \
    FIELD(std::int32_t, activityId, wire::Varint) \
    FIELD(std::int32_t, flag, wire::Varint)
    WIRE_FIELDS(ExtraAwardEntry, EXTRA_AWARD_ENTRY_FIELDS)
#undef EXTRA_AWARD_ENTRY_FIELDS
};

struct ExtraAwardRecord {
    using Entries = wire::Int16List<ExtraAwardEntry>;
#define EXTRA_AWARD_FIELDS(FIELD) FIELD(std::vector<ExtraAwardEntry>, entries, Entries)
    WIRE_FIELDS(ExtraAwardRecord, EXTRA_AWARD_FIELDS)
#undef EXTRA_AWARD_FIELDS
};

}  // namespace

void GangActivityMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_ACTIVITY_EXTRA_AWARD_INFO), &GangActivityMessage::GetBonFireData);
}

void GangActivityMessage::GetBonFireData(ByteArray& msg) {
    const ExtraAwardRecord record = ExtraAwardRecord::Read(msg);
    GangProxy* gang = GangProxy::Current();
    if (!gang) return;
    // The message replaces the whole list, so an empty one leaves it empty and still notifies.
    gang->gangActivityList.clear();
    for (const ExtraAwardEntry& entry : record.entries)
        gang->gangActivityList.push_back(GangActivityVo{entry.activityId, entry.flag});
    // Sent last, because the activity window redraws on it and should find the list complete.
    NotifyFacade(NotificationConstant::UPDATE_GANG_ACTIVITY);
}

}  // namespace Message
