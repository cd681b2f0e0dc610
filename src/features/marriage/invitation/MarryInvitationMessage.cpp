/*
 * Decodes the two invitation messages and passes them to MarryInvitationProxy: RegisterDecoders
 * enters both handlers in the command table, one handler copies the record it reads into a
 * MarryInvitationVO, and the other only forwards the withdrawal.
 */
#include "features/marriage/invitation/MarryInvitationMessage.h"

#include <cstdint>
#include <string>

#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "core/net/WireRecord.h"
#include "features/marriage/invitation/MarryInvitationProxy.h"

namespace invitation {

// 23103: the couple, the wedding's map and the two careers.
struct InvitationRecord {
// One row per field gives its type, name and wire reader. The rows follow the layout of the
// message, so swapping two of them would put values in the wrong fields.
#define MARRY_INVITATION_FIELDS(FIELD)            \
    FIELD(std::int64_t, HusbandId, wire::Int64)   \
    FIELD(std::int64_t, WifeId, wire::Int64)      \
    FIELD(std::string, HusbandName, wire::Text)   \
    FIELD(std::string, WifeName, wire::Text)      \
    FIELD(std::int32_t, MapId, wire::Int32)       \
    FIELD(std::int32_t, HusbandClan, wire::Int32) \
    FIELD(std::int32_t, WifeClan, wire::Int32)
    WIRE_FIELDS(InvitationRecord, MARRY_INVITATION_FIELDS)
#undef MARRY_INVITATION_FIELDS
};

}  // namespace invitation

namespace Message {

void MarryInvitationMessage::RegisterDecoders(CommandManager& table) {
    using P = ProtocolOut;
    table.Register(Opcode(P::CMD_MARRY_INVITE), &MarryInvitationMessage::ReceiveMarryInvition);
    table.Register(Opcode(P::CMD_FRIEDN_MARRYITEM_USE_ERROR),
                   &MarryInvitationMessage::ReceiveCloseMarryInvition);
}

void MarryInvitationMessage::ReceiveMarryInvition(ByteArray& msg) {
    const auto record = invitation::InvitationRecord::Read(msg);
    // Copied by name, so the record's own order, with the careers last, does not matter here.
    MarryInvitationVO miv;
    miv.HusbandId = record.HusbandId;
    miv.HusbandName = record.HusbandName;
    miv.HusbandClan = record.HusbandClan;
    miv.WifeId = record.WifeId;
    miv.WifeName = record.WifeName;
    miv.WifeClan = record.WifeClan;
    miv.MapId = record.MapId;
    // Without a registered proxy the invitation is dropped after it has been read.
    if (MarryInvitationProxy* proxy = MarryInvitationProxy::Current()) proxy->ReceiveMarryInvitation(miv);
}

void MarryInvitationMessage::ReceiveCloseMarryInvition(ByteArray&) {
    if (MarryInvitationProxy* proxy = MarryInvitationProxy::Current()) proxy->ReceiveCloseMarryInvitation();
}

}  // namespace Message
