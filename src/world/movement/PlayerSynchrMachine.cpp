/*
 * Turns the owner's state at the moment of a call into requests to the server. The public reports
 * pick a command and go through a few private senders, which read position, facing and jump count
 * afresh and drop everything unless the owner has a player record. The periodic update chooses
 * between the walking and the jumping position report, at most once per interval.
 */
#include "world/movement/PlayerSynchrMachine.h"

#include <cmath>
#include <limits>

#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/net/WireRecord.h"
#include "core/wire/ByteArray.h"
#include "host/scene/Engine.h"
#include "host/scene/Transform.h"
#include "util/math/PhysicsUtil.h"
#include "world/WorldSeams.h"
#include "world/characters/Character.h"
#include "world/characters/Player.h"
#include "world/characters/RoleType.h"
#include "world/messages/SceneMoveRecords.h"
#include "world/scene/WorldLayers.h"

namespace {

// The ground a move must start over: within this far below a point just above the owner.
constexpr float kGroundProbeLift = 0.5f;
constexpr float kGroundProbeLength = 300.0f;

float Now() {
    const host::Engine* engine = host::Engine::Current();
    return engine ? static_cast<float>(engine->Time().time) : 0.0f;
}

void Send(const ByteArray& msg) { NetMgr::Instance().SendRequest(msg); }

Message::ReportedPoint Reported(const glm::vec3& metres) {
    return {PlayerSynchrMachine::ToCentimetres(metres.x), PlayerSynchrMachine::ToCentimetres(metres.y),
            PlayerSynchrMachine::ToCentimetres(metres.z)};
}

}  // namespace

// The limits are tested before the cast, since casting an out-of-range double to an integer is
// undefined, and NaN comes first because it fails both comparisons. 1.239 gives 123, -1.239 gives
// -123, and 30000000 is held at 2147483647.
std::int32_t PlayerSynchrMachine::ToCentimetres(float metres) {
    const double centimetres = std::trunc(static_cast<double>(metres) * 100.0);
    if (std::isnan(centimetres)) return 0;
    if (centimetres >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (centimetres <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(centimetres);
}

// Also the null check for the senders, which use characterVo without testing it again.
bool PlayerSynchrMachine::reports() const {
    return _me.characterVo && _me.characterVo->type == RoleType::PLAYER;
}

void PlayerSynchrMachine::sendPos(int commandId) const {
    if (!reports()) return;
    Send(wire::Outgoing(commandId, Message::PositionReport{Reported(_me.Trans().Position())}));
}

void PlayerSynchrMachine::sendPosDirect(int commandId) const {
    if (!reports()) return;
    Send(wire::Outgoing(
        commandId, Message::PlacementReport{Reported(_me.Trans().Position()), _me.characterVo->direct()}));
}

void PlayerSynchrMachine::sendJump(int commandId) const {
    if (!reports()) return;
    // The mount has no jumps of its own; only the hero's chain counts.
    const auto* player = dynamic_cast<const Player*>(&_me);
    Send(wire::Outgoing(commandId,
                        Message::JumpReport{player ? player->jumpNum : 0, Reported(_me.Trans().Position()),
                                            _me.characterVo->direct()}));
}

void PlayerSynchrMachine::update() {
    const float now = Now();
    if (now - sysMovePosTime < kPosInterval) return;
    // Stamped before anything is sent, so a report held back below still uses up its interval:
    // after one at 10.0 the next try comes at 11.0 or later.
    sysMovePosTime = now;
    if (_me.isHorseClass()) {
        synMovePos();
    } else if (const auto* hero = dynamic_cast<const Player*>(&_me)) {
        // A player that is not running counts as jumping here, even with a jumpNum of 0.
        if (!hero->isMove || hero->jumpNum != 0)
            synJumpPos();
        else
            synMovePos();
    }
}

void PlayerSynchrMachine::synMovePos() {
    // The joystick handler reports its own moves while it steers.
    const WorldSeams& sources = WorldSeams::Instance();
    // Holds back walking positions; jump positions do not pass through here and still go out while
    // steering.
    if (sources.isJoyStick()) return;
    sendPos(ProtocolIn::CMD_MAP_MOVE_POS);
}

void PlayerSynchrMachine::synMove() {
    if (!reports()) return;
    const glm::vec3 target = _me.targetPoint;
    // A zero target stands for no target, so there is no move to announce.
    if (target == glm::vec3(0, 0, 0)) return;
    // Over no ground the server would place the hero in the void: the move is only shown here.
    const glm::vec3 at = _me.Trans().Position();
    // The probe starts 0.5 above the owner, so that ground level with the feet is still below its
    // start; it reaches 299.5 below them.
    if (!PhysicsUtil::rastToGround(at + glm::vec3(0, kGroundProbeLift, 0), kGroundProbeLength,
                                   WorldLayers::NAV))
        return;
    Send(wire::Outgoing(ProtocolIn::CMD_MAP_MOVE_START1,
                        Message::MoveStartReport{Reported(at), _me.characterVo->direct(), Reported(target)}));
}

void PlayerSynchrMachine::synMoveEnd() { sendPosDirect(ProtocolIn::CMD_MAP_MOVE_END1); }
void PlayerSynchrMachine::synJump() { sendJump(ProtocolIn::CMD_MAP_JUMP); }
// Shares its command with synJump: a change of direction is sent as a fresh jump report with the
// current count, position and facing.
void PlayerSynchrMachine::synJumpDirection() { sendJump(ProtocolIn::CMD_MAP_JUMP); }
void PlayerSynchrMachine::synJumpDown() { sendPosDirect(ProtocolIn::CMD_MAP_JUMPDOWN); }
void PlayerSynchrMachine::synJumpEnd() { sendPosDirect(ProtocolIn::CMD_MAP_JUMPEND); }
void PlayerSynchrMachine::synJumpPos() { sendPos(ProtocolIn::CMD_MAP_JUMPPOS); }
