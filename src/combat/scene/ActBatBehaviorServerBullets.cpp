// The server bullets of the combat scene component: what the scene messages of ids that no
// character has do, and the hand-over of those messages and of the frame from the world.

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "base/log/DebugUtil.h"
#include "combat/config/AttackData.h"
#include "combat/control/RemoteCtrl.h"
#include "combat/effect/EffectHelper.h"
#include "combat/entity/ActBatSysUtils.h"
#include "combat/entity/BatController.h"
#include "combat/entity/CharacterWrap.h"
#include "combat/scene/ActBatBehavior.h"
#include "combat/scene/ServerBulletGround.h"
#include "combat/skill/SkillHelper.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "world/SceneMoveSeams.h"
#include "world/SceneSeams.h"
#include "world/SpawnSeams.h"
#include "world/characters/Character.h"
#include "world/characters/CharacterVo.h"
#include "world/movement/MovableComp.h"

namespace {

constexpr float kServerBulletOwnerTime = 10;
constexpr int kServerBulletPoolCapacity = 3;
// A flight shows for at least this long; the server ends it sooner or later.
constexpr float kFlightLife = 30;
constexpr float kCasterTurnTime = 0.1f;

// Scene messages carry whole centimetres: (250, 0, -1200) becomes (2.5, 0, -12) in metres. The
// integers turn into floats before the scaling, so no fraction is cut off.
glm::vec3 Metres(const glm::ivec3& centimetres) { return glm::vec3(centimetres) * 0.01f; }

// The carried caster of a bullet: bound, present and alive, with a battle controller.
IEntityChar* CarriedCaster(const ServerBullet& bullet) {
    // The caster is looked up again at each call, since it may have left the scene between two
    // messages. After the release in ServerBulletOnmoveEnd senderId is -1, so the answer is null
    // from then on.
    if (!bullet.data || !bullet.data->driveCaster || bullet.senderId == -1) return nullptr;
    IEntityChar* caster = ActBatSysUtils::GetEntityById(bullet.senderId, false);
    if (!caster || caster->IsDirty(true) || !caster->BatCtrl()) return nullptr;
    return caster;
}

// Null unless the entity is a CharacterWrap with an actor, so the result must be tested before a
// move order is given.
MovableComp* StraightMover(IEntityChar& entity) {
    auto* wrap = dynamic_cast<CharacterWrap*>(&entity);
    Character* actor = wrap ? wrap->actor() : nullptr;
    return actor ? actor->movableComp.Get() : nullptr;
}

// The tweens a remote control runs on its character; a carried caster's belong to the bullet now.
void KillCasterTweens(IEntityChar& caster) {
    if (RemoteCtrl* remote = caster.BatCtrl() ? caster.BatCtrl()->remoteCtrl() : nullptr)
        remote->KillTweens();
}

// A null effect, or one without its scene object, is skipped. A pointer to an effect that the pool
// has destroyed is not detected here: HoldsEffect must have been asked before.
void PlaceEffect(EffectCache* effect, const glm::vec3& at) {
    if (effect && effect->go) effect->go->GetTransform().SetPosition(at);
}

void TurnEffect(EffectCache* effect, const glm::vec3& euler) {
    if (effect && effect->go) effect->go->GetTransform().SetEulerAngles(euler);
}

ActBatBehavior* Behaviour() { return ActBatBehavior::Instance(); }

}  // namespace

// Callers log and return before they have changed any state, so a dropped message leaves the
// bullet exactly as it was.
void ActBatBehavior::LogDropped(const char* operation, std::int32_t id) {
    DebugUtil::log(std::string("ActBatBehavior.") + operation +
                       ": a number that is not finite, dropped: " + std::to_string(id),
                   DebugUtil::WARNING);
}

