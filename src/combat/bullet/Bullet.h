#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "combat/config/CombatEnums.h"
#include "combat/entity/IEntityChar.h"
#include "host/scene/Object.h"

struct AttackData;
struct BallisticData;
class EffectCache;

// The pool key of a client bullet: one ballistic of one attack.
struct BulletKey {
    std::int32_t skillId = 0;
    std::int32_t ballisticIndex = 0;

    auto operator<=>(const BulletKey&) const = default;
};

// What one ballistic of a fired skill puts into the scene: its flight effect, moved by the
// ballistic's move mode, possibly dragging its caster, ended by life, by arrival or when the caster
// is gone. The server decides hits; only under the local-simulation switch does a bullet test its
// own hit shape. Pooled per key by BulletHelper and reused for that key only.
class Bullet : public IOwnedEffect {
public:
    Bullet();
    ~Bullet() override;
    Bullet(const Bullet&) = delete;
    Bullet& operator=(const Bullet&) = delete;

    // Binds the bullet to ballistic `bulletIndex` of the attack; with initSub a ballistic of two or
    // more sub-ballistics becomes a fan of sub-bullets. False (and nothing bound) when the attack
    // has no such ballistic.
    bool Init(const AttackData* data, std::int32_t bulletIndex, bool initSub, bool isBaseAttack);
    // Fires it; a kind of bullet the client does not show ends at once. A sync mode of max means
    // the server drives it.
    void Start(float startTime, IEntityChar* caster, const glm::vec3& pos, std::int32_t target,
               BattleSyncMode overrideSyncmode);
    void Update(float deltaTime);
    void DestroySelf();
    // Life still to run, never below 0.
    float RemainTime() const;

    // IOwnedEffect: a bullet places its effect by its own position and facing.
    EffectCaches& CacheDic() override { return effectGoCaches; }
    void CacheDic(EffectCaches caches) override { effectGoCaches = std::move(caches); }
    host::Transform* Transform() const override { return nullptr; }
    bool IsFollowPos() const override { return false; }
    bool IsFollowRot() const override { return false; }
    bool GetPos(glm::vec3& pos) const override;
    bool GetRot(glm::vec3& rot) const override;
    // The caster's play speed: a remote caster that catches up plays its bullets faster too.
    float PlaySpeed() const override;
    bool Outdate() const override;
    bool ByLeader() override;
    bool PlaySound() const override;
    bool IsRidingHorse() const override { return false; }

    // The caster while it is still there (a destroyed character reads as none).
    IEntityChar* Caster() const;
    // A fan: the ballistic spreads into sub-bullets that fly on their own.
    bool IsFan() const { return !subBullets.empty(); }
    bool Complete() const { return _executeComplete; }
    bool HasReach() const { return _hasReach; }
    BallisticMoveMode MoveMode() const { return _updatePosMode; }
    BattleSyncMode SyncMode() const { return _syncMode; }
    float MoveSpeed() const { return _moveSpeed; }
    float InitAngle() const { return _initAngle; }
    float Life() const { return _life; }
    float AliveTime() const { return _hasAliveTime; }
    float DelayTime() const { return _delayTime; }
    std::int32_t DestinationTarget() const { return _destinationTarget; }
    std::int32_t HitTotalCount() const { return _hasHitTotalCount; }
    std::int32_t LastCheckCount() const { return _lastCheckCount; }
    const BallisticData* Ballistic() const { return _ballisticData; }
    EffectCache* FlightEffect() const { return _effectCache; }
    const glm::vec3& CubeCheckSize() const { return _cubeCheckSize; }
    const glm::vec2& CylinderCheckSize() const { return _cylinderCheckSize; }
    const glm::vec3& RingCheckSize() const { return _ringCheckSize; }
    const glm::vec3& FanCheckSize() const { return _fanCheckSize; }
    const glm::vec3& InitPosOffset() const { return _initPosOffset; }

    glm::vec3 _curPos{0, 0, 0};
    glm::vec3 _curRot{0, 0, 0};
    const AttackData* data = nullptr;
    bool enabled = false;
    std::vector<float> keyTimes;
    BulletKey key;
    std::vector<std::unique_ptr<Bullet>> subBullets;
    EffectCaches effectGoCaches;

private:
    glm::vec3 CasterPoint(const IEntityChar& caster) const;
    void updatePos(BallisticMoveMode mode, float deltaTime);
    void ApplyModifier(std::size_t index);
    bool checkOutDate();
    void processColliderHit(float deltaTime);
    bool checkAllTargets();
    bool checkHit(IEntityChar& target) const;
    float CheckInterval();
    void ReleaseCasterFollow();
    void ResetRun();

    const BallisticData* _ballisticData = nullptr;
    glm::vec3 _firstDir{0, 0, 0};
    float _life = 0;
    bool _keepFullLife = false;
    float _defaultMoveLength = 0;
    std::int32_t _lastCheckCount = 0;
    std::int32_t _hasHitTotalCount = 0;
    float _checkInterval = -1;
    bool _hasReach = false;
    float _hasAliveTime = 0;
    bool _executeComplete = false;
    glm::vec3 _cubeCheckSize{0, 0, 0};
    glm::vec2 _cylinderCheckSize{0, 0};
    glm::vec3 _ringCheckSize{0, 0, 0};
    glm::vec3 _fanCheckSize{0, 0, 0};
    BallisticMoveMode _updatePosMode = BallisticMoveMode::none;
    glm::vec3 _destinationPos{0, 0, 0};
    std::int32_t _destinationTarget = -1;
    std::int32_t _curBulletIndex = 0;
    std::int32_t _curKeyTimesIndex = 0;
    glm::vec3 _initPosOffset{0, 0, 0};
    float _initAngle = 0;
    bool _isBaseAttack = false;
    IEntityChar* _caster = nullptr;
    // The caster's lifeline when it is a scene object, so that a character destroyed mid-flight
    // reads as missing instead of dangling.
    host::Handle<host::Object> _casterLife;
    bool _casterIsObject = false;
    float _delayTime = 0;
    BattleSyncMode _syncMode = BattleSyncMode::serverDrive;
    EffectCache* _effectCache = nullptr;
    float _moveSpeed = 0;
    std::optional<glm::vec3> _forceStopPos;
    float _modifierDelay = 0;
    std::int32_t _curModifierIndex = 0;
    bool _reachDestroySelf = true;
    // A sub-bullet stays with its fan instead of going back to a pool.
    bool _isSubBullet = false;
};
