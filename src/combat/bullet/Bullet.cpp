/*
 * Flies one bullet of an attack on the client, from its ballistic configuration to its return to
 * the pool. Init converts the configuration and builds the sub-bullets of a fan, Start places the
 * bullet by its caster and chooses the movement, and Update then moves it, runs local hit checks
 * in debug mode and tests for its end. Whatever ends a flight goes through DestroySelf, which
 * resets the running state so that the bullet can be started again. The caster can vanish during
 * the flight, so code asks Caster() again instead of keeping the pointer across frames.
 */
#include "combat/bullet/Bullet.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "combat/GeometryCheckHelper.h"
#include "combat/bullet/BulletHelper.h"
#include "combat/config/AttackData.h"
#include "combat/config/BallisticData.h"
#include "combat/control/LocalCtrl.h"
#include "combat/control/RemoteCtrl.h"
#include "combat/effect/EffectCache.h"
#include "combat/effect/EffectHelper.h"
#include "combat/entity/ActBatSysUtils.h"
#include "combat/entity/BatController.h"
#include "combat/skill/SkillHelper.h"
#include "host/nav/NavMesh.h"
#include "host/scene/Engine.h"
#include "host/scene/Heading.h"
#include "host/scene/Renderer.h"
#include "host/scene/Transform.h"

namespace {

// Configured times are scaled by a thousandth and lengths by a hundredth: a life of 1500 becomes
// 1.5 seconds and a speed of 800 becomes 8 units per second.
constexpr float kMillis = 0.001f;
constexpr float kCentimetres = 0.01f;
constexpr float kDegToRad = 0.017453292f;
// The effect pool's terms for a bullet's flight effect.
constexpr float kEffectOwnedTime = 300;
constexpr std::int32_t kEffectCachedCount = 3;
// A flight looks this far ahead for the end of the walkable ground, and stops when that end is
// nearer than the stop distance.
constexpr float kWallProbe = 20;
constexpr float kWallStop = 1.5f;
// A homing bullet this near its target has arrived.
constexpr float kReachDistance = 0.5f;
// Local hit checks: the reach of the candidate search and the default interval.
constexpr float kSearchReach = 20;
constexpr float kDefaultCheckInterval = 0.1f;
constexpr float kPointHitDistance = 0.3f;
constexpr float kNearZero = 1e-6f;

// Also the mark for "not set": a zero _firstDir has yet to be chosen, a zero _destinationPos gives
// no aim, and a zero _forceStopPos means that no wall was found.
const glm::vec3 kZero(0, 0, 0);

// Euler angles of the rotation that looks along the direction with the world up axis; none for a
// zero direction.
std::optional<glm::vec3> Facing(const glm::vec3& direction) {
    const float length = glm::length(direction);
    // The negated comparison also catches a NaN length, which a plain `length <= kNearZero` would
    // let through.
    if (!(length > kNearZero) || !std::isfinite(length)) return std::nullopt;
    const float ground = std::hypot(direction.x, direction.z);
    // Straight up or down there is no ground direction to take a yaw from, so it is 0. Pitch is
    // negative for upward directions: (0, 1, 1) gives -45 degrees.
    const float yaw = ground > kNearZero ? host::DirectionToHeading(direction) : 0.0f;
    const float pitch = -std::atan2(direction.y, ground) / kDegToRad;
    return host::RotationToEuler(host::EulerToRotation(glm::vec3(pitch, yaw, 0)));
}

// The direction turned by the degrees about the vertical, clockwise seen from above.
glm::vec3 TurnAboutUp(const glm::vec3& direction, float degrees) {
    return host::HeadingToRotation(degrees) * direction;
}

// Where the walkable ground ends on the way from `from` to `to`, none when it does not (or there
// is no navigation mesh).
std::optional<glm::vec3> WallAhead(const glm::vec3& from, const glm::vec3& to) {
    const host::NavMesh* mesh = host::NavMesh::Active();
    if (!mesh) return std::nullopt;
    host::NavMeshHit hit;
    if (!mesh->Raycast(from, to, hit)) return std::nullopt;
    return hit.position;
}

bool IsHero(IEntityChar& entity) { return entity.type() == IdentityType::self; }

bool IsMovingForward(BallisticMoveMode mode) {
    return mode == BallisticMoveMode::forward || mode == BallisticMoveMode::forwardLock;
}

}  // namespace

