/*
 * Builds the payloads of scene messages: movement, jumps, health, death, camps and other changes
 * of a creature or role. Each builder joins its fields in wire order with Concat and wraps them
 * with Payload under its command id. Nothing is stored or sent here, so the caller decides when
 * and to whom a payload goes. The order and width of the fields are the contract with the reader.
 */
#include "realm/SceneMoves.h"

#include <bit>

#include "core/net/ProtocolOut.h"

namespace realm {

namespace {

// The bit pattern is kept, not the numeric value: 1.5f becomes the integer 0x3FC00000, where a
// plain cast would give 1 and lose the fraction.
Bytes Float(float value) { return Int32LE(std::bit_cast<std::int32_t>(value)); }

Bytes At(SceneMoves::Point at) {
    return Concat({SignedVarint(at.x), SignedVarint(at.y), SignedVarint(at.z)});
}

// The shared body of MoveEnd, MovePos, JumpDown and JumpEnd; changing a field here changes all
// four messages.
Bytes Placed(std::int32_t command, std::int32_t id, SceneMoves::Point at, float facing) {
    return Payload(command, Concat({SignedVarint(id), At(at), Float(facing)}));
}

}  // namespace

// Placed does not fit here: a second position, the target, follows the facing.
Bytes SceneMoves::MoveStart(std::int32_t id, Point at, float facing, Point target) {
    return Payload(ProtocolOut::CMD_MAP_MOVE_START1,
                   Concat({SignedVarint(id), At(at), Float(facing), At(target)}));
}
Bytes SceneMoves::MoveEnd(std::int32_t id, Point at, float facing) {
    return Placed(ProtocolOut::CMD_MAP_MOVE_END1, id, at, facing);
}
Bytes SceneMoves::MovePos(std::int32_t id, Point at, float facing) {
    return Placed(ProtocolOut::CMD_MAP_MOVE_POS, id, at, facing);
}
// The jump number comes before the id as one raw byte, so this body cannot be built with Placed
// either.
Bytes SceneMoves::Jump(std::uint8_t jumpNum, std::int32_t id, Point at, float facing) {
    return Payload(ProtocolOut::CMD_MAP_JUMP,
                   Concat({Bytes{jumpNum}, SignedVarint(id), At(at), Float(facing)}));
}
Bytes SceneMoves::JumpDown(std::int32_t id, Point at, float facing) {
    return Placed(ProtocolOut::CMD_MAP_JUMPDOWN, id, at, facing);
}
Bytes SceneMoves::JumpEnd(std::int32_t id, Point at, float facing) {
    return Placed(ProtocolOut::CMD_MAP_JUMPEND, id, at, facing);
}
Bytes SceneMoves::Hp(std::int32_t id, std::int32_t hp, std::int32_t causedBy) {
    return Payload(ProtocolOut::CMD_MAP_HP,
                   Concat({SignedVarint(id), SignedVarint(hp), SignedVarint(causedBy)}));
}
Bytes SceneMoves::Die(std::int32_t id, std::int32_t killer, const std::string& drop) {
    return Payload(ProtocolOut::CMD_MAP_DIE, Concat({SignedVarint(id), SignedVarint(killer), Text(drop)}));
}
Bytes SceneMoves::Revive(std::int32_t id) { return Payload(ProtocolOut::CMD_ROLE_REVIVE, SignedVarint(id)); }
Bytes SceneMoves::Mount(std::int32_t id, std::int32_t model) {
    return Payload(ProtocolOut::CMD_MAP_MOUNT, Concat({SignedVarint(id), SignedVarint(model)}));
}
// The number is written as given, with no scaling, so the caller converts first: 2.5 is passed as
// 250.
Bytes SceneMoves::MoveSpeed(std::int32_t id, std::int32_t hundredths) {
    return Payload(ProtocolOut::CMD_CREATURE_MOVESPEED, Concat({SignedVarint(id), SignedVarint(hundredths)}));
}
// The status is one raw byte, not a varint; PkMode, CampGrade and CampBroadcast use the same shape
// of id and byte.
Bytes SceneMoves::BattleStatus(std::int32_t id, std::uint8_t status) {
    return Payload(ProtocolOut::CMD_CREATURE_BATTLE_STATUS, Concat({SignedVarint(id), Bytes{status}}));
}
Bytes SceneMoves::Level(std::int32_t id, std::int32_t level) {
    return Payload(ProtocolOut::CMD_CREATURE_LEVEL, Concat({SignedVarint(id), SignedVarint(level)}));
}
Bytes SceneMoves::PkMode(std::int32_t id, std::uint8_t mode) {
    return Payload(ProtocolOut::CMD_ROLE_PKMODE, Concat({SignedVarint(id), Bytes{mode}}));
}
Bytes SceneMoves::ChangeName(std::int32_t id, const std::string& name) {
    return Payload(ProtocolOut::CMD_MAP_CHANGENAME, Concat({SignedVarint(id), Text(name)}));
}
Bytes SceneMoves::CampGrade(std::int32_t id, std::uint8_t grade) {
    return Payload(ProtocolOut::CMD_CAMP_GRADE, Concat({SignedVarint(id), Bytes{grade}}));
}
Bytes SceneMoves::CampBroadcast(std::int32_t id, std::uint8_t camp) {
    return Payload(ProtocolOut::CMD_CAMP_BROADCAST, Concat({SignedVarint(id), Bytes{camp}}));
}
Bytes SceneMoves::CanClick(std::int32_t id, bool selectable) {
    return Payload(ProtocolOut::CMD_MAP_CANCLICK,
                   Concat({SignedVarint(id), Bytes{static_cast<std::uint8_t>(selectable ? 1 : 0)}}));
}
Bytes SceneMoves::Show(std::int32_t id) { return Payload(ProtocolOut::CMD_MAP_SHOW, SignedVarint(id)); }
// The count is a 16-bit number, so a list may hold at most 32767 pairs. {{7, 1}, {9, 2}} is
// written as 2, 7, 1, 9, 2, and an empty list as the count 0 alone.
Bytes SceneMoves::Camps(const std::vector<std::pair<std::int32_t, std::int32_t>>& camps) {
    Bytes body = Int16LE(static_cast<std::int16_t>(camps.size()));
    for (const auto& [id, camp] : camps) body = Concat({body, SignedVarint(id), SignedVarint(camp)});
    return Payload(ProtocolOut::CMD_MAP_CAMP, body);
}
// Unlike in Camps, the count is a signed varint. The action id follows the ids, so a reader needs
// the count to find it: ids {4, 6} with action 30 give 2, 4, 6, 30.
Bytes SceneMoves::Action(const std::vector<std::int32_t>& ids, std::int32_t actionId) {
    Bytes body = SignedVarint(static_cast<std::int32_t>(ids.size()));
    for (const std::int32_t id : ids) body = Concat({body, SignedVarint(id)});
    return Payload(ProtocolOut::CMD_MAP_ACTION, Concat({body, SignedVarint(actionId)}));
}

}  // namespace realm
