#pragma once

#include <cstdint>
#include <vector>

#include "core/net/WireRecord.h"
#include "features/skills/SkillSlotVo.h"

class ByteArray;
class CommandManager;

namespace Message {

// 4002: one slot changed.
struct SkillSlotRecord {
#define SKILL_SLOT_FIELDS(FIELD) FIELD(SkillSlotVo, slot, SkillSlotVo)
    WIRE_FIELDS(SkillSlotRecord, SKILL_SLOT_FIELDS)
#undef SKILL_SLOT_FIELDS
};

// 4003: every slot the server lists.
struct SkillSlotListRecord {
#define SKILL_SLOT_LIST_FIELDS(FIELD) FIELD(std::vector<SkillSlotVo>, slots, wire::Int16List<SkillSlotVo>)
    WIRE_FIELDS(SkillSlotListRecord, SKILL_SLOT_LIST_FIELDS)
#undef SKILL_SLOT_LIST_FIELDS
};

// One genre skill of 4020.
struct GenreSkillEntryRecord {
#define GENRE_SKILL_ENTRY_FIELDS(FIELD)              \
    FIELD(std::int32_t, id, wire::Varint)            \
    FIELD(std::int32_t, level, wire::Varint)         \
    FIELD(std::int32_t, breakthroughs, wire::Varint) \
    FIELD(std::int32_t, progress, wire::Varint)
    WIRE_FIELDS(GenreSkillEntryRecord, GENRE_SKILL_ENTRY_FIELDS)
#undef GENRE_SKILL_ENTRY_FIELDS
};

// A pair of varints: (genre id, resets made) in 4020, (practice item, points) in 4040.
struct SkillPairRecord {
#define SKILL_PAIR_FIELDS(FIELD)          \
    FIELD(std::int32_t, id, wire::Varint) \
    FIELD(std::int32_t, value, wire::Varint)
    WIRE_FIELDS(SkillPairRecord, SKILL_PAIR_FIELDS)
#undef SKILL_PAIR_FIELDS
};

// 4020: the genre state.
struct SkillGenrePreviewRecord {
#define SKILL_GENRE_PREVIEW_FIELDS(FIELD)                                                     \
    FIELD(std::vector<GenreSkillEntryRecord>, skills, wire::Int16List<GenreSkillEntryRecord>) \
    FIELD(std::int32_t, allPoint, wire::Varint)                                               \
    FIELD(std::int32_t, curGenreId, wire::Varint)                                             \
    FIELD(std::int32_t, exchangePoint, wire::Varint)                                          \
    FIELD(std::int32_t, totalExchangePoint, wire::Varint)                                     \
    FIELD(std::vector<SkillPairRecord>, resetTimes, wire::Int16List<SkillPairRecord>)
    WIRE_FIELDS(SkillGenrePreviewRecord, SKILL_GENRE_PREVIEW_FIELDS)
#undef SKILL_GENRE_PREVIEW_FIELDS
};

// 4021 (the genre skill raised, 0 or less for none), 4023 (the genre switched to), 4033 (the
// product made): one varint.
struct SkillIdRecord {
#define SKILL_ID_FIELDS(FIELD) FIELD(std::int32_t, id, wire::Varint)
    WIRE_FIELDS(SkillIdRecord, SKILL_ID_FIELDS)
#undef SKILL_ID_FIELDS
};

// 4022: the genre points after an exchange.
struct SkillGenrePointRecord {
#define SKILL_GENRE_POINT_FIELDS(FIELD)              \
    FIELD(std::int32_t, allPoint, wire::Varint)      \
    FIELD(std::int32_t, exchangePoint, wire::Varint) \
    FIELD(std::int32_t, totalExchangePoint, wire::Varint)
    WIRE_FIELDS(SkillGenrePointRecord, SKILL_GENRE_POINT_FIELDS)
#undef SKILL_GENRE_POINT_FIELDS
};

// 4024: the progress of a genre skill's breakthrough; 0 when it completed.
struct SkillGenreNewRecord {
#define SKILL_GENRE_NEW_FIELDS(FIELD)     \
    FIELD(std::int32_t, id, wire::Varint) \
    FIELD(std::int32_t, progress, wire::Varint)
    WIRE_FIELDS(SkillGenreNewRecord, SKILL_GENRE_NEW_FIELDS)
#undef SKILL_GENRE_NEW_FIELDS
};

// One life skill of 4030.
struct LifeSkillEntryRecord {
#define LIFE_SKILL_ENTRY_FIELDS(FIELD)              \
    FIELD(std::int32_t, type, wire::Varint)         \
    FIELD(std::int32_t, lv, wire::Varint)           \
    FIELD(std::int32_t, exp, wire::Varint)          \
    FIELD(std::int32_t, expItemCount, wire::Varint) \
    FIELD(std::vector<std::int32_t>, ids, wire::Int16List<wire::Varint>)
    WIRE_FIELDS(LifeSkillEntryRecord, LIFE_SKILL_ENTRY_FIELDS)
#undef LIFE_SKILL_ENTRY_FIELDS
};

// 4030: the life skills.
struct LifeSkillPreviewRecord {
#define LIFE_SKILL_PREVIEW_FIELDS(FIELD) \
    FIELD(std::vector<LifeSkillEntryRecord>, skills, wire::Int16List<LifeSkillEntryRecord>)
    WIRE_FIELDS(LifeSkillPreviewRecord, LIFE_SKILL_PREVIEW_FIELDS)
#undef LIFE_SKILL_PREVIEW_FIELDS
};

// 4031: the result, and after a 1 the life skill's type and its skill books used today.
struct LifeSkillExpRecord {
    std::int32_t result = 0;
    std::int32_t type = 0;
    std::int32_t expItemCount = 0;