Bullet::Bullet() = default;

Bullet::~Bullet() {
    // The effect pool was given this bullet as the owner of its effects, so it must let go of them
    // before the object disappears.
    if (!effectGoCaches.empty()) EffectHelper::ReleaseOwner(*this);
}

// Returns false and changes nothing when the attack is null or the index is outside its ballistic
// list. The mode chosen here is provisional, as Start picks it again once caster and target are
// known.
bool Bullet::Init(const AttackData* attack, std::int32_t bulletIndex, bool initSub, bool isBaseAttack) {
    if (!attack || bulletIndex < 0 || static_cast<std::size_t>(bulletIndex) >= attack->ballistic.size())
        return false;
    const BallisticData& ballistic = attack->ballistic[static_cast<std::size_t>(bulletIndex)];
    key = BulletKey{attack->skillId, bulletIndex};
    _curBulletIndex = bulletIndex;
    // Points into the attack's own list without owning it, so the attack data has to outlive the
    // bullet and the list must not be resized meanwhile.
    _ballisticData = &ballistic;
    data = attack;
    _isBaseAttack = isBaseAttack;

    _life = static_cast<float>(ballistic.life) * kMillis;
    _keepFullLife = ballistic.keepFullLife;
    _moveSpeed = static_cast<float>(ballistic.moveSpeed) * kCentimetres;
    _initPosOffset = ballistic.initPosOffset;
    // A box starts half its length ahead of the caster.
    if (ballistic.collisionType == CollidType::Cube)
        _initPosOffset += glm::vec3(0, 0, ballistic.collisionBound.z * 0.5f * kCentimetres);
    _initAngle = ballistic.firstAngle;
    // The distance covered in a full life at the configured speed, such as 8 * 1.5 = 12. Homing
    // flight derives its speed from it, and modifiers do not change it.
    _defaultMoveLength = _moveSpeed * _life;

    if (ballistic.moveSpeed < 0)
        _updatePosMode = BallisticMoveMode::followCaster;
    else if (ballistic.moveSpeed == 0)
        _updatePosMode = BallisticMoveMode::none;
    else if (!ballistic.movePath.empty())
        _updatePosMode = ballistic.lockTarget ? BallisticMoveMode::pathLock : BallisticMoveMode::path;
    else
        _updatePosMode = ballistic.lockTarget ? BallisticMoveMode::forwardLock : BallisticMoveMode::forward;

    const glm::vec3& bound = ballistic.collisionBound;
    switch (ballistic.collisionType) {
        case CollidType::Cube:
            _cubeCheckSize = bound * kCentimetres;
            break;
        case CollidType::Cylinder:
            _cylinderCheckSize = glm::vec2(bound.x * kCentimetres, bound.y * kCentimetres);
            break;
        case CollidType::Fan:
            // The fan's third value is handed to the collision check as configured, while the
            // first two are lengths and are scaled.
            _fanCheckSize = glm::vec3(bound.x * kCentimetres, bound.y * kCentimetres, bound.z);
            break;
        case CollidType::Ring:
            _ringCheckSize = bound * kCentimetres;
            break;
        default:
            break;
    }

    // One entry for each modifier, then the end of life: modifiers at 300 and 800 with a life of
    // 2000 give 0.3, 0.8 and 2.0. updatePos walks through this list in order, so the modifiers
    // need to be sorted by trigger time.
    keyTimes.clear();
    for (const BallisticModifier& modifier : ballistic.modifiers)
        keyTimes.push_back(static_cast<float>(modifier.triggerTime) * kMillis);
    keyTimes.push_back(_life);

    subBullets.clear();
    const std::int32_t count = ballistic.subBallisticCount;
    // A count of at least 2 keeps `count - 1` from being zero in the division below.
    if (initSub && count >= 2) {
        // The fan opens from the first angle toward increasing yaw; a full circle does not put two
        // copies on the same heading.
        const std::int32_t total = ballistic.subBallisticTotalAngle;
        // Four copies over 90 degrees stand 30 apart, at 0, 30, 60 and 90 from the first angle;
        // over 360 they stand 90 apart, with the last at 270. The division is in whole degrees, so
        // four copies over 100 end at 99.
        const std::int32_t step = total < 360 ? total / (count - 1) : total / count;
        for (std::int32_t i = 0; i < count; ++i) {
            auto sub = std::make_unique<Bullet>();
            // Passing false for initSub stops the recursion: a copy has no copies of its own.
            sub->Init(attack, bulletIndex, false, false);
            sub->_isSubBullet = true;
            // Replaces the offset that Init worked out, including the half length of a box, so the
            // copies start from the caster's own origin.
            sub->_initPosOffset = kZero;
            sub->_initAngle =
                static_cast<float>(ballistic.firstAngle) + static_cast<float>(i) * static_cast<float>(step);
            subBullets.push_back(std::move(sub));
        }
    }
    return true;
}

