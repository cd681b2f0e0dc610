#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "core/net/WireRecord.h"

// The movement and state messages about characters already in a scene, and the hero's own
// movement reports: what the scene decoders read and the realm writes. Positions travel as
// centimetres, facings as degrees.
namespace Message {

// A point in centimetres as the server sends it.
struct Centimetres {
#define CENTIMETRES_FIELDS(FIELD)        \
    FIELD(std::int32_t, x, wire::Varint) \
    FIELD(std::int32_t, y, wire::Varint) \
    FIELD(std::int32_t, z, wire::Varint)
    WIRE_FIELDS(Centimetres, CENTIMETRES_FIELDS)
#undef CENTIMETRES_FIELDS

    glm::vec3 Metres() const {
        return {static_cast<float>(x) * 0.01f, static_cast<float>(y) * 0.01f, static_cast<float>(z) * 0.01f};
    }
};

// 18201, 18102, 18107, 18109: id, point and facing, the body of most moves.
struct Placement {
#define PLACEMENT_FIELDS(FIELD)           \
    FIELD(std::int32_t, id, wire::Varint) \
    FIELD(Centimetres, at, Centimetres)   \
    FIELD(float, facing, wire::Float)
    WIRE_FIELDS(Placement, PLACEMENT_FIELDS)
#undef PLACEMENT_FIELDS
};

// 18200: a move starts from a placement towards a point.
struct MoveStartRecord {
#define MOVE_START_FIELDS(FIELD)       \
    FIELD(Placement, start, Placement) \
    FIELD(Centimetres, target, Centimetres)
    WIRE_FIELDS(MoveStartRecord, MOVE_START_FIELDS)
#undef MOVE_START_FIELDS
};

// 18103: a jump of the chain (its number, from 1) and where it starts.
struct JumpRecord {
#define JUMP_FIELDS(FIELD)                   \
    FIELD(std::int32_t, jumpNum, wire::Byte) \
    FIELD(Placement, placed, Placement)
    WIRE_FIELDS(JumpRecord, JUMP_FIELDS)
#undef JUMP_FIELDS
};

// 18302: new hit points and who caused them.
struct HpRecord {
#define HP_FIELDS(FIELD)                  \
    FIELD(std::int32_t, id, wire::Varint) \
    FIELD(std::int32_t, hp, wire::Varint) \
    FIELD(std::int32_t, sender, wire::Varint)
    WIRE_FIELDS(HpRecord, HP_FIELDS)
#undef HP_FIELDS
};

// 18301: a death, its killer and the drop.
struct DieRecord {
#define DIE_FIELDS(FIELD)                     \
    FIELD(std::int32_t, id, wire::Varint)     \
    FIELD(std::int32_t, killer, wire::Varint) \
    FIELD(std::string, drop, wire::Text)
    WIRE_FIELDS(DieRecord, DIE_FIELDS)
#undef DIE_FIELDS
};

// 1103 (a revival) and 18424 (an entrance show): the character alone.
struct CharacterIdRecord {
#define CHARACTER_ID_FIELDS(FIELD) FIELD(std::int32_t, id, wire::Varint)
    WIRE_FIELDS(CharacterIdRecord, CHARACTER_ID_FIELDS)
#undef CHARACTER_ID_FIELDS
};

// 18304: a player mounts (model above 0) or dismounts (0).
struct MountRecord {
#define MOUNT_FIELDS(FIELD)               \
    FIELD(std::int32_t, id, wire::Varint) \
    FIELD(std::int32_t, model, wire::Varint)
    WIRE_FIELDS(MountRecord, MOUNT_FIELDS)
#undef MOUNT_FIELDS
};

// 1107: the speed in hundredths of a metre a second.
struct MoveSpeedRecord {
#define MOVE_SPEED_FIELDS(FIELD)          \
    FIELD(std::int32_t, id, wire::Varint) \
    FIELD(std::int32_t, hundredths, wire::Varint)
    WIRE_FIELDS(MoveSpeedRecord, MOVE_SPEED_FIELDS)
#undef MOVE_SPEED_FIELDS
};

// 1108: the battle status.
struct BattleStatusRecord {
#define BATTLE_STATUS_FIELDS(FIELD)       \
    FIELD(std::int32_t, id, wire::Varint) \
    FIELD(std::int32_t, status, wire::Byte)
    WIRE_FIELDS(BattleStatusRecord, BATTLE_STATUS_FIELDS)
#undef BATTLE_STATUS_FIELDS
};

// 1105: a character's level.
struct CreatureLevelRecord {
#define CREATURE_LEVEL_FIELDS(FIELD)      \
    FIELD(std::int32_t, id, wire::Varint) \
    FIELD(std::int32_t, level, wire::Varint)
    WIRE_FIELDS(CreatureLevelRecord, CREATURE_LEVEL_FIELDS)
#undef CREATURE_LEVEL_FIELDS
};

// 1110: duel (1) or peace mode.
struct PkModeRecord {
#define PK_MODE_FIELDS(FIELD)             \
    FIELD(std::int32_t, id, wire::Varint) \
    FIELD(std::int32_t, mode, wire::Byte)
    WIRE_FIELDS(PkModeRecord, PK_MODE_FIELDS)
#undef PK_MODE_FIELDS
};

// 18406: a character's new name.
struct ChangeNameRecord {
#define CHANGE_NAME_FIELDS(FIELD)         \
    FIELD(std::int32_t, id, wire::Varint) \
    FIELD(std::string, name, wire::Text)
    WIRE_FIELDS(ChangeNameRecord, CHANGE_NAME_FIELDS)
#undef CHANGE_NAME_FIELDS
};

// 19306: a character's camp grade.
struct CampGradeRecord {
#define CAMP_GRADE_FIELDS(FIELD)          \
    FIELD(std::int32_t, id, wire::Varint) \
    FIELD(std::int32_t, grade, wire::Byte)
    WIRE_FIELDS(CampGradeRecord, CAMP_GRADE_FIELDS)
#undef CAMP_GRADE_FIELDS
};

// 19310: the camp a character joined.
struct CampBroadcastRecord {
#define CAMP_BROADCAST_FIELDS(FIELD)      \
    FIELD(std::int32_t, id, wire::Varint) \
    FIELD(std::int32_t, camp, wire::Byte)
    WIRE_FIELDS(CampBroadcastRecord, CAMP_BROADCAST_FIELDS)
#undef CAMP_BROADCAST_FIELDS
};

// 18423: whether a character can be selected.
struct CanClickRecord {
#define CAN_CLICK_FIELDS(FIELD)           \
    FIELD(std::int32_t, id, wire::Varint) \
    FIELD(bool, selectable, wire::Bool)
    WIRE_FIELDS(CanClickRecord, CAN_CLICK_FIELDS)
#undef CAN_CLICK_FIELDS
};

// One character's camp in 18425.
struct CampOfRecord {
#define CAMP_OF_FIELDS(FIELD)             \
    FIELD(std::int32_t, id, wire::Varint) \
    FIELD(std::int32_t, camp, wire::Varint)
    WIRE_FIELDS(CampOfRecord, CAMP_OF_FIELDS)
#undef CAMP_OF_FIELDS
};

// 18425: the camps of a list of characters.
struct CampsRecord {
#define CAMPS_FIELDS(FIELD) FIELD(std::vector<CampOfRecord>, camps, wire::Int16List<CampOfRecord>)
    WIRE_FIELDS(CampsRecord, CAMPS_FIELDS)
#undef CAMPS_FIELDS
};

// 18422: a scripted action played by a list of players.
struct ActionRecord {
#define ACTION_FIELDS(FIELD)                                              \
    FIELD(std::vector<std::int32_t>, ids, wire::VarintList<wire::Varint>) \
    FIELD(std::int32_t, action, wire::Varint)
    WIRE_FIELDS(ActionRecord, ACTION_FIELDS)
#undef ACTION_FIELDS
};

// The hero's own movement reports carry no id and fixed-width centimetres.
struct ReportedPoint {
#define REPORTED_POINT_FIELDS(FIELD)    \
    FIELD(std::int32_t, x, wire::Int32) \
    FIELD(std::int32_t, y, wire::Int32) \
    FIELD(std::int32_t, z, wire::Int32)
    WIRE_FIELDS(ReportedPoint, REPORTED_POINT_FIELDS)
#undef REPORTED_POINT_FIELDS
};

// 18102 and 18108 requests: where the hero is.
struct PositionReport {
#define POSITION_REPORT_FIELDS(FIELD) FIELD(ReportedPoint, at, ReportedPoint)
    WIRE_FIELDS(PositionReport, POSITION_REPORT_FIELDS)
#undef POSITION_REPORT_FIELDS
};

// 18201, 18107 and 18109 requests: where the hero is and its facing.
struct PlacementReport {
#define PLACEMENT_REPORT_FIELDS(FIELD)      \
    FIELD(ReportedPoint, at, ReportedPoint) \
    FIELD(float, facing, wire::Float)
    WIRE_FIELDS(PlacementReport, PLACEMENT_REPORT_FIELDS)
#undef PLACEMENT_REPORT_FIELDS
};

// 18200 request: a move from the hero's place towards a point.
struct MoveStartReport {
#define MOVE_START_REPORT_FIELDS(FIELD)     \
    FIELD(ReportedPoint, at, ReportedPoint) \
    FIELD(float, facing, wire::Float)       \
    FIELD(ReportedPoint, target, ReportedPoint)
    WIRE_FIELDS(MoveStartReport, MOVE_START_REPORT_FIELDS)
#undef MOVE_START_REPORT_FIELDS
};

// 18103 request: a jump of the chain (0 for the mount, which has no jumps of its own).
struct JumpReport {
#define JUMP_REPORT_FIELDS(FIELD)            \
    FIELD(std::int32_t, jumpNum, wire::Byte) \
    FIELD(ReportedPoint, at, ReportedPoint)  \
    FIELD(float, facing, wire::Float)
    WIRE_FIELDS(JumpReport, JUMP_REPORT_FIELDS)
#undef JUMP_REPORT_FIELDS
};

}  // namespace Message