void ActBatBehavior::CreateServerBullet(const CharacterVo& record, std::int32_t skillId,
                                        std::int32_t casterId, std::int32_t ballisticIndex,
                                        std::int32_t rawSpeed, bool rotate, float startAngle,
                                        float angleSpeed, float radius) {
    // Tested before anything else: a NaN let into curPos or curDir would reach the transforms, and
    // the per-frame additions would never get rid of it.
    if (!std::isfinite(startAngle) || !std::isfinite(angleSpeed) || !std::isfinite(radius) ||
        !std::isfinite(record.direct()) || !std::isfinite(record.pos.x) || !std::isfinite(record.pos.y) ||
        !std::isfinite(record.pos.z)) {
        LogDropped("CreateServerBullet", record.id);
        return;
    }
    // An unknown skill or an index outside its ballistic list makes no bullet. As this comes
    // before the replacement below, a live bullet with the same id then stays in place.
    const AttackData* attack = SkillHelper::GetAttackData(skillId);
    if (!attack || ballisticIndex < 0 || static_cast<std::size_t>(ballisticIndex) >= attack->ballistic.size())
        return;

    auto made = std::make_unique<ServerBullet>();
    ServerBullet& bullet = *made;
    bullet.bulletKey = BulletKey{skillId, ballisticIndex};
    // The raw speed counts hundredths of a metre a second: 850 becomes 8.5.
    // ServerBulletChangeSpeed, in contrast, stores its argument unscaled.
    bullet.moveSpeed = static_cast<float>(rawSpeed) * 0.01f;
    bullet.curPos = record.pos;
    bullet.curDir = glm::vec3(0, record.direct(), 0);
    bullet.senderId = casterId;
    bullet.uid = record.id;
    // The caster is optional: with -1, or with an id that is not in the scene, the bullet is still
    // made and simply keeps the height of its record.
    IEntityChar* caster = casterId == -1 ? nullptr : ActBatSysUtils::GetEntityById(casterId, false);
    if (caster && !caster->IsDirty(false)) {
        // Only the height comes from the caster's transform; x and z stay those of the record. A
        // dead caster still lends its height here, while the carrying further down asks for a
        // living one.
        if (host::Transform* at = caster->Trans()) bullet.curPos.y = at->Position().y;
    }

    // A second spawn of a live id replaces the bullet; its effect goes back to the pool.
    if (auto old = serverBullets.find(record.id); old != serverBullets.end()) {
        // The bullet holds a bare pointer and gives nothing back when it is destroyed, so the
        // effect has to be recycled before the entry is erased. HoldsEffect keeps out an effect
        // that the pool has already taken back.
        if (HoldsEffect(old->second->effect)) EffectHelper::Recycle(old->second->effect);
        serverBullets.erase(old);
    }
    // The reference taken above points to the bullet on the heap, not to the unique_ptr, and so
    // survives the move. The old entry must be gone by now, because emplace would not store a
    // second bullet under an existing key.
    serverBullets.emplace(record.id, std::move(made));
    // Borrowed from the attack's own list: the bullet relies on that configuration entry staying
    // where it is for as long as the bullet lives.
    bullet.data = &attack->ballistic[static_cast<std::size_t>(ballisticIndex)];

    // The component is the owner, and its path map is handed out empty, so each request gets an
    // effect of its own. Opening it is left to StartCircling and ServerBulletStartMove. The result
    // may be null; the bullet then lives on without a picture.
    bullet.effect = EffectHelper::GetEffectItem(bullet.data->templateName, this, kServerBulletOwnerTime,
                                                false, kServerBulletPoolCapacity, false,
                                                bullet.data->endTemplate, skillId, 0, record.roleId);
    if (bullet.effect && bullet.effect->go) {
        host::Transform& at = bullet.effect->go->GetTransform();
        at.SetPosition(bullet.curPos);
        at.SetEulerAngles(bullet.curDir);
    }

    // A ballistic that carries its caster puts it at the bullet's start at once. The hero
    // (IdentityType::self) is left out of this placement, though ServerBulletStartMove does carry
    // it.
    if (bullet.data->driveCaster && caster && caster->type() != IdentityType::self &&
        !caster->IsDirty(true) && caster->BatCtrl()) {
        caster->SrvPos(bullet.curPos);
        // A yaw of exactly 0 is taken as no heading given: for a caster that faces 135 degrees,
        // both the bullet and the caster's server direction then get 135.
        if (bullet.curDir.y == 0) {
            if (host::Transform* at = caster->Trans()) bullet.curDir.y = at->LocalEulerAngles().y;
        }
        caster->SrvDir(bullet.curDir.y);
        // Stopped before the caster is turned and moved, so that no running tween of the remote
        // control pulls it away from the new place.
        KillCasterTweens(*caster);
        if (host::Transform* at = caster->Trans()) at->SetEulerAngles(bullet.curDir);
        caster->BatCtrl()->MoveToPoint(caster->SrvPos(), true);
    }
    // Comes last because StartCircling needs the effect to be there and overwrites curDir, which
    // the caster's placement above still reads.
    if (rotate) StartCircling(bullet, startAngle, radius, angleSpeed);
}