// When the caster is also a host::Object, _casterLife tells whether it still exists, and it is
// asked before the raw pointer is handed out. A caster of another kind has no such handle, so its
// pointer is returned as stored.
IEntityChar* Bullet::Caster() const {
    if (!_caster) return nullptr;
    if (_casterIsObject && !_casterLife.Get()) return nullptr;
    return _caster;
}

glm::vec3 Bullet::CasterPoint(const IEntityChar& caster) const {
    const host::Transform* transform = caster.Trans();
    // The offset is in the caster's local space, so its z part points ahead of the caster
    // whichever way it faces. Without a transform the bullet keeps its current position.
    return transform ? transform->TransformPoint(_initPosOffset) : _curPos;
}

// May already end the bullet: without a caster transform, or when the client does not fly this
// kind, DestroySelf runs before Start returns and `enabled` is false.
void Bullet::Start(float startTime, IEntityChar* caster, const glm::vec3& pos, std::int32_t target,
                   BattleSyncMode overrideSyncmode) {
    if (!_ballisticData) return;
    if (ActBatSysUtils::debugMode)
        _syncMode = BattleSyncMode::localDrive;
    else
        _syncMode = overrideSyncmode == BattleSyncMode::max ? BattleSyncMode::serverDrive : overrideSyncmode;

    if (IsFan()) {
        // Each copy has its own delay, flight and effect, and the parent only waits for them. A
        // zero position and target -1 give a copy no aim, so it flies along the caster's facing
        // turned by its own angle.
        for (auto& sub : subBullets) sub->Start(startTime, caster, kZero, -1, _syncMode);
        enabled = true;
        return;
    }

    _caster = caster;
    auto* object = dynamic_cast<host::Object*>(caster);
    _casterIsObject = object != nullptr;
    _casterLife = object;
    _destinationPos = pos;
    _destinationTarget = target;
    // Time that has already passed is taken off the delay: 500 ms with a startTime of 0.2 leaves
    // 0.3 seconds, and with 0.8 it leaves none.
    _delayTime = std::max(static_cast<float>(_ballisticData->delay) * kMillis - startTime, 0.0f);

    // Every kind of bullet starts at or follows its caster: without one there is nothing to show.
    const host::Transform* casterTransform = caster ? caster->Trans() : nullptr;
    if (!casterTransform) {
        DestroySelf();
        return;
    }
    if (auto facing = Facing(TurnAboutUp(casterTransform->Forward(), _initAngle))) _curRot = *facing;

    const BallisticData& ballistic = *_ballisticData;
    const bool serverDrives = _syncMode == BattleSyncMode::serverDrive;
    const bool othersCaster = !IsHero(*caster);
    // Set for bullets that this client does not fly: standing ones under serverDrive, straight and
    // path ones under serverDrive or from a caster other than the hero, and homing ones whose
    // target is missing or dirty.
    bool declined = false;
    // Init treats all negative speeds alike, but here they part: -1 stays with the caster, while
    // -2 and below stay at the point where the caster stood at the start.
    if (ballistic.moveSpeed == -1) {
        _curPos = CasterPoint(*caster);
        _updatePosMode = BallisticMoveMode::followCaster;
    } else if (ballistic.moveSpeed <= -2) {
        _curPos = CasterPoint(*caster);
        _destinationPos = _curPos;
        _updatePosMode = BallisticMoveMode::none;
    } else if (ballistic.moveSpeed == 0) {
        _curPos = _destinationPos;
        _updatePosMode = BallisticMoveMode::none;
        declined = serverDrives;
    } else if (!ballistic.movePath.empty()) {
        _curPos = CasterPoint(*caster);
        _updatePosMode = ballistic.lockTarget ? BallisticMoveMode::pathLock : BallisticMoveMode::path;
        declined = othersCaster || serverDrives;
    } else if (ballistic.lockTarget && target == -1) {
        // A homing bullet without a target flies straight ahead, and this case is not declined for
        // other casters or under serverDrive.
        _curPos = CasterPoint(*caster);
        _updatePosMode = BallisticMoveMode::forward;
    } else if (ballistic.lockTarget) {
        _curPos = CasterPoint(*caster);
        _updatePosMode = BallisticMoveMode::forwardLock;
        IEntityChar* aim = ActBatSysUtils::GetEntityById(target, false);
        declined = !aim || aim->IsDirty(true);
    } else {
        _curPos = CasterPoint(*caster);
        _updatePosMode = BallisticMoveMode::forward;
        declined = othersCaster || serverDrives;
    }
    if (declined) {
        DestroySelf();
        return;
    }

    enabled = true;
    if (!ballistic.templateName.empty()) {
        _effectCache = EffectHelper::GetEffectItem(ballistic.templateName, this, kEffectOwnedTime, false,
                                                   kEffectCachedCount, false, ballistic.endTemplate, 0, 0, 0);
        if (_effectCache) _effectCache->Open(_life, 1);
    }
}

