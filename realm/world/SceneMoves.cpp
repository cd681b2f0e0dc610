/*
 * Builds the payloads for movement and state messages about scene characters, without sending them
 * or keeping anything between calls. Each builder fills a record from its arguments and hands it,
 * with its command id, to wire::Encoded, so the byte layout is decided by the record types and not
 * here. At and Placed turn the caller's point into the message types that the movement builders
 * share. No argument is range-checked or scaled on the way.
 */
#include "realm/world/SceneMoves.h"

#include "core/net/ProtocolOut.h"
#include "core/net/WireRecord.h"
#include "world/messages/SceneMoveRecords.h"

namespace realm {

namespace {

using P = ProtocolOut;

Message::Centimetres At(SceneMoves::Point at) { return {at.x, at.y, at.z}; }

// The id, position and facing travel together in this one record, so a change here reaches each of
// the six movement and jump messages.
Message::Placement Placed(std::int32_t id, SceneMoves::Point at, float facing) {
    return {id, At(at), facing};
}

}  // namespace

// The facing belongs to the starting placement; the target is a bare position with no facing of
// its own.
Bytes SceneMoves::MoveStart(std::int32_t id, Point at, float facing, Point target) {
    return wire::Encoded(P::CMD_MAP_MOVE_START1,
                         Message::MoveStartRecord{Placed(id, at, facing), At(target)});
}
// Sends the same record as MovePos, JumpDown and JumpEnd. Only the command id tells the four
// apart, so a wrong constant would still give a well-formed message.
Bytes SceneMoves::MoveEnd(std::int32_t id, Point at, float facing) {
    return wire::Encoded(P::CMD_MAP_MOVE_END1, Placed(id, at, facing));
}
Bytes SceneMoves::MovePos(std::int32_t id, Point at, float facing) {
    return wire::Encoded(P::CMD_MAP_MOVE_POS, Placed(id, at, facing));
}
// The jump number stands ahead of the placement in the record, so this body does not begin with
// the character id as the plain placement messages do.
Bytes SceneMoves::Jump(std::uint8_t jumpNum, std::int32_t id, Point at, float facing) {
    return wire::Encoded(P::CMD_MAP_JUMP, Message::JumpRecord{jumpNum, Placed(id, at, facing)});
}
Bytes SceneMoves::JumpDown(std::int32_t id, Point at, float facing) {
    return wire::Encoded(P::CMD_MAP_JUMPDOWN, Placed(id, at, facing));
}
Bytes SceneMoves::JumpEnd(std::int32_t id, Point at, float facing) {
    return wire::Encoded(P::CMD_MAP_JUMPEND, Placed(id, at, facing));
}
Bytes SceneMoves::Hp(std::int32_t id, std::int32_t hp, std::int32_t causedBy) {
    return wire::Encoded(P::CMD_MAP_HP, Message::HpRecord{id, hp, causedBy});
}
Bytes SceneMoves::Die(std::int32_t id, std::int32_t killer, const std::string& drop) {
    return wire::Encoded(P::CMD_MAP_DIE, Message::DieRecord{id, killer, drop});
}
Bytes SceneMoves::Revive(std::int32_t id) {
    return wire::Encoded(P::CMD_ROLE_REVIVE, Message::CharacterIdRecord{id});
}
Bytes SceneMoves::Mount(std::int32_t id, std::int32_t model) {
    return wire::Encoded(P::CMD_MAP_MOUNT, Message::MountRecord{id, model});
}
// The speed goes out exactly as given, so the caller must already have turned it into hundredths.
Bytes SceneMoves::MoveSpeed(std::int32_t id, std::int32_t hundredths) {
    return wire::Encoded(P::CMD_CREATURE_MOVESPEED, Message::MoveSpeedRecord{id, hundredths});
}
Bytes SceneMoves::BattleStatus(std::int32_t id, std::uint8_t status) {
    return wire::Encoded(P::CMD_CREATURE_BATTLE_STATUS, Message::BattleStatusRecord{id, status});
}
Bytes SceneMoves::Level(std::int32_t id, std::int32_t level) {
    return wire::Encoded(P::CMD_CREATURE_LEVEL, Message::CreatureLevelRecord{id, level});
}
Bytes SceneMoves::PkMode(std::int32_t id, std::uint8_t mode) {
    return wire::Encoded(P::CMD_ROLE_PKMODE, Message::PkModeRecord{id, mode});
}
Bytes SceneMoves::ChangeName(std::int32_t id, const std::string& name) {
    return wire::Encoded(P::CMD_MAP_CHANGENAME, Message::ChangeNameRecord{id, name});
}
Bytes SceneMoves::CampGrade(std::int32_t id, std::uint8_t grade) {
    return wire::Encoded(P::CMD_CAMP_GRADE, Message::CampGradeRecord{id, grade});
}
Bytes SceneMoves::CampBroadcast(std::int32_t id, std::uint8_t camp) {
    return wire::Encoded(P::CMD_CAMP_BROADCAST, Message::CampBroadcastRecord{id, camp});
}
Bytes SceneMoves::CanClick(std::int32_t id, bool selectable) {
    return wire::Encoded(P::CMD_MAP_CANCLICK, Message::CanClickRecord{id, selectable});
}
Bytes SceneMoves::Show(std::int32_t id) {
    return wire::Encoded(P::CMD_MAP_SHOW, Message::CharacterIdRecord{id});
}
// Entries keep the caller's order and duplicates are not merged: {7001, 1}, {8011, 2} becomes two
// records in that order. An empty list still yields a message, with no entries in it.
Bytes SceneMoves::Camps(const std::vector<std::pair<std::int32_t, std::int32_t>>& camps) {
    Message::CampsRecord record;
    for (const auto& [id, camp] : camps) record.camps.push_back({id, camp});
    return wire::Encoded(P::CMD_MAP_CAMP, record);
}
Bytes SceneMoves::Action(const std::vector<std::int32_t>& ids, std::int32_t actionId) {
    return wire::Encoded(P::CMD_MAP_ACTION, Message::ActionRecord{ids, actionId});
}

}  // namespace realm
