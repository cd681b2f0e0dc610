#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"
#include "features/shops/StallVO.h"
#include "features/shops/market/StallRecords.h"

class ByteArray;
class CommandManager;

namespace Message {

// One booth of 8020: the booth, whether it is the player's own (1), and the owner's income.
struct StallsPreEntry {
#define STALLS_PRE_ENTRY_FIELDS(FIELD)        \
    FIELD(StallVO, booth, wire::StallBooth)   \
    FIELD(std::int32_t, selfFlag, wire::Byte) \
    FIELD(std::int32_t, income, wire::Varint)
    WIRE_FIELDS(StallsPreEntry, STALLS_PRE_ENTRY_FIELDS)
#undef STALLS_PRE_ENTRY_FIELDS
};

// 8020: booths asked by owner (kind 1) or changed by a trade (any other kind).
struct StallsPreRecord {
#define STALLS_PRE_FIELDS(FIELD)          \
    FIELD(std::int32_t, kind, wire::Byte) \
    FIELD(std::vector<StallsPreEntry>, booths, wire::Int16List<StallsPreEntry>)
    WIRE_FIELDS(StallsPreRecord, STALLS_PRE_FIELDS)
#undef STALLS_PRE_FIELDS
};

// 8021: one page of booths.
struct StallsSearchRecord {
#define STALLS_SEARCH_FIELDS(FIELD)            \
    FIELD(std::int32_t, totalNum, wire::Int16) \
    FIELD(std::int32_t, page, wire::Int16)     \
    FIELD(std::vector<StallVO>, booths, wire::Int16List<wire::StallBooth>)
    WIRE_FIELDS(StallsSearchRecord, STALLS_SEARCH_FIELDS)
#undef STALLS_SEARCH_FIELDS
};

// 8022: other sellers' listings of an item and its recommended prices.
struct StallShelvesPreRecord {
#define STALL_SHELVES_PRE_FIELDS(FIELD)                                               \
    FIELD(std::vector<ShelvesPrePropVO>, listings, wire::Int16List<ShelvesPrePropVO>) \
    FIELD(std::vector<PaymentCurrencyVO>, prices, wire::Int16List<PaymentCurrencyVO>)
    WIRE_FIELDS(StallShelvesPreRecord, STALL_SHELVES_PRE_FIELDS)
#undef STALL_SHELVES_PRE_FIELDS
};

// 8023: whether goods went on sale, and which, how many, at what price.
struct StallShelvesRecord {
#define STALL_SHELVES_FIELDS(FIELD)                \
    FIELD(std::int32_t, success, wire::Byte)       \
    FIELD(std::int32_t, itemId, wire::Varint)      \
    FIELD(std::int32_t, quantity, wire::Varint)    \
    FIELD(std::int32_t, priceItemId, wire::Varint) \
    FIELD(std::int32_t, price, wire::Varint)
    WIRE_FIELDS(StallShelvesRecord, STALL_SHELVES_FIELDS)
#undef STALL_SHELVES_FIELDS
};

// 8024, 8027, 8030, 8034: one result byte.
struct StallResultRecord {
#define STALL_RESULT_FIELDS(FIELD) FIELD(std::int32_t, result, wire::Byte)
    WIRE_FIELDS(StallResultRecord, STALL_RESULT_FIELDS)
#undef STALL_RESULT_FIELDS
};

// 8029: one value the client does not use.
struct StallExpandRecord {
#define STALL_EXPAND_FIELDS(FIELD) FIELD(std::int32_t, value, wire::Varint)
    WIRE_FIELDS(StallExpandRecord, STALL_EXPAND_FIELDS)
#undef STALL_EXPAND_FIELDS
};

// 8026: the sales of the player's goods and the income in all.
struct StallIncomePreRecord {
#define STALL_INCOME_PRE_FIELDS(FIELD)                                       \
    FIELD(std::vector<StallProfitVO>, sales, wire::Int16List<StallProfitVO>) \
    FIELD(std::int32_t, totalIncome, wire::Varint)
    WIRE_FIELDS(StallIncomePreRecord, STALL_INCOME_PRE_FIELDS)
#undef STALL_INCOME_PRE_FIELDS
};

// 8028: the booth's new name.
struct StallRenameRecord {
#define STALL_RENAME_FIELDS(FIELD) FIELD(std::string, name, wire::Text)
    WIRE_FIELDS(StallRenameRecord, STALL_RENAME_FIELDS)
#undef STALL_RENAME_FIELDS
};

// 8031: the followed booths.
struct StallsAttentionRecord {
#define STALLS_ATTENTION_FIELDS(FIELD) \
    FIELD(std::vector<ConcernBoothVO>, booths, wire::Int16List<ConcernBoothVO>)
    WIRE_FIELDS(StallsAttentionRecord, STALLS_ATTENTION_FIELDS)
#undef STALLS_ATTENTION_FIELDS
};

// 8032: whether the follow (operation 1) or unfollow (0) of an owner's booth went through.
struct StallAttentRecord {
#define STALL_ATTENT_FIELDS(FIELD)             \
    FIELD(std::int32_t, success, wire::Byte)   \
    FIELD(std::int32_t, operation, wire::Byte) \
    FIELD(std::int64_t, roleId, wire::Int64)
    WIRE_FIELDS(StallAttentRecord, STALL_ATTENT_FIELDS)
#undef STALL_ATTENT_FIELDS
};

// 8037: the recently searched items and the player's own searched items.
struct StallHotSearchRecord {
#define STALL_HOT_SEARCH_FIELDS(FIELD)                                      \
    FIELD(std::vector<std::int32_t>, recent, wire::Int16List<wire::Varint>) \
    FIELD(std::vector<std::int32_t>, mine, wire::Int16List<wire::Varint>)
    WIRE_FIELDS(StallHotSearchRecord, STALL_HOT_SEARCH_FIELDS)
#undef STALL_HOT_SEARCH_FIELDS
};

// The player market's answers, each read whole before anything changes and handed to the market
// model; a message cut short, or with an item unknown to the item table, hands nothing on.
class StallMessage {
public:
    static void RegisterDecoders(CommandManager& table);

    static void StallsPre(ByteArray& msg);
    static void StallsSearch(ByteArray& msg);
    static void StallShelvesPre(ByteArray& msg);
    static void StallShelves(ByteArray& msg);
    static void StallShelvesOff(ByteArray& msg);
    static void StallIncomeAlt(ByteArray& msg);
    static void StallIncomePre(ByteArray& msg);
    static void StallIncomeGet(ByteArray& msg);
    static void StallRename(ByteArray& msg);
    static void StallExpand(ByteArray& msg);
    static void StallBuy(ByteArray& msg);
    static void StallsAtention(ByteArray& msg);
    static void StallAttent(ByteArray& msg);
    static void StallStatus(ByteArray& msg);
    static void StallHotSearch(ByteArray& msg);

    static void OnStallsPre(StallsPreRecord record);
    static void OnStallShelves(const StallShelvesRecord& record);
};

}  // namespace Message
