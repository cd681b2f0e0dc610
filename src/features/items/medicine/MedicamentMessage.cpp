/*
 * Turns the three medicine messages into calls on MedicamentProxy. Each decoder reads its whole
 * record before it looks up the model, and a message that arrives while no proxy is registered is
 * read and dropped. The proxy, not the decoder, checks the slot number and tells the listeners.
 */
#include "features/items/medicine/MedicamentMessage.h"

#include <algorithm>
#include <cstdint>
#include <map>

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/wire/ByteArray.h"
#include "features/items/medicine/MedicamentProxy.h"

namespace Message {

void MedicamentMessage::RegisterDecoders(CommandManager& table) {
    table.Register(Opcode(ProtocolOut::CMD_DRUG_OPNE), &MedicamentMessage::CMD_DRUG_OPNE);
    table.Register(Opcode(ProtocolOut::CMD_DRUG_EQUIP), &MedicamentMessage::CMD_DRUG_EQUIP);
    table.Register(Opcode(ProtocolOut::CMD_DRUG_HPPOOL), &MedicamentMessage::CMD_DRUG_HPPOOL);
}

void MedicamentMessage::CMD_DRUG_OPNE(ByteArray& msg) {
    const DrugOpenRecord record = DrugOpenRecord::Read(msg);
    // A repeated id sums its counts, in 64 bits so a hostile list cannot wrap it.
    std::map<std::int32_t, std::int64_t> sums;
    // A new id starts at 0, so two entries for id 7 with counts 2 and 3 leave 5 under it.
    for (const DrugCountEntry& entry : record.counts) sums[entry.itemId] += entry.count;
    std::map<std::int32_t, std::int32_t> counts;
    // The model keeps 32-bit counts, so a larger sum stops at the limit: 2147483647 plus 1 stays
    // 2147483647 instead of turning negative.
    for (const auto& [id, sum] : sums)
        counts[id] = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
    if (MedicamentProxy* medicine = MedicamentProxy::Current())
        medicine->OnDrugOpen(record.slot1, record.slot2, record.slot3, record.hp, std::move(counts));
}

void MedicamentMessage::CMD_DRUG_EQUIP(ByteArray& msg) {
    const DrugEquipRecord record = DrugEquipRecord::Read(msg);
    if (MedicamentProxy* medicine = MedicamentProxy::Current())
        medicine->OnDrugEquip(record.slot, record.itemId);
}

void MedicamentMessage::CMD_DRUG_HPPOOL(ByteArray& msg) {
    const DrugHpPoolRecord record = DrugHpPoolRecord::Read(msg);
    if (MedicamentProxy* medicine = MedicamentProxy::Current()) medicine->OnDrugHpPool(record.hp);
}

}  // namespace Message