void Bullet::Update(float deltaTime) {
    if (!enabled) return;
    // A caster that catches up on its queued commands flies its bullets faster too.
    const float dt = IsFan() ? deltaTime : deltaTime * PlaySpeed();
    if (_delayTime > 0) {
        _delayTime -= dt;
        // The frame that uses up the delay does not move the bullet; flight begins with the next
        // one.
        return;
    }
    if (IsFan()) {
        bool allFinished = true;
        for (auto& sub : subBullets) {
            // The copies get the raw frame time because each applies PlaySpeed itself; passing a
            // scaled one would apply the factor twice.
            sub->Update(deltaTime);
            if (sub->enabled) allFinished = false;
        }
        if (allFinished) _executeComplete = true;
    } else {
        const BallisticData& ballistic = *_ballisticData;
        // Reaching the end stops the movement only. Hit checks and the life time go on, so a
        // bullet can stand where it arrived until checkOutDate ends it.
        if (!_hasReach) {
            updatePos(_updatePosMode, dt);
            IEntityChar* caster = Caster();
            // The bullet carries its caster along: position and yaw are copied, while the caster's
            // pitch and roll stay. The controller flag marks the caster as being moved from
            // outside until ReleaseCasterFollow clears it.
            if (ballistic.driveCaster && caster && !caster->IsDirty(true)) {
                if (host::Transform* transform = caster->Trans()) {
                    transform->SetPosition(_curPos);
                    if (IsHero(*caster)) caster->SyncMove();
                    glm::vec3 angles = transform->EulerAngles();
                    angles.y = _curRot.y;
                    transform->SetEulerAngles(angles);
                }
                if (BatController* controller = caster->BatCtrl()) controller->inFollowOtherMoving = true;
            }
        }
        // Comes after the caster has been put at the final position, so the release does not leave
        // it one step behind.
        if (_hasReach) ReleaseCasterFollow();
        if (ActBatSysUtils::debugMode) processColliderHit(dt);
        if (checkOutDate()) _executeComplete = true;
    }
    // The alive time grows at the end of the frame, so the checks above see the time at its start.
    // After DestroySelf it must stay at 0 for the next flight.
    if (_executeComplete)
        DestroySelf();
    else
        _hasAliveTime += dt;
}