    static LifeSkillExpRecord Read(ByteArray& in);
    void Write(ByteArray& out) const;
};

// 4032, 4042, 4043: one result byte.
struct SkillResultRecord {
#define SKILL_RESULT_FIELDS(FIELD) FIELD(std::int32_t, result, wire::Byte)
    WIRE_FIELDS(SkillResultRecord, SKILL_RESULT_FIELDS)
#undef SKILL_RESULT_FIELDS
};

// 4041, and the head of 4040: the practice level, its experience and the uses made.
struct SkillTrainLevelRecord {
#define SKILL_TRAIN_LEVEL_FIELDS(FIELD)         \
    FIELD(std::int32_t, level, wire::Varint)    \
    FIELD(std::int32_t, exp, wire::Varint)      \
    FIELD(std::int32_t, itemUses, wire::Varint) \
    FIELD(std::int32_t, pointUses, wire::Varint)
    WIRE_FIELDS(SkillTrainLevelRecord, SKILL_TRAIN_LEVEL_FIELDS)
#undef SKILL_TRAIN_LEVEL_FIELDS
};

// 4040: the practice state with the points put in and those of the last reset.
struct SkillTrainPreviewRecord {
#define SKILL_TRAIN_PREVIEW_FIELDS(FIELD)                                         \
    FIELD(SkillTrainLevelRecord, head, SkillTrainLevelRecord)                     \
    FIELD(std::vector<SkillPairRecord>, points, wire::Int16List<SkillPairRecord>) \
    FIELD(std::vector<SkillPairRecord>, reset, wire::Int16List<SkillPairRecord>)
    WIRE_FIELDS(SkillTrainPreviewRecord, SKILL_TRAIN_PREVIEW_FIELDS)
#undef SKILL_TRAIN_PREVIEW_FIELDS
};

// Requests.
// 21000: a skill into a slot.
struct SkillInsertRequest {
#define SKILL_INSERT_FIELDS(FIELD)           \
    FIELD(std::int32_t, slotId, wire::Int32) \
    FIELD(std::int32_t, skillId, wire::Int32)
    WIRE_FIELDS(SkillInsertRequest, SKILL_INSERT_FIELDS)
#undef SKILL_INSERT_FIELDS
};
// 21001 (a slot), 4022 (points to buy), 4023 (a genre), 4033 (a life skill): one int32.
struct SkillIntRequest {
#define SKILL_INT_FIELDS(FIELD) FIELD(std::int32_t, value, wire::Int32)
    WIRE_FIELDS(SkillIntRequest, SKILL_INT_FIELDS)
#undef SKILL_INT_FIELDS
};
// 4021: raise (1) or reset (0) a genre skill.
struct GenreSkillUpdateRequest {
#define GENRE_SKILL_UPDATE_FIELDS(FIELD)           \
    FIELD(std::int32_t, genreSkillId, wire::Int32) \
    FIELD(std::int32_t, type, wire::Byte)
    WIRE_FIELDS(GenreSkillUpdateRequest, GENRE_SKILL_UPDATE_FIELDS)
#undef GENRE_SKILL_UPDATE_FIELDS
};
// 4031: study (0) or use a skill book (1), once or ten times.
struct LifeSkillExpRequest {
#define LIFE_SKILL_EXP_REQUEST_FIELDS(FIELD) \
    FIELD(std::int32_t, type, wire::Int32)   \
    FIELD(std::int32_t, method, wire::Byte)  \
    FIELD(std::int32_t, times, wire::Byte)
    WIRE_FIELDS(LifeSkillExpRequest, LIFE_SKILL_EXP_REQUEST_FIELDS)
#undef LIFE_SKILL_EXP_REQUEST_FIELDS
};
// 4032: a life skill's breakthrough, its type as one byte.
struct LifeSkillNewRequest {
#define LIFE_SKILL_NEW_REQUEST_FIELDS(FIELD) FIELD(std::int32_t, type, wire::Byte)
    WIRE_FIELDS(LifeSkillNewRequest, LIFE_SKILL_NEW_REQUEST_FIELDS)
#undef LIFE_SKILL_NEW_REQUEST_FIELDS
};
// 4041: practice experience by item (0: by resource points), once or ten times.
struct TrainExpRequest {
#define TRAIN_EXP_REQUEST_FIELDS(FIELD)      \
    FIELD(std::int32_t, itemId, wire::Int32) \
    FIELD(std::int32_t, times, wire::Int16)
    WIRE_FIELDS(TrainExpRequest, TRAIN_EXP_REQUEST_FIELDS)
#undef TRAIN_EXP_REQUEST_FIELDS
};
// One practice item's points of 4042.
struct TrainPointEntry {
#define TRAIN_POINT_ENTRY_FIELDS(FIELD)      \
    FIELD(std::int32_t, itemId, wire::Int32) \
    FIELD(std::int32_t, points, wire::Int16)
    WIRE_FIELDS(TrainPointEntry, TRAIN_POINT_ENTRY_FIELDS)
#undef TRAIN_POINT_ENTRY_FIELDS
};
// 4042: the pending allocation of practice points.
struct TrainPointRequest {
#define TRAIN_POINT_REQUEST_FIELDS(FIELD) \
    FIELD(std::vector<TrainPointEntry>, entries, wire::Int16List<TrainPointEntry>)
    WIRE_FIELDS(TrainPointRequest, TRAIN_POINT_REQUEST_FIELDS)
#undef TRAIN_POINT_REQUEST_FIELDS
};

// The skill protocol's decoders. Each reads its whole record before it changes anything, so a
// message cut short is refused whole (the network layer logs it and goes on).
class SkillMessage {
public:
    // Keys of the third bus.
    enum class TY { CMD_TRAIN_POINT = 0 };

