#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "combat/config/CombatEnums.h"
#include "combat/entity/BattleTarget.h"
#include "combat/entity/FSMStatus.h"

namespace host {
class Animator;
class Component;
class NavMeshAgent;
class Renderer;
class Transform;
}  // namespace host
class ActController;
class BatController;
class EffectCache;
struct ServerBuffVo;

// The scene object side of a battle character.
class IEntity {
public:
    virtual ~IEntity() = default;
    virtual std::int32_t Uid() const = 0;
    // Null once the character's object is gone.
    virtual host::Transform* Trans() const = 0;
    virtual host::Renderer* Renderer() const = 0;
    virtual host::Animator* Aanimator() const = 0;
    virtual host::NavMeshAgent* NavAgent() const = 0;
    virtual host::Component* AudioSource() const = 0;
    // Gone, destroyed or without a status machine; with the flag, dead too.
    virtual bool IsDirty(bool dieIsDirty) const = 0;
};

// What the server says about the character.
class ICharData {
public:
    virtual ~ICharData() = default;
    virtual glm::vec3 SrvPos() const = 0;
    virtual void SrvPos(const glm::vec3& pos) = 0;
    virtual float SrvDir() const = 0;
    virtual void SrvDir(float dir) = 0;
    virtual std::int64_t DbId() const = 0;
    virtual std::int32_t CareerId() const = 0;
    virtual void CareerId(std::int32_t id) = 0;
    virtual std::int32_t CampId() const = 0;
    virtual void CampId(std::int32_t id) = 0;
    virtual std::int32_t ParentId() const = 0;
    virtual void ParentId(std::int32_t id) = 0;
    virtual glm::vec3 MovingPos() const = 0;
    virtual void MovingPos(const glm::vec3& pos) = 0;
    virtual glm::vec3 MovingDirect() const = 0;
    virtual void MovingDirect(const glm::vec3& dir) = 0;
    // The record's buffs; null when the record has none.
    virtual std::vector<ServerBuffVo>* Buffs() const = 0;
};

class IBattleAttrib {
public:
    virtual ~IBattleAttrib() = default;
    virtual std::int32_t hp() const = 0;
    virtual void hp(std::int32_t value) = 0;
    virtual std::int32_t maxHp() const = 0;
    virtual void maxHp(std::int32_t value) = 0;
    virtual float moveSpeed() const = 0;
    virtual void moveSpeed(float value) = 0;
};

// An owner of pooled skill effects.
class IOwnedEffect {
public:
    // The effect pool owns the effects; the owner keeps them by path until it hands them back.
    using EffectCaches = std::map<std::string, EffectCache*>;

    virtual ~IOwnedEffect() = default;
    virtual EffectCaches& CacheDic() = 0;
    virtual void CacheDic(EffectCaches caches) = 0;
    virtual host::Transform* Transform() const = 0;
    virtual bool IsFollowPos() const = 0;
    virtual bool IsFollowRot() const = 0;
    virtual bool GetPos(glm::vec3& pos) const = 0;
    virtual bool GetRot(glm::vec3& rot) const = 0;
    virtual float PlaySpeed() const = 0;
    virtual bool Outdate() const = 0;
    virtual bool ByLeader() = 0;
    virtual bool PlaySound() const = 0;
    virtual bool IsRidingHorse() const = 0;
};

// How the character's moves reach the server.
class ISyncModule {
public:
    virtual ~ISyncModule() = default;
    virtual BattleSyncMode SyncMode() const = 0;
    virtual void SyncMove() = 0;
    virtual void SyncStop() = 0;
};

// The battle entity as combat code sees it; combat reaches world characters only through it.
class IEntityChar : public IEntity,
                    public ICharData,
                    public IBattleAttrib,
                    public IOwnedEffect,
                    public ISyncModule {
public:
    // Slot 0 the friend target, slot 1 the enemy target or an aimed point; empty at first.
    using TargetSlots = std::array<std::optional<BattleTarget>, 2>;

    virtual std::int32_t ActCfgId() const = 0;
    virtual IdentityType type() = 0;
    virtual void type(IdentityType value) = 0;
    virtual FSMStatus BaseState() const = 0;
    virtual void MoveStop(bool isSync) = 0;
    virtual void MovePoint(const glm::vec3& v) = 0;
    virtual ActController* ActCtrl() const = 0;
    virtual BatController* BatCtrl() const = 0;
    virtual TargetSlots& Targets() = 0;
    virtual void Targets(const TargetSlots& targets) = 0;
};