void Bullet::ReleaseCasterFollow() {
    IEntityChar* caster = Caster();
    BatController* controller = caster ? caster->BatCtrl() : nullptr;
    // The flag makes repeated calls harmless: Update calls this each frame after arrival and
    // DestroySelf once more, but MoveStop runs just for the call that finds the flag set.
    if (!controller || !controller->inFollowOtherMoving) return;
    controller->inFollowOtherMoving = false;
    if (IsMovingForward(_updatePosMode)) caster->MoveStop(true);
}

void Bullet::ApplyModifier(std::size_t index) {
    const BallisticModifier& modifier = _ballisticData->modifiers[index];
    _modifierDelay = static_cast<float>(modifier.delay) * kMillis;
    _moveSpeed = static_cast<float>(modifier.moveSpeed) * kCentimetres;
    // SkillSelectAI::max means that no new target is chosen, so the bullet turns by the configured
    // angle. Any other value makes it home in, on the target given to Start unless the value is
    // self.
    if (modifier.changeTarget == SkillSelectAI::max) {
        _firstDir = TurnAboutUp(_firstDir, static_cast<float>(modifier.dir));
        if (auto facing = Facing(_firstDir)) _curRot = *facing;
    } else {
        _updatePosMode = BallisticMoveMode::forwardLock;
        _reachDestroySelf = modifier.reachDestroy;
        // Id 0 resolves to the hero.
        if (modifier.changeTarget == SkillSelectAI::self) _destinationTarget = 0;
    }
}

