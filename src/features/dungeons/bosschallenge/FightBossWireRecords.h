#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"

// The boss challenge's traffic on the wire, each layout written once.
namespace Message::fightboss {

// 20215: one boss dungeon before its guild rows (an int16 count, then the rows one by one).
struct DungeonHead {
#define FIGHT_BOSS_DUNGEON_FIELDS(FIELD)             \
    FIELD(std::int32_t, dungeonId, wire::Varint)     \
    FIELD(std::int64_t, bossHp, wire::Int64)         \
    FIELD(std::int32_t, joinRoleNum, wire::Varint)   \
    FIELD(bool, isSelfJoined, wire::Bool)
    WIRE_FIELDS(DungeonHead, FIGHT_BOSS_DUNGEON_FIELDS)
#undef FIGHT_BOSS_DUNGEON_FIELDS
};

// 20215: one guild's damage in a boss dungeon.
struct GuildRow {
#define FIGHT_BOSS_GUILD_FIELDS(FIELD)          \
    FIELD(std::int64_t, guildId, wire::Int64)   \
    FIELD(std::string, guildName, wire::Text)   \
    FIELD(std::int64_t, guildDamage, wire::Int64)
    WIRE_FIELDS(GuildRow, FIGHT_BOSS_GUILD_FIELDS)
#undef FIGHT_BOSS_GUILD_FIELDS
};

// 8102: one of an entry's goods.
struct PmItem {
#define FIGHT_BOSS_PM_ITEM_FIELDS(FIELD)        \
    FIELD(std::int32_t, itemId, wire::Varint)   \
    FIELD(std::int32_t, num, wire::Varint)
    WIRE_FIELDS(PmItem, FIGHT_BOSS_PM_ITEM_FIELDS)
#undef FIGHT_BOSS_PM_ITEM_FIELDS
};

using PmItems = wire::List<wire::Int16, PmItem>;

// 8102: an auction entry up to its bid flag; the bidder follows only for the flag 1.
struct AucHead {
#define FIGHT_BOSS_AUC_FIELDS(FIELD)                  \
    FIELD(std::int32_t, aucId, wire::Varint)          \
    FIELD(std::int32_t, groupId, wire::Varint)        \
    FIELD(std::int32_t, targetId, wire::Varint)       \
    FIELD(std::vector<PmItem>, items, PmItems)        \
    FIELD(std::int32_t, payItemId, wire::Varint)      \
    FIELD(std::int32_t, payNumMin, wire::Varint)      \
    FIELD(std::int32_t, payNumMax, wire::Varint)      \
    FIELD(std::int32_t, payNumStep, wire::Varint)     \
    FIELD(std::int32_t, startSecs, wire::Int32)       \
    FIELD(std::int32_t, endSecs, wire::Int32)         \
    FIELD(std::int32_t, dealSecs, wire::Int32)        \
    FIELD(std::uint8_t, bidFlag, wire::Byte)
    WIRE_FIELDS(AucHead, FIGHT_BOSS_AUC_FIELDS)
#undef FIGHT_BOSS_AUC_FIELDS
};

// 8102: the top bidder of an entry.
struct AucBidder {
#define FIGHT_BOSS_BIDDER_FIELDS(FIELD)                \
    FIELD(std::int64_t, roleId, wire::Int64)           \
    FIELD(std::string, roleName, wire::Text)           \
    FIELD(std::int32_t, guildId, wire::Varint)         \
    FIELD(std::string, guildName, wire::Text)          \
    FIELD(std::int32_t, currentPayNum, wire::Varint)   \
    FIELD(std::int32_t, currentPaySecs, wire::Int32)
    WIRE_FIELDS(AucBidder, FIGHT_BOSS_BIDDER_FIELDS)
#undef FIGHT_BOSS_BIDDER_FIELDS
};

// 8103: the answer to a bid.
struct AucPayAnswer {
#define FIGHT_BOSS_PAY_FIELDS(FIELD)            \
    FIELD(std::int32_t, aucId, wire::Varint)    \
    FIELD(std::uint8_t, result, wire::Byte)
    WIRE_FIELDS(AucPayAnswer, FIGHT_BOSS_PAY_FIELDS)
#undef FIGHT_BOSS_PAY_FIELDS
};

}  // namespace Message::fightboss