void ActBatBehavior::BroadCastOnRotate(std::int32_t bulletId, float startAngle, float radius,
                                       float angleSpeed) {
    if (!std::isfinite(startAngle) || !std::isfinite(radius) || !std::isfinite(angleSpeed)) {
        LogDropped("BroadCastOnRotate", bulletId);
        return;
    }
    // A message for an id without a live bullet is ignored without a log entry.
    auto found = serverBullets.find(bulletId);
    if (found == serverBullets.end()) return;
    StartCircling(*found->second, startAngle, radius, angleSpeed);
}

// Serves both a creation with the rotate flag and a later broadcast. It only sets up state:
// letBulletAround works out the position each frame and uses curDir.y as the angle on the circle,
// which is why the start angle is stored there.
void ActBatBehavior::StartCircling(ServerBullet& bullet, float startAngle, float radius, float angleSpeed) {
    // An effect that the pool took back is forgotten and the circle does not start. The bullet
    // itself stays in the map, so later messages for its id still find it.
    if (!HoldsEffect(bullet.effect)) {
        bullet.effect = nullptr;
        return;
    }
    // Opened without a time limit, since a circle ends by a message and not after a known time.
    bullet.effect->Open(EffectCache::kUnlimited, 1);
    bullet.curDir = glm::vec3(0, startAngle, 0);
    TurnEffect(bullet.effect, bullet.curDir);
    bullet.stop = false;
    // Reset first, because it stays -1 when there is no sender or the sender is not in the scene.
    // letBulletAround then has no centre and leaves the bullet where it is.
    bullet.c = -1;
    if (bullet.senderId != -1) {
        if (IEntityChar* centre = ActBatSysUtils::GetEntityById(bullet.senderId, false)) {
            bullet.c = bullet.senderId;
            bullet.centreSrvPos = centre->SrvPos();
        }
    }
    // Cleared for each new circle: as long as the centre's transform has not been seen,
    // letBulletAround may fall back on the server position stored above.
    bullet.showSuccess = false;
    bullet.angleSpeed = angleSpeed;
    bullet.radius = radius;
    bullet.startletBulletAround = true;
}

