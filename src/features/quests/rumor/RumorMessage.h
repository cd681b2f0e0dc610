#pragma once

#include <cstdint>
#include <vector>

#include "core/net/WireRecord.h"

class ByteArray;
class CommandManager;

namespace Message {

// One venture of 17600: the hearsay id and its start in server seconds.
struct VentureRecord {
#define VENTURE_FIELDS(FIELD)             \
    FIELD(std::int32_t, id, wire::Varint) \
    FIELD(std::int32_t, ts, wire::Varint)
    WIRE_FIELDS(VentureRecord, VENTURE_FIELDS)
#undef VENTURE_FIELDS
};

// 17600: every venture the player has.
struct VentureInfoRecord {
#define VENTURE_INFO_FIELDS(FIELD) FIELD(std::vector<VentureRecord>, ventures, wire::Int16List<VentureRecord>)
    WIRE_FIELDS(VentureInfoRecord, VENTURE_INFO_FIELDS)
#undef VENTURE_INFO_FIELDS
};

// One slot of 17700.
struct HearsaySlotRecord {
#define HEARSAY_SLOT_FIELDS(FIELD)           \
    FIELD(std::int32_t, id, wire::Varint)    \
    FIELD(std::int32_t, index, wire::Varint) \
    FIELD(std::int32_t, state, wire::Varint)
    WIRE_FIELDS(HearsaySlotRecord, HEARSAY_SLOT_FIELDS)
#undef HEARSAY_SLOT_FIELDS
};

// 17700: the host's offer: seconds until the host leaves, the host (a hearsay host row), how many
// hearsays the player may still take, and the slots.
struct HearsayListRecord {
#define HEARSAY_LIST_FIELDS(FIELD)                  \
    FIELD(std::int32_t, refreshDelay, wire::Varint) \
    FIELD(std::int32_t, npcId, wire::Varint)        \
    FIELD(std::int32_t, leftCount, wire::Varint)    \
    FIELD(std::vector<HearsaySlotRecord>, slots, wire::Int16List<HearsaySlotRecord>)
    WIRE_FIELDS(HearsayListRecord, HEARSAY_LIST_FIELDS)
#undef HEARSAY_LIST_FIELDS
};

// 17701: a hearsay's new state.
struct HearsayQueryRecord {
#define HEARSAY_QUERY_FIELDS(FIELD)       \
    FIELD(std::int32_t, id, wire::Varint) \
    FIELD(std::int32_t, state, wire::Varint)
    WIRE_FIELDS(HearsayQueryRecord, HEARSAY_QUERY_FIELDS)
#undef HEARSAY_QUERY_FIELDS
};

// 17703: the hearsay whose choice the server took.
struct HearsayChooseRecord {
#define HEARSAY_CHOOSE_FIELDS(FIELD) FIELD(std::int32_t, id, wire::Varint)
    WIRE_FIELDS(HearsayChooseRecord, HEARSAY_CHOOSE_FIELDS)
#undef HEARSAY_CHOOSE_FIELDS
};

// Requests. 17701: a hearsay id.
struct RumorIdRequest {
#define RUMOR_ID_REQUEST_FIELDS(FIELD) FIELD(std::int32_t, id, wire::Int32)
    WIRE_FIELDS(RumorIdRequest, RUMOR_ID_REQUEST_FIELDS)
#undef RUMOR_ID_REQUEST_FIELDS
};
// 17601 (venture, choice), 17703 (hearsay, choice 1 or 2).
struct RumorPairRequest {
#define RUMOR_PAIR_REQUEST_FIELDS(FIELD)    \
    FIELD(std::int32_t, first, wire::Int32) \
    FIELD(std::int32_t, second, wire::Int32)
    WIRE_FIELDS(RumorPairRequest, RUMOR_PAIR_REQUEST_FIELDS)
#undef RUMOR_PAIR_REQUEST_FIELDS
};

// The rumour and hearsay messages, handed to the rumour model. Each reads and builds its whole
// message before anything reaches the model, so a message cut short, or one naming a hearsay the
// table lacks, is refused whole and the model keeps what it had.
class RumorMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    // The venture lifetime in minutes (parameter 465); throws when it is missing or no number.
    static std::int32_t VentureLifetimeMinutes();

    static void ResponseVentureInfos(ByteArray& msg);
    static void ResponseVentureChose(ByteArray& msg);
    static void ResponseVentureAdd(ByteArray& msg);
    // Tells the windows the host and its time, then the count left, and only then hands the
    // slots to the model.
    static void ResponseHearsayList(ByteArray& msg);
    static void ResponseHearsayQuery(ByteArray& msg);
    static void ResponseHearsayChoose(ByteArray& msg);
};

}  // namespace Message
