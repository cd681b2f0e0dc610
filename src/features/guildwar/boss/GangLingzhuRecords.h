#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"

// The guild lord's messages on the wire.
namespace Message::lingzhu {

// One fastest kill of a boss by a guild, all-time or recent (22070).
struct KillRecord {
#define LINGZHU_KILL_FIELDS(FIELD)                  \
    FIELD(std::int32_t, guildBoossId, wire::Varint) \
    FIELD(std::int32_t, guildid, wire::Varint)      \
    FIELD(std::string, guildname, wire::Text)       \
    FIELD(std::int32_t, second, wire::Varint)
    WIRE_FIELDS(KillRecord, LINGZHU_KILL_FIELDS)
#undef LINGZHU_KILL_FIELDS
};

// 22070: the all-time, then the recent fastest kills.
struct BossRecordRecord {
#define LINGZHU_BOSS_RECORD_FIELDS(FIELD)                                 \
    FIELD(std::vector<KillRecord>, shortest, wire::Int16List<KillRecord>) \
    FIELD(std::vector<KillRecord>, recently, wire::Int16List<KillRecord>)
    WIRE_FIELDS(BossRecordRecord, LINGZHU_BOSS_RECORD_FIELDS)
#undef LINGZHU_BOSS_RECORD_FIELDS
};

// The own guild's best kill time of a boss (22074).
struct PreviewEntry {
#define LINGZHU_PREVIEW_ENTRY_FIELDS(FIELD)        \
    FIELD(std::int32_t, guildbossid, wire::Varint) \
    FIELD(std::int32_t, second, wire::Varint)
    WIRE_FIELDS(PreviewEntry, LINGZHU_PREVIEW_ENTRY_FIELDS)
#undef LINGZHU_PREVIEW_ENTRY_FIELDS
};

// 22074: the own guild's best times, its latest kill, the unlocked bosses and the target.
struct BossPreviewRecord {
#define LINGZHU_PREVIEW_FIELDS(FIELD)                                         \
    FIELD(std::vector<PreviewEntry>, previews, wire::Int16List<PreviewEntry>) \
    FIELD(std::int32_t, recentlySkillBossId, wire::Varint)                    \
    FIELD(std::int32_t, recentlySkillBossTime, wire::Varint)                  \
    FIELD(std::vector<std::int32_t>, unlocked, wire::Int16List<wire::Varint>) \
    FIELD(std::int32_t, target, wire::Varint)
    WIRE_FIELDS(BossPreviewRecord, LINGZHU_PREVIEW_FIELDS)
#undef LINGZHU_PREVIEW_FIELDS
};

// 22071: the new target.
struct BossSelectRecord {
#define LINGZHU_SELECT_FIELDS(FIELD)          \
    FIELD(std::int32_t, bossId, wire::Varint) \
    FIELD(std::int32_t, dropped1, wire::Varint)
    WIRE_FIELDS(BossSelectRecord, LINGZHU_SELECT_FIELDS)
#undef LINGZHU_SELECT_FIELDS
};

// 22073 (the inspires bought) and 22079 (the kill time, Unix seconds): one value each.
struct LingzhuValueRecord {
#define LINGZHU_VALUE_FIELDS(FIELD) FIELD(std::int32_t, value, wire::Varint)
    WIRE_FIELDS(LingzhuValueRecord, LINGZHU_VALUE_FIELDS)
#undef LINGZHU_VALUE_FIELDS
};

// A member's damage in the running fight (22075).
struct HarmRankEntry {
#define LINGZHU_HARM_FIELDS(FIELD)           \
    FIELD(std::int32_t, rank, wire::Varint)  \
    FIELD(std::int64_t, damage, wire::Int64) \
    FIELD(std::int64_t, roleId, wire::Int64)
    WIRE_FIELDS(HarmRankEntry, LINGZHU_HARM_FIELDS)
#undef LINGZHU_HARM_FIELDS
};

// A guild's progress on its boss, in hundredths of a percent (22075).
struct PlanRankEntry {
#define LINGZHU_PLAN_FIELDS(FIELD)              \
    FIELD(std::int32_t, rank, wire::Varint)     \
    FIELD(std::int32_t, progress, wire::Varint) \
    FIELD(std::int32_t, guildid, wire::Varint)  \
    FIELD(std::string, guildname, wire::Text)
    WIRE_FIELDS(PlanRankEntry, LINGZHU_PLAN_FIELDS)
#undef LINGZHU_PLAN_FIELDS
};

// 22075: the damage ranking, then the guilds' progress.
struct BossRankRecord {
#define LINGZHU_RANK_FIELDS(FIELD)                                          \
    FIELD(std::vector<HarmRankEntry>, harm, wire::Int16List<HarmRankEntry>) \
    FIELD(std::vector<PlanRankEntry>, plan, wire::Int16List<PlanRankEntry>)
    WIRE_FIELDS(BossRankRecord, LINGZHU_RANK_FIELDS)
#undef LINGZHU_RANK_FIELDS
};

// 22076: the fight's outcome.
struct BossResultRecord {
#define LINGZHU_RESULT_FIELDS(FIELD)            \
    FIELD(bool, success, wire::Bool)            \
    FIELD(std::int32_t, seconds, wire::Varint)  \
    FIELD(std::int32_t, dropped1, wire::Varint) \
    FIELD(std::int64_t, dropped2, wire::Int64)  \
    FIELD(std::int32_t, rank, wire::Varint)
    WIRE_FIELDS(BossResultRecord, LINGZHU_RESULT_FIELDS)
#undef LINGZHU_RESULT_FIELDS
};

// 22077: a treasure wave's count.
struct BossBoxRecord {
#define LINGZHU_BOX_FIELDS(FIELD)              \
    FIELD(std::int32_t, monster, wire::Varint) \
    FIELD(std::int32_t, boxes, wire::Varint)   \
    FIELD(std::int32_t, players, wire::Varint)
    WIRE_FIELDS(BossBoxRecord, LINGZHU_BOX_FIELDS)
#undef LINGZHU_BOX_FIELDS
};

}  // namespace Message::lingzhu
