/*
 * Turns incoming wedding and parade messages into calls on MarryWeddingProxy. RegisterDecoders
 * ties each opcode to a static handler; a handler reads its wire record, copies it into a value
 * object where the model wants one, and then looks up the current proxy. Without a registered
 * proxy the decoded message is dropped. No state is kept here between messages: what must be
 * remembered lives in the proxy.
 */
#include "features/marriage/parade/MarryWeddingMessage.h"

#include <optional>
#include <utility>
#include <vector>

#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "features/marriage/parade/MarryWeddingProxy.h"
#include "features/marriage/parade/MarryWeddingWireRecords.h"

namespace {

// Copies only what the wire record carries. The four candy fields keep their default 0, and
// responseDemonstrationStart in the proxy fills them from static data.
MarryDemonstrationVO ParadeOf(const marriage::ParadeRecord& record) {
    MarryDemonstrationVO parade;
    parade.husband = record.husband;
    parade.husbandName = record.husbandName;
    parade.husbandClan = record.husbandClan;
    parade.wife = record.wife;
    parade.wifeName = record.wifeName;
    parade.wifeClan = record.wifeClan;
    parade.startTime = record.startTime;
    return parade;
}

}  // namespace

namespace Message {

// The handlers are static, so the table holds plain functions and no instance of this class has to
// exist or outlive it.
void MarryWeddingMessage::RegisterDecoders(CommandManager& table) {
    using P = ProtocolOut;
    using M = MarryWeddingMessage;
    table.Register(Opcode(P::CMD_MARRY_LIST), &M::ReceiveWeddingList);
    table.Register(Opcode(P::CMD_MARRY_CRUISE_INFO), &M::responseDemonstrationQuery);
    table.Register(Opcode(P::CMD_MARRY_CRUISE_APPLY), &M::responseDemonstrationApply);
    table.Register(Opcode(P::CMD_MARRY_CRUISE_AFFIRN), &M::responseDemonstrationConfrim);
    table.Register(Opcode(P::CMD_MARRY_CRUISE_START), &M::responseDemonstrationStart);
    table.Register(Opcode(P::CMD_MARRY_CRUISE_END), &M::responseDemonstrationEnd);
    table.Register(Opcode(P::CMD_MARRY_CRUISE_USE_CANDY), &M::responseUseCandy);
    table.Register(Opcode(P::CMD_MARRY_CRUISE_MINE), &M::responseDemonstrationNow);
    table.Register(Opcode(P::CMD_MARRY_CRUISE_START_NOTIFY), &M::responseDemonstrationNotice);
    table.Register(Opcode(P::CMD_MARRY_CRUISE_SITE), &M::responseDemonstrationPointQuery);
}

void MarryWeddingMessage::ReceiveWeddingList(ByteArray& msg) {
    const marriage::WeddingListRecord record = marriage::WeddingListRecord::Read(msg);
    std::vector<WeddingListVO> list;
    // The final size is known from the record, so the vector is allocated once.
    list.reserve(record.weddings.size());
    for (const marriage::WeddingEntryRecord& entry : record.weddings) {
        WeddingListVO wedding;
        wedding.WeddingId = entry.weddingId;
        wedding.HusbandId = entry.husbandId;
        wedding.HusbandClan = entry.husbandClan;
        wedding.HusbandLv = entry.husbandLevel;
        wedding.HusbandName = entry.husbandName;
        wedding.WifeId = entry.wifeId;
        wedding.WifeClan = entry.wifeClan;
        wedding.WifeLv = entry.wifeLevel;
        wedding.WifeName = entry.wifeName;
        list.push_back(std::move(wedding));
    }
    // The list is moved into the proxy, and an empty one is passed on too: it tells the model that
    // no wedding is running.
    if (MarryWeddingProxy* proxy = MarryWeddingProxy::Current()) proxy->ReceiveMarryingList(std::move(list));
}

void MarryWeddingMessage::responseDemonstrationQuery(ByteArray& msg) {
    // This short comes before the parade record. When it is 0 no record is read, and the empty
    // optional tells the proxy to forget the parade it knows.
    const std::int16_t present = msg.ReadShort();
    std::optional<MarryDemonstrationVO> parade;
    if (present != 0) parade = ParadeOf(marriage::ParadeRecord::Read(msg));
    if (MarryWeddingProxy* proxy = MarryWeddingProxy::Current())
        proxy->responDemonstrationQuery(std::move(parade));
}

// Nothing is read from the body; the arrival of the message is itself the signal to ask the
// player.
void MarryWeddingMessage::responseDemonstrationApply(ByteArray&) {
    if (MarryWeddingProxy* proxy = MarryWeddingProxy::Current()) proxy->responseDemonstartionApply();
}

void MarryWeddingMessage::responseDemonstrationConfrim(ByteArray& msg) {
    const marriage::ParadeConfirmRecord record = marriage::ParadeConfirmRecord::Read(msg);
    if (MarryWeddingProxy* proxy = MarryWeddingProxy::Current())
        proxy->responseDemonstrationConfirm(record.roleId, record.agree);
}

void MarryWeddingMessage::responseDemonstrationStart(ByteArray& msg) {
    const marriage::ParadeRecord record = marriage::ParadeRecord::Read(msg);
    if (MarryWeddingProxy* proxy = MarryWeddingProxy::Current())
        proxy->responseDemonstrationStart(ParadeOf(record));
}

void MarryWeddingMessage::responseDemonstrationEnd(ByteArray& msg) {
    const marriage::ParadeEndRecord record = marriage::ParadeEndRecord::Read(msg);
    if (MarryWeddingProxy* proxy = MarryWeddingProxy::Current())
        proxy->responseDemonstrationEnd(record.husband, record.wife);
}

void MarryWeddingMessage::responseUseCandy(ByteArray&) {
    if (MarryWeddingProxy* proxy = MarryWeddingProxy::Current()) proxy->responseUseCandy();
}

// Treated as a parade start plus a position, so a client that learns of the parade this way gets
// the same candy data, hidden couple and notification as one that receives 23213. The map uid is
// stored for a later 23218, which brings coordinates but no map.
void MarryWeddingMessage::responseDemonstrationNow(ByteArray& msg) {
    const marriage::ParadeNowRecord record = marriage::ParadeNowRecord::Read(msg);
    if (MarryWeddingProxy* proxy = MarryWeddingProxy::Current()) {
        proxy->responseDemonstrationStart(ParadeOf(record.parade));
        proxy->setTeleportInfo(record.mapUid, record.x, record.y, record.z);
    }
}

void MarryWeddingMessage::responseDemonstrationNotice(ByteArray& msg) {
    const marriage::ParadeNoticeRecord record = marriage::ParadeNoticeRecord::Read(msg);
    if (MarryWeddingProxy* proxy = MarryWeddingProxy::Current())
        proxy->demonstrationNotify(record.husbandName, record.wifeName);
}

// The proxy combines these coordinates with the map uid kept from 23216.
void MarryWeddingMessage::responseDemonstrationPointQuery(ByteArray& msg) {
    const marriage::ParadePointRecord record = marriage::ParadePointRecord::Read(msg);
    if (MarryWeddingProxy* proxy = MarryWeddingProxy::Current())
        proxy->teleport(record.x, record.y, record.z);
}

}  // namespace Message
