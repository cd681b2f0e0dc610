/*
 * Decodes the four plant-field messages and passes their values to the guild proxy. Small local
 * records list the fields of each message; a decoder reads the full record first, then looks up
 * the current proxy and calls the matching handler. Without a proxy the values are read and
 * dropped. Nothing is kept here between messages, and the table knows these decoders only once
 * RegisterPlantDecoders has run.
 */
#include <vector>

#include "core/net/CommandManager.h"
#include "core/net/ProtocolOut.h"
#include "core/net/WireRecord.h"
#include "features/guild/model/GangMessage.h"
#include "features/guild/model/GangProxy.h"

namespace Message {

namespace {

// Each FIELD names a member's type, its name and the codec that reads it. The list macro is
// undefined right after use, so the next record can define its own.
struct SeedRandomRecord {
#define SEED_RANDOM_FIELDS(FIELD)             \
    FIELD(std::int32_t, itemID, wire::Varint) \
    FIELD(std::int32_t, num, wire::Varint)    \
    FIELD(std::int32_t, finish, wire::Varint)
    WIRE_FIELDS(SeedRandomRecord, SEED_RANDOM_FIELDS)
#undef SEED_RANDOM_FIELDS
};

struct FlowerEntry {
#define FLOWER_FIELDS(FIELD)                       \
    FIELD(std::int64_t, roleId, wire::Int64)       \
    FIELD(std::int32_t, index, wire::Varint)       \
    FIELD(std::int32_t, seedId, wire::Varint)      \
    FIELD(std::int32_t, startDttm, wire::Varint)   \
    FIELD(std::int32_t, waterStatus, wire::Varint) \
    FIELD(std::string, stealInfo, wire::Text)      \
    FIELD(std::string, waterInfo, wire::Text)
    WIRE_FIELDS(FlowerEntry, FLOWER_FIELDS)
#undef FLOWER_FIELDS
};

struct FlowerListRecord {
    using Flowers = wire::Int16List<FlowerEntry>;
#define FLOWER_LIST_FIELDS(FIELD) FIELD(std::vector<FlowerEntry>, flowers, Flowers)
    WIRE_FIELDS(FlowerListRecord, FLOWER_LIST_FIELDS)
#undef FLOWER_LIST_FIELDS
};

// Serves two messages: for a removal the value is the index of the plant, for the water number it
// goes to a handler with an empty body.
struct OneVarintRecord {
#define ONE_VARINT_FIELDS(FIELD) FIELD(std::int32_t, value, wire::Varint)
    WIRE_FIELDS(OneVarintRecord, ONE_VARINT_FIELDS)
#undef ONE_VARINT_FIELDS
};

}  // namespace

void GangMessage::RegisterPlantDecoders(CommandManager& table) {
    using P = ProtocolOut;
    table.Register(Opcode(P::CMD_SEED_RANDOM_INFO), &GangMessage::ResponseSeedRandomInfo);
    table.Register(Opcode(P::CMD_FLOWER_INFO), &GangMessage::ResponseFlowerInfo);
    table.Register(Opcode(P::CMD_FLOWER_REMOVE), &GangMessage::ResponseFlowerRemoveInfo);
    table.Register(Opcode(P::CMD_FLOWER_WATER_NUM), &GangMessage::ResponseFlowerWaterNum);
}

void GangMessage::ResponseSeedRandomInfo(ByteArray& msg) {
    const SeedRandomRecord record = SeedRandomRecord::Read(msg);
    if (GangProxy* gang = GangProxy::Current())
        gang->OnResponseSeedRandomInfo(record.itemID, record.num, record.finish);
}

void GangMessage::ResponseFlowerInfo(ByteArray& msg) {
    const FlowerListRecord record = FlowerListRecord::Read(msg);
    // Every seed is looked up before any record is applied: one unknown seed drops the message.
    std::vector<FlowerPlantSVO> flowers;
    flowers.reserve(record.flowers.size());
    for (const FlowerEntry& entry : record.flowers) {
        FlowerPlantSVO flower;
        flower.RoleID = entry.roleId;
        flower.Index = entry.index;
        // This is a setter call, unlike the plain members around it: the seed lookup happens here,
        // so it has to stay in this loop, ahead of the proxy call.
        flower.SeedID(entry.seedId);
        flower.StartDttm = entry.startDttm;
        flower.WaterStatus = entry.waterStatus;
        flower.StealInfo = entry.stealInfo;
        flower.WaterInfo = entry.waterInfo;
        flowers.push_back(std::move(flower));
    }
    // The proxy gets the whole batch in message order, so of two records with the same index the
    // later one is applied last. An empty list is handed over too.
    if (GangProxy* gang = GangProxy::Current()) gang->OnResponseFlowerInfos(flowers);
}

void GangMessage::ResponseFlowerRemoveInfo(ByteArray& msg) {
    const OneVarintRecord record = OneVarintRecord::Read(msg);
    if (GangProxy* gang = GangProxy::Current()) gang->OnResponseFlowerRemoveInfo(record.value);
}

void GangMessage::ResponseFlowerWaterNum(ByteArray& msg) {
    const OneVarintRecord record = OneVarintRecord::Read(msg);
    if (GangProxy* gang = GangProxy::Current()) gang->OnResponseFlowerWaterNum(record.value);
}

}  // namespace Message