void Bullet::updatePos(BallisticMoveMode mode, float deltaTime) {
    // A modifier's delay holds the bullet still, and later modifiers wait too, while its alive
    // time keeps running.
    if (_modifierDelay > 0) {
        _modifierDelay -= deltaTime;
        return;
    }
    const BallisticData& ballistic = *_ballisticData;
    // At most one key time is passed per frame. The `mode` argument was taken before the modifier
    // ran, so a change to homing shows in the movement from the next frame on.
    if (static_cast<std::size_t>(_curKeyTimesIndex) < keyTimes.size() &&
        _hasAliveTime > keyTimes[static_cast<std::size_t>(_curKeyTimesIndex)]) {
        ++_curKeyTimesIndex;
        if (static_cast<std::size_t>(_curModifierIndex) < ballistic.modifiers.size()) {
            ApplyModifier(static_cast<std::size_t>(_curModifierIndex));
            ++_curModifierIndex;
            if (!ballistic.crossWall) {
                // The modifier may have turned the flight, so the end of the walkable ground is
                // searched again along the current direction.
                if (auto wall = WallAhead(_curPos, _curPos + _firstDir * kWallProbe)) {
                    _forceStopPos = *wall;
                    if (glm::distance(*wall, _curPos) < kWallStop) {
                        _hasReach = true;
                        return;
                    }
                }
            }
        }
    }

    switch (mode) {
        case BallisticMoveMode::none:
            // With an external speed the input direction steers the bullet, timed by the engine's
            // smoothed frame time and not by the caster's play speed. Otherwise it is put at its
            // destination and counts as arrived at once.
            if (ballistic.externalMoveSpeed != 0) {
                const host::Engine* engine = host::Engine::Current();
                const float smooth = engine ? static_cast<float>(engine->Time().smoothDeltaTime) : deltaTime;
                _curPos += ActBatSysUtils::GetExternalInputDir() *
                           (static_cast<float>(ballistic.externalMoveSpeed) * kCentimetres * smooth);
            } else {
                _curPos = _destinationPos;
                _hasReach = true;
            }
            break;
        case BallisticMoveMode::followCaster: {
            IEntityChar* caster = Caster();
            const host::Transform* transform = caster && !caster->IsDirty(true) ? caster->Trans() : nullptr;
            if (!transform) {
                _executeComplete = true;
                break;
            }
            _curPos = CasterPoint(*caster);
            _curRot = transform->LocalEulerAngles();
            break;
        }
        case BallisticMoveMode::forward: {
            // The direction is chosen on the first moving frame and then kept. It runs from the
            // caster to the destination, not from the bullet's offset start point.
            if (_firstDir == kZero) {
                IEntityChar* caster = Caster();
                const host::Transform* transform = caster ? caster->Trans() : nullptr;
                const glm::vec3 from = transform ? transform->Position() : _curPos;
                const glm::vec3 toDestination = _destinationPos - from;
                // A destination on the caster itself gives no direction: fly the start facing.
                if (_destinationPos != kZero && glm::length(toDestination) > kNearZero) {
                    _firstDir = glm::normalize(toDestination);
                    if (auto facing = Facing(_firstDir)) _curRot = *facing;
                } else {
                    _firstDir = host::HeadingToDirection(_curRot.y);
                }
                if (!ballistic.crossWall) {
                    // An empty value means that no search was made yet and kZero that it found
                    // nothing, so the ray is cast once and not on every frame.
                    if (!_forceStopPos)
                        _forceStopPos = WallAhead(_curPos, _curPos + _firstDir * kWallProbe).value_or(kZero);
                    if (*_forceStopPos != kZero && glm::distance(*_forceStopPos, _curPos) < kWallStop) {
                        _hasReach = true;
                        break;
                    }
                }
            }
            const glm::vec3 step = _firstDir * (_moveSpeed * deltaTime);
            // A step that would pass the wall point is not taken at all: the bullet stops short of
            // the wall, by less than one step.
            if (!ballistic.crossWall && _forceStopPos && *_forceStopPos != kZero &&
                glm::distance(*_forceStopPos, _curPos) < glm::length(step)) {
                _hasReach = true;
                break;
            }
            _curPos += step;
            break;
        }
        case BallisticMoveMode::forwardLock: {
            IEntityChar* target = ActBatSysUtils::GetEntityById(_destinationTarget, false);
            const host::Transform* transform = target && !target->IsDirty(true) ? target->Trans() : nullptr;
            if (!transform) {
                _executeComplete = true;
                break;
            }
            const glm::vec3 v = transform->Position() - _curPos;
            const float distance = glm::length(v);
            // Within the default length this keeps the configured speed: at 6 units, life 1.5 and
            // length 12 the meeting is 0.75 seconds away, which is 8 units per second. Farther
            // away the speed rises to arrive within the remaining life: 20 units with 1 second
            // left means 20 per second. A default length of 0 always takes the second branch, so
            // there is no division by zero.
            const float meetIn = distance < _defaultMoveLength ? _life * distance / _defaultMoveLength
                                                               : std::max(_life - _hasAliveTime, 0.0f);
            // No time left: the life is used up and the bullet ends where it is. A frame longer than
            // the time left lands it on the target rather than past it.
            if (meetIn > 0) _curPos += v * std::min(deltaTime / meetIn, 1.0f);
            if (auto facing = Facing(v)) _curRot = *facing;
            if (ballistic.rotateSpeed != 0)
                _curRot.y += static_cast<float>(ballistic.rotateSpeed) * deltaTime;
            // The distance is the one before this frame's step, so a bullet that lands on its
            // target counts as arrived one frame later.
            if (distance <= kReachDistance) _hasReach = true;
            break;
        }
        default:
            // Drive-caster, path and server-driven bullets stay at their start on the client.
            break;
    }
}

// The bullet ends when its caster is gone or dirty, when a homing one arrives and is set to end
// there, when its life is over, or when its hits are used up. keepFullLife lifts the last
// condition only.
bool Bullet::checkOutDate() {
    IEntityChar* caster = Caster();
    if (!caster || caster->IsDirty(true)) return true;
    if (_updatePosMode == BallisticMoveMode::forwardLock && _hasReach && _reachDestroySelf) return true;
    return _hasAliveTime >= _life || (_hasHitTotalCount >= _ballisticData->hitMaxCount && !_keepFullLife);
}

