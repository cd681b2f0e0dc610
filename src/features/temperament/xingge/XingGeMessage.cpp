/*
 * Turns the bytes of the temperament messages into records and passes them to the current
 * XingGeProxy. RegisterDecoders ties each opcode to its handler, and a handler reads its record
 * before it looks for the model, so without a model the message is still read and then dropped.
 * The trait messages are sized by the trait table, which therefore has to be loaded before they
 * arrive.
 */
#include "features/temperament/xingge/XingGeMessage.h"

#include <optional>
#include <stdexcept>

#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/net/Opcode.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/temperament/CharacterPo.h"
#include "features/temperament/xingge/XingGeProxy.h"

namespace Message {

namespace {

// The ids of a list message; a piece that is no whole number makes the whole message malformed.
std::vector<std::int32_t> Ids(const XingGeBuffIdsRecord& record) {
    // "3,7" gives 3 and 7, while "3,x" throws. A blank text is valid and gives no ids, which makes
    // the model clear the flag on every buff.
    std::optional<std::vector<std::int32_t>> ids = XingGeProxy::ParseIdList(record.ids);
    if (!ids) throw std::invalid_argument("buff ids \"" + record.ids + "\" are not whole numbers");
    return *ids;
}

}  // namespace

std::size_t XingGeTraitRow::Rows() {
    return StaticDataManager::Instance().GetStaticData<CharacterPo>().size();
}

XingGeTraitRow::Value XingGeTraitRow::Read(ByteArray& in) {
    // An empty table means nothing is read and the value is an empty list.
    const std::size_t rows = Rows();
    Value values;
    values.reserve(rows);
    for (std::size_t i = 0; i < rows; ++i) values.push_back(in.ReadVarint32());
    return values;
}

void XingGeTraitRow::Write(ByteArray& out, const Value& value) {
    // No count is written and the length is not compared with Rows(), so the caller must pass one
    // entry per table row for Read to mirror it. The cast keeps the bits of a negative entry: -1
    // goes out as 4294967295.
    for (std::int32_t entry : value) out.WriteRawVarint32(static_cast<std::uint32_t>(entry));
}

void XingGeMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_CHARACTER_INFO), &XingGeMessage::XingeGeInfo);
    table.Register(Opcode(ProtocolOut::CMD_CHARACTER_INFO_DELTA), &XingGeMessage::XingGeChange);
    table.Register(Opcode(ProtocolOut::CMD_CHARACTER_BUFF_INFO), &XingGeMessage::UseBuffer);
    table.Register(Opcode(ProtocolOut::CMD_CHARACTER_ALL_BUFF), &XingGeMessage::AllBuffer);
    table.Register(Opcode(ProtocolOut::CMD_CHARACTER_ALL_BUFF_ADD), &XingGeMessage::AddBuffer);
}

void XingGeMessage::XingeGeInfo(ByteArray& msg) {
    const XingGeValuesRecord record = XingGeValuesRecord::Read(msg);
    if (XingGeProxy* model = XingGeProxy::Current()) model->SetXingGeData(record.values);
}

void XingGeMessage::XingGeChange(ByteArray& msg) {
    // Same layout as in XingeGeInfo, but the model adds these values to its own instead of
    // replacing them.
    const XingGeValuesRecord record = XingGeValuesRecord::Read(msg);
    if (XingGeProxy* model = XingGeProxy::Current()) model->ChangeXingGeData(record.values);
}

void XingGeMessage::UseBuffer(ByteArray& msg) {
    const std::vector<std::int32_t> ids = Ids(XingGeBuffIdsRecord::Read(msg));
    if (XingGeProxy* model = XingGeProxy::Current()) model->SetEquipBuffs(ids);
}

void XingGeMessage::AllBuffer(ByteArray& msg) {
    const std::vector<std::int32_t> ids = Ids(XingGeBuffIdsRecord::Read(msg));
    if (XingGeProxy* model = XingGeProxy::Current()) model->SetActivityBuffs(ids);
}

void XingGeMessage::AddBuffer(ByteArray& msg) {
    // Carries a single id, so the other buffs keep their flags, unlike AllBuffer, whose list
    // replaces them all.
    const XingGeBuffAddRecord record = XingGeBuffAddRecord::Read(msg);
    if (XingGeProxy* model = XingGeProxy::Current()) model->AddActivityBuff(record.id);
}

}  // namespace Message