// The answer tells whether a bullet has this id, not whether it moved: a message dropped for its
// angle still answers true. The heading is worked out from the way to the target; direct is only
// checked.
bool ActBatBehavior::ServerBulletStartMove(std::int32_t bulletId, std::int32_t x, std::int32_t y,
                                           std::int32_t z, float direct, std::int32_t targetX,
                                           std::int32_t targetY, std::int32_t targetZ) {
    auto found = serverBullets.find(bulletId);
    if (found == serverBullets.end()) return false;
    if (!std::isfinite(direct)) {
        LogDropped("ServerBulletStartMove", bulletId);
        return true;
    }
    ServerBullet& bullet = *found->second;
    if (!HoldsEffect(bullet.effect)) bullet.effect = nullptr;
    const glm::vec3 source = Metres(glm::ivec3(x, y, z));
    glm::vec3 target = Metres(glm::ivec3(targetX, targetY, targetZ));
    // Snapped before the heading and the velocity are worked out, so that both aim at the
    // corrected target.
    if (bullet.data && bullet.data->closeFloor) {
        target = ServerBulletGround::SnapTarget(source, target, bullet.data->driveCaster);
    }

    // Heading and flight start from curPos, where the bullet is shown now. The source from the
    // message serves only the floor test above.
    bullet.curDir = ServerBulletGround::LookEuler(target - bullet.curPos);
    if (bullet.effect) {
        bullet.effect->Open(kFlightLife, 1);
        if (bullet.effect->go && target != bullet.curPos) bullet.effect->go->GetTransform().LookAt(target);
    }
    const glm::vec3 way = target - bullet.curPos;
    const float length = glm::length(way);
    // A way of (3, 0, 4) is 5 m long; at 10 m/s the velocity is (6, 0, 8). A target equal to the
    // present position gives zero velocity instead of a division by zero.
    const glm::vec3 velocity = length > 0 ? way / length * bullet.moveSpeed : glm::vec3(0, 0, 0);
    bullet.stop = false;
    if (bullet.effect) bullet.effect->flyVec = velocity;
    bullet.startletBulletFlyPos = velocity;
    bullet.startletBulletFly = true;

    if (IEntityChar* caster = CarriedCaster(bullet)) {
        // Read before the setter below overwrites it. While senderSpeedSaved is set, the move end
        // or the removal of the bullet has to give this value back.
        bullet.senderOrigMoveSpeed = caster->moveSpeed();
        bullet.senderSpeedSaved = true;
        caster->moveSpeed(bullet.moveSpeed);
        const float endYaw = bullet.curDir.y;
        // A yaw of exactly 0 is the server's "keep the heading": no end turn, no facing forward.
        const bool keepHeading = endYaw == 0;
        if (keepHeading) bullet.curDir.y = -1;
        if (MovableComp* mover = StraightMover(*caster)) {
            mover->moveTo(target, caster->moveSpeed(), keepHeading ? -1 : endYaw, nullptr, !keepHeading,
                          kCasterTurnTime);
        }
    }
    return true;
}

bool ActBatBehavior::ServerBulletOnmoveEnd(std::int32_t bulletId, std::int32_t x, std::int32_t y,
                                           std::int32_t z, float direct) {
    auto found = serverBullets.find(bulletId);
    if (found == serverBullets.end()) return false;
    if (!std::isfinite(direct)) {
        LogDropped("ServerBulletOnmoveEnd", bulletId);
        return true;
    }
    ServerBullet& bullet = *found->second;
    // The server's end point replaces whatever the frames have added up, since the flight between
    // two messages is only an estimate.
    bullet.curPos = Metres(glm::ivec3(x, y, z));
    bullet.curDir.y = direct;
    // Holds up both letBulletFly and letBulletAround. The bullet stays in the map, and a new move
    // start or circle clears the flag again.
    bullet.stop = true;
    if (!HoldsEffect(bullet.effect)) bullet.effect = nullptr;
    const bool held = bullet.effect != nullptr;
    if (bullet.startletBulletFly) {
        bullet.startletBulletFly = false;
        if (held) bullet.effect->Close();
    }
    if (bullet.startletBulletAround) {
        bullet.startletBulletAround = false;
        if (held) bullet.effect->Close();
    }
    if (held) TurnEffect(bullet.effect, bullet.curDir);

    if (IEntityChar* caster = CarriedCaster(bullet)) {
        // The effect goes to the end point as the server sent it, before SnapEnd may move curPos
        // to the floor for the caster.
        if (held) PlaceEffect(bullet.effect, bullet.curPos);
        // The flag is cleared together with the hand-over, so the saved speed is given back once.
        if (bullet.senderSpeedSaved) {
            caster->moveSpeed(bullet.senderOrigMoveSpeed);
            bullet.senderSpeedSaved = false;
        }
        // Whether the floor can be reached is judged from the server position the caster had until
        // now, so this has to run before that position is overwritten on the next line.
        bullet.curPos = ServerBulletGround::SnapEnd(caster->SrvPos(), bullet.curPos);
        caster->SrvPos(bullet.curPos);
        caster->SrvDir(direct);
    }
    // The first move end releases the caster: later speeds and the removal leave it alone.
    if (bullet.data && bullet.data->driveCaster) bullet.senderId = -1;
    return true;
}