    // Set by a successful practice reset, cleared by the next practice state.
    static inline bool isReset = false;

    static void RegisterDecoders(CommandManager& table);

    static void skillPositionAttr(ByteArray& msg);
    static void OnSkillPositionAttr(const SkillSlotRecord& record);
    static void skillPointInfo(ByteArray& msg);
    // Slots 1 to 6 that the list lacks stand empty; the list is kept ascending by id.
    static void OnSkillPointInfo(const SkillSlotListRecord& record);

    static void SkillGenrePreview(ByteArray& msg);
    static void OnSkillGenrePreview(const SkillGenrePreviewRecord& record);
    static void SkillGenreUpdate(ByteArray& msg);
    static void SkillGenrePoint(ByteArray& msg);
    static void SkillGenreSwitch(ByteArray& msg);
    static void SkillGenreNew(ByteArray& msg);
    static void OnSkillGenreNew(const SkillGenreNewRecord& record);

    static void LifeSkillPreview(ByteArray& msg);
    static void LifeSkillExp(ByteArray& msg);
    static void LifeSkillNew(ByteArray& msg);
    static void LifeSkillUse(ByteArray& msg);

    static void SkillTrainPreview(ByteArray& msg);
    static void OnSkillTrainPreview(const SkillTrainPreviewRecord& record);
    static void SkillTrainLevelUp(ByteArray& msg);
    static void SkillTrainUpdate(ByteArray& msg);
    static void SkillTrainReset(ByteArray& msg);
};

}  // namespace Message