void Bullet::DestroySelf() {
    enabled = false;
    if (IsFan()) {
        for (auto& sub : subBullets)
            if (sub->enabled) sub->DestroySelf();
    }
    // The pool may have taken the effect back already (its owner went out of date): it is still
    // this bullet's only while it is in this bullet's own cache.
    if (_effectCache) {
        const bool bound = std::any_of(effectGoCaches.begin(), effectGoCaches.end(),
                                       [this](const auto& entry) { return &*entry.second == _effectCache; });
        if (bound) EffectHelper::Recycle(_effectCache);
    }
    _lastCheckCount = 0;
    _hasHitTotalCount = 0;
    _hasAliveTime = 0;
    _executeComplete = false;
    _hasReach = false;
    _firstDir = kZero;
    _curKeyTimesIndex = 0;
    _curModifierIndex = 0;
    _modifierDelay = 0;
    _delayTime = 0;
    // Modifiers overwrite the speed during flight, so the configured one is restored for the next
    // start.
    if (_ballisticData) _moveSpeed = static_cast<float>(_ballisticData->moveSpeed) * kCentimetres;
    _reachDestroySelf = true;
    // Has to run before the caster is cleared below, or the caster would keep its
    // inFollowOtherMoving flag after the bullet is gone.
    ReleaseCasterFollow();
    _caster = nullptr;
    _casterLife.Reset();
    _casterIsObject = false;
    _effectCache = nullptr;
    _forceStopPos.reset();
    // Comes last, when the state is already reset. Copies are owned by their parent's subBullets
    // and stay there instead of going to the pool.
    if (!_isSubBullet) BulletHelper::RecycleBullet(this);
}

float Bullet::RemainTime() const { return std::max(_life - _hasAliveTime, 0.0f); }

float Bullet::CheckInterval() {
    // A negative value means that the interval was not worked out yet. The result is above 0
    // whatever is configured, which the loop in processColliderHit needs in order to end.
    if (_checkInterval < 0) {
        const std::int32_t interval = _ballisticData->checkHitInterval;
        _checkInterval = interval < 1 ? kDefaultCheckInterval : static_cast<float>(interval) * kMillis;
    }
    return _checkInterval;
}

void Bullet::processColliderHit(float deltaTime) {
    const BallisticData& ballistic = *_ballisticData;
    // A single-hit homing bullet affects only its final target.
    if (ballistic.hitMaxCount == 1 && ballistic.lockTarget && !_hasReach &&
        _updatePosMode != BallisticMoveMode::followCaster)
        return;
    const float interval = CheckInterval();
    while (_hasHitTotalCount < ballistic.hitMaxCount) {
        // Check number n is due at n * interval, the first one at time 0. With an interval of 0.1,
        // 0.25 seconds alive and a frame of 0.1, check 3 runs (0.3 < 0.35) and check 4 waits. A
        // long frame catches up on several checks at the same position, and only those that hit
        // something count toward hitMaxCount.
        if (!(static_cast<float>(_lastCheckCount) * interval < _hasAliveTime + deltaTime)) break;
        if (checkAllTargets()) ++_hasHitTotalCount;
        ++_lastCheckCount;
    }
}

