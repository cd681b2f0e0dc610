/*
 * Turns incoming marriage messages into calls on MarryProxy or into facade notifications.
 * RegisterDecoders binds each opcode to a decoder; a decoder reads its record from the bytes and
 * passes the values on at once, and the class keeps no state. Decoders that need the proxy drop
 * the message when there is no current one, while the others notify without asking for it.
 */
#include "features/marriage/MarryMessage.h"

#include "core/bus/Notify.h"
#include "core/constants/NotificationConstant.h"
#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "features/marriage/MarryProxy.h"
#include "features/marriage/MarryRecords.h"

namespace Message {

namespace {

using N = NotificationConstant;

}  // namespace

// A false flag ends the record, so no body may be read after it; doing so would take bytes that
// are not there.
MarriedBody::Value MarriedBody::Read(ByteArray& in) {
    if (!in.ReadBool()) return std::nullopt;
    return PersonalMarryBody::Read(in);
}

// Mirrors Read: the flag goes first and the body follows only when there is one. Both must change
// together.
void MarriedBody::Write(ByteArray& out, const Value& value) {
    out.WriteBool(value.has_value());
    if (value) value->Write(out);
}

void MarryMessage::PersonalMarryMessage(ByteArray& msg) {
    const PersonalMarryRecord record = PersonalMarryRecord::Read(msg);
    // Without a marriage the object goes out with its default values. It is still passed on, so
    // the proxy also hears that the player is not married.
    PersonalMarryVO vo;
    if (const std::optional<PersonalMarryBody>& body = record.marriage) {
        vo.IsMarried = true;
        vo.LoverRoleId = body->loverId;
        vo.LoverRoleName = body->loverName;
        vo.Step = body->step;
        vo.MarryWords = body->vows;
        vo.time = body->time;
        vo.giftType = body->giftRecord;
        vo.LoverClan = body->loverClan;
        vo.demonstrationed = body->paraded;
    }
    if (MarryProxy* proxy = MarryProxy::Current()) proxy->ReceivePersonalMarry(vo);
}

// The result and the type are passed on as received; judging them is left to the proxy.
void MarryMessage::MarryDivorce(ByteArray& msg) {
    const MarryDivorceRecord record = MarryDivorceRecord::Read(msg);
    if (MarryProxy* proxy = MarryProxy::Current()) proxy->ReceiveDivorceResult(record.sucess, record.type);
}

void MarryMessage::MarryDivorceAgree(ByteArray& msg) {
    const MarryDivorceAgreeRecord record = MarryDivorceAgreeRecord::Read(msg);
    if (MarryProxy* proxy = MarryProxy::Current()) proxy->ReceiveDivorceAgree(record.roleId, record.isAgree);
}

// The step comes as a varint, unlike the step in the marriage record, which is a fixed int32. The
// two record types cannot be swapped.
void MarryMessage::MarryTaskInfo(ByteArray& msg) {
    const MarryVarintRecord record = MarryVarintRecord::Read(msg);
    if (MarryProxy* proxy = MarryProxy::Current()) proxy->ReceiveTaskStep(record.value);
}

// The arrival of the message is the whole information, so nothing is read from the bytes.
void MarryMessage::MarryOpenSureView(ByteArray&) {
    if (MarryProxy* proxy = MarryProxy::Current()) proxy->ReceiveOpenMarryTask();
}

// Goes out as a notification instead of a proxy call. Only the role and its answer are set; the
// other fields of the object keep their defaults.
void MarryMessage::MarryTaskSure(ByteArray& msg) {
    const MarryTaskSureRecord record = MarryTaskSureRecord::Read(msg);
    AgreeVO answer;
    answer.RoleId = record.roleId;
    answer.IsAgree = record.agree;
    NotifyFacade(N::MARRY_AGREE_TASK, answer);
}

void MarryMessage::MarryTaskFinish(ByteArray& msg) {
    const MarryTaskFinishRecord record = MarryTaskFinishRecord::Read(msg);
    if (MarryProxy* proxy = MarryProxy::Current()) proxy->ReceiveTaskFinish(record.name, record.round);
}

void MarryMessage::MarryTaskDistance(ByteArray& msg) {
    const MarryTaskDistanceRecord record = MarryTaskDistanceRecord::Read(msg);
    // The distance comes with both role ids, and their order is kept as received.
    if (MarryProxy* proxy = MarryProxy::Current())
        proxy->ReceiveDistance(record.distance, record.id1, record.id2);
}

void MarryMessage::MarryEnter(ByteArray&) { NotifyFacade(N::MARRY_SHOW_DES_VIEW); }

// Shares its record type with the task step, as both messages carry a single varint.
void MarryMessage::ShowMarryRaidScore(ByteArray& msg) {
    NotifyFacade(N::MARRY_SHOW_SCORE, MarryVarintRecord::Read(msg).value);
}

// Each opcode must stay paired with the decoder that knows its layout. All decoders have the same
// signature, so the compiler does not notice two that are swapped.
void MarryMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_MARRY_MESSAGE), &MarryMessage::PersonalMarryMessage);
    table.Register(Opcode(ProtocolOut::CMD_MARRY_APPLY_DIVORCE), &MarryMessage::MarryDivorce);
    table.Register(Opcode(ProtocolOut::CMD_MARRY_AGREE_DIVORCE), &MarryMessage::MarryDivorceAgree);
    table.Register(Opcode(ProtocolOut::CMD_MARRY_TASK_INFO), &MarryMessage::MarryTaskInfo);
    table.Register(Opcode(ProtocolOut::CMD_MARRY_TASK_ACC), &MarryMessage::MarryOpenSureView);
    table.Register(Opcode(ProtocolOut::CMD_MARRY_TASK_AFFIRN), &MarryMessage::MarryTaskSure);
    table.Register(Opcode(ProtocolOut::CMD_MARRY_TASK_POINT_FINISH), &MarryMessage::MarryTaskFinish);
    table.Register(Opcode(ProtocolOut::CMD_MARRY_RAID_DISTANCE), &MarryMessage::MarryTaskDistance);
    table.Register(Opcode(ProtocolOut::CMD_MARRY_RAID_ENTER), &MarryMessage::MarryEnter);
    table.Register(Opcode(ProtocolOut::CMD_MARRY_RAID_SCORE), &MarryMessage::ShowMarryRaidScore);
}

}  // namespace Message
