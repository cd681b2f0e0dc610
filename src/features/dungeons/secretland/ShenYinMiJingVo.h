#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/net/WireRecord.h"

// The secret land's record: the enemy count and map of the run, and one box with what it held
// (`m_item`, an item id, "|" and a count), its kind of content (0 an item, 1 the "Rich" mark, -1
// the "Poor" mark) and who took it. The current record carries the last pick; each untaken box
// has a record of its own.
struct ShenYinMiJingVo {
    std::int32_t m_enemyCount = 0;
    std::string m_item;
    std::int32_t m_selectedBoxId = 0;
    std::int32_t m_mapId = 0;
    std::int32_t m_type = 0;
    std::string m_roleName;

    // The item id before "|" in the award; none when that is no number.
    std::optional<std::int32_t> ItemId() const;
};

// 20304: a pick, as it travels.
struct ShenYinMiJingPickRecord {
#define SHENYIN_PICK_FIELDS(FIELD)           \
    FIELD(std::string, roleName, wire::Text) \
    FIELD(std::int32_t, boxId, wire::Int16)  \
    FIELD(std::string, item, wire::Text)     \
    FIELD(std::int32_t, type, wire::Int32)
    WIRE_FIELDS(ShenYinMiJingPickRecord, SHENYIN_PICK_FIELDS)
#undef SHENYIN_PICK_FIELDS
};

// One untaken box of 20307.
struct ShenYinMiJingLeftBoxRecord {
#define SHENYIN_LEFT_BOX_FIELDS(FIELD)      \
    FIELD(std::int32_t, boxId, wire::Int16) \
    FIELD(std::string, item, wire::Text)    \
    FIELD(std::int32_t, type, wire::Int32)
    WIRE_FIELDS(ShenYinMiJingLeftBoxRecord, SHENYIN_LEFT_BOX_FIELDS)
#undef SHENYIN_LEFT_BOX_FIELDS
};

// 20307: the boxes nobody took.
struct ShenYinMiJingLeftBoxesRecord {
#define SHENYIN_LEFT_BOXES_FIELDS(FIELD) \
    FIELD(std::vector<ShenYinMiJingLeftBoxRecord>, boxes, wire::Int32List<ShenYinMiJingLeftBoxRecord>)
    WIRE_FIELDS(ShenYinMiJingLeftBoxesRecord, SHENYIN_LEFT_BOXES_FIELDS)
#undef SHENYIN_LEFT_BOXES_FIELDS
};

// 20303: the pick of a box.
struct ShenYinMiJingPickRequest {
#define SHENYIN_PICK_REQUEST_FIELDS(FIELD)  \
    FIELD(std::int32_t, mapId, wire::Int32) \
    FIELD(std::int32_t, boxId, wire::Int16) \
    FIELD(std::int32_t, enemyCount, wire::Int16)
    WIRE_FIELDS(ShenYinMiJingPickRequest, SHENYIN_PICK_REQUEST_FIELDS)
#undef SHENYIN_PICK_REQUEST_FIELDS
};