bool Bullet::checkAllTargets() {
    IEntityChar* caster = Caster();
    if (!caster) return false;
    const BallisticData& ballistic = *_ballisticData;
    // At least one target can be hit per check, even when the configured limit is 0 or negative.
    const std::int32_t limit = std::max(ballistic.attackeeCountLimit, 1);
    std::int32_t hits = 0;
    for (IEntityChar* target : SkillHelper::GetSearchTargetsList(*caster, ballistic.onEffectTargetType,
                                                                 kSearchReach, IdentityType::all)) {
        if (!target || target->IsDirty(true) || !checkHit(*target)) continue;
        // The shared record learns once that a hit without its own action plays the hit action.
        if (ballistic.attackeeHitEffect.poseEffect.id == -1) {
            PoseEffect& pose = const_cast<BallisticData&>(ballistic).attackeeHitEffect.poseEffect;
            pose.id = 0;
            pose.actionId = ActionID::hit;
        }
        SkillHelper::ProcessAttackeeResponse(*caster, *target, *this);
        if (++hits >= limit) break;
        // The response to a hit may take the caster away, and the next round dereferences it, so
        // it is fetched again.
        caster = Caster();
        if (!caster) break;
    }
    return hits > 0;
}

bool Bullet::checkHit(IEntityChar& target) const {
    const host::Transform* transform = target.Trans();
    if (!transform) return false;
    // Only the yaw takes part in the shape tests, turned into radians; the bullet's pitch has no
    // influence.
    const float orientation = _curRot.y * kDegToRad;
    const float targetOrientation = transform->EulerAngles().y * kDegToRad;
    const glm::vec3 targetPos = transform->Position();
    const host::Renderer* renderer = target.Renderer();
    // A target without a renderer is passed on with zero bounds.
    const glm::vec3 targetBounds = renderer ? renderer->GetBounds().size : kZero;
    switch (_ballisticData->collisionType) {
        case CollidType::Point: {
            IEntityChar* caster = Caster();
            const host::Transform* casterTransform = caster ? caster->Trans() : nullptr;
            return casterTransform &&
                   glm::distance(casterTransform->Position(), targetPos) < kPointHitDistance;
        }
        case CollidType::Cube:
            return GeometryCheckHelper::CheckRectangleCollision(_curPos, orientation, _cubeCheckSize,
                                                                targetPos, targetOrientation, targetBounds);
        case CollidType::Cylinder:
            return GeometryCheckHelper::CheckCylinderCollision(_curPos, orientation, _cylinderCheckSize.x,
                                                               _cylinderCheckSize.y, targetPos,
                                                               targetOrientation, targetBounds);
        case CollidType::Fan:
            return GeometryCheckHelper::CheckFanCollision(_curPos, orientation, _fanCheckSize.x,
                                                          _fanCheckSize.y, _fanCheckSize.z, targetPos,
                                                          targetOrientation, targetBounds);
        case CollidType::Ring:
            return GeometryCheckHelper::CheckRingCollision(_curPos, orientation, _ringCheckSize.x,
                                                           _ringCheckSize.y, _ringCheckSize.z, targetPos,
                                                           targetOrientation, targetBounds);
        default:
            // The caster's own collider is the server's to test.
            return false;
    }
}

bool Bullet::GetPos(glm::vec3& pos) const {
    pos = _curPos;
    // The position is written in either case; false says that it is the origin, which is taken as
    // no position.
    return _curPos != kZero;
}

bool Bullet::GetRot(glm::vec3& rot) const {
    rot = _curRot;
    return _curRot != kZero;
}

float Bullet::PlaySpeed() const {
    IEntityChar* caster = Caster();
    const BatController* controller = caster ? caster->BatCtrl() : nullptr;
    // Only a caster driven by a remote controller, without a local one, has its own play speed. At
    // a speed of 2 a frame of 0.02 seconds moves its bullets by 0.04 seconds.
    if (!controller || controller->localCtrl() || !controller->remoteCtrl()) return 1;
    return controller->remoteCtrl()->CurPlaySpeed();
}

// Looks at the caster alone; life time, hits and arrival are left to checkOutDate.
bool Bullet::Outdate() const {
    IEntityChar* caster = Caster();
    return !caster || caster->IsDirty(true);
}

bool Bullet::ByLeader() {
    IEntityChar* caster = Caster();
    return caster && IsHero(*caster);
}

bool Bullet::PlaySound() const {
    IEntityChar* caster = Caster();
    // Silent only for base attacks that are not the hero's. Other bullets sound even when their
    // caster is gone.
    return (caster && IsHero(*caster)) || !_isBaseAttack;
}