bool ActBatBehavior::ServerBulletChangeSpeed(std::int32_t bulletId, float speed) {
    auto found = serverBullets.find(bulletId);
    if (found == serverBullets.end()) return false;
    if (!std::isfinite(speed)) {
        LogDropped("ServerBulletChangeSpeed", bulletId);
        return true;
    }
    ServerBullet& bullet = *found->second;
    bullet.moveSpeed = speed;
    // The hero keeps the speed that ServerBulletStartMove gave it; other carried casters follow
    // each change.
    if (IEntityChar* caster = CarriedCaster(bullet); caster && caster->type() != IdentityType::self) {
        caster->moveSpeed(speed);
    }
    return true;
}

void ActBatBehavior::RemoveServerBullet(std::int32_t bulletId) {
    auto found = serverBullets.find(bulletId);
    if (found == serverBullets.end()) return;
    // Taken out of the map first, so the id is free at once; the local pointer keeps the bullet
    // alive for the steps below and destroys it on return.
    std::unique_ptr<ServerBullet> bullet = std::move(found->second);
    serverBullets.erase(found);
    if (!bullet->effect) return;
    bullet->stop = true;
    bullet->startletBulletFly = false;
    bullet->startletBulletAround = false;
    // Matters for a bullet removed in mid-flight, whose caster would otherwise keep the bullet's
    // speed. After a move end the caster is already released and nothing is restored here.
    if (IEntityChar* caster = CarriedCaster(*bullet); caster && bullet->senderSpeedSaved) {
        caster->moveSpeed(bullet->senderOrigMoveSpeed);
    }
    if (HoldsEffect(bullet->effect)) EffectHelper::Recycle(bullet->effect);
}

// Each hook looks the component up when it is called, not when it is installed. The hooks can
// therefore be set before the component exists; while there is none, the ones without a result do
// nothing and the others answer false.
void ActBatBehavior::InstallWorldSeams() {
    SpawnSeams& spawn = SpawnSeams::Instance();
    spawn.createServerBullet = [](const CharacterVo& record, const ServerBulletTail& tail,
                                  std::int32_t rawSpeed) {
        if (ActBatBehavior* self = Behaviour()) {
            // The tail's direction is the start angle of the circle, not the heading of the
            // bullet, which comes from the record.
            self->CreateServerBullet(record, tail.skillId, tail.casterId, tail.subId, rawSpeed,
                                     tail.rotateFlag != 0, tail.direction,
                                     static_cast<float>(tail.rotateSpeed), tail.radius);
        }
    };
    spawn.removeServerBullet = [](std::int32_t id) {
        if (ActBatBehavior* self = Behaviour()) self->RemoveServerBullet(id);
    };
    SceneMoveSeams& moves = SceneMoveSeams::Instance();
    moves.serverBulletStartMove = [](std::int32_t id, std::int32_t x, std::int32_t y, std::int32_t z,
                                     float direct, std::int32_t tx, std::int32_t ty, std::int32_t tz) {
        // Without a component the answer is the same false as for an id that no bullet has.
        ActBatBehavior* self = Behaviour();
        return self && self->ServerBulletStartMove(id, x, y, z, direct, tx, ty, tz);
    };
    moves.serverBulletOnmoveEnd = [](std::int32_t id, std::int32_t x, std::int32_t y, std::int32_t z,
                                     float direct) {
        ActBatBehavior* self = Behaviour();
        return self && self->ServerBulletOnmoveEnd(id, x, y, z, direct);
    };
    moves.serverBulletChangeSpeed = [](std::int32_t id, float speed) {
        ActBatBehavior* self = Behaviour();
        return self && self->ServerBulletChangeSpeed(id, speed);
    };
    SceneSeams& scene = SceneSeams::Instance();
    scene.updateServerBullets = [] {
        if (ActBatBehavior* self = Behaviour()) self->updateServerBullets();
    };
    scene.hideAllEffects = [] {
        if (ActBatBehavior* self = Behaviour()) self->HideAllEffects();
    };
}
