#pragma once

#include <cstdint>
#include <memory>

#include "combat/entity/IEntityChar.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"

class Character;

// The battle entity of one world character: it adapts the character and its record to the combat
// interfaces, owns the character's action and battle controllers, its two target slots and its
// skill effects, and decides who the character is to the hero. It rides on the character's object
// so that it lives and dies with it.
class CharacterWrap : public host::Component, public IEntityChar {
public:
    // A configuration id of -1 takes the one of the record's model.
    CharacterWrap(Character& c, std::int32_t cfgId);
    ~CharacterWrap() override;

    // The character's model has arrived: the controllers are made. The hero always plays its own
    // input, whatever is asked.
    void Init(bool hasOwnCtrl, bool hasRemoteCtrl);
    void Update(float deltaTime);
    // The character is disposed: the effects it owns go back to their pools.
    void Dispose();
    Character* actor() const { return _character.Get(); }
    bool IsInitialised() const { return _batCtrl != nullptr; }

    void RefreshIdentity();
    static void RefreshAllIdentityType();
    IdentityType GetIdentityType();
    bool isFriend();
    bool isEnemy();

    void CleartTarget(int n);
    static void CleartTarget(IEntityChar& c, int n);
    void SetBattleTarget(Character* ch, bool setLockedTarget);
    bool ShowFriendSelectFrame(std::int32_t sourceUid, std::int32_t sourceCareerClan);
    bool CanInterruptAct() const;
    bool isAutoBattle() const;
    void ToBattleState();
    void ToIdleState();
    void ClearSrvActQueue();

    // Boss and skill state notices for the boss bar.
    void OpenSingSkill(int skillId, float duration);
    void OpenKeepSpellUI(int skillId, float duration);
    void BreakSingSkill(int skillId, int fromUid);
    void BreakKeepSpell(int skillId, int fromUid);
    void CloseSingSkill(int) {}
    void CloseKeepSpell() {}

    // IEntityChar
    std::int32_t ActCfgId() const override { return _actionCfgId; }
    IdentityType type() override;
    void type(IdentityType value) override { _identityType = value; }
    FSMStatus BaseState() const override;
    void MoveStop(bool isSync) override;
    void MovePoint(const glm::vec3& v) override;
    ActController* ActCtrl() const override { return _actCtrl.get(); }
    BatController* BatCtrl() const override { return _batCtrl.get(); }
    TargetSlots& Targets() override { return _targets; }
    void Targets(const TargetSlots& targets) override { _targets = targets; }

    // IEntity
    std::int32_t Uid() const override;
    host::Transform* Trans() const override;
    host::Renderer* Renderer() const override { return _renderer.Get(); }
    host::Animator* Aanimator() const override;
    host::NavMeshAgent* NavAgent() const override;
    host::Component* AudioSource() const override;
    bool IsDirty(bool dieIsDirty) const override;

    // ICharData
    glm::vec3 SrvPos() const override;
    void SrvPos(const glm::vec3& pos) override;
    float SrvDir() const override;
    void SrvDir(float dir) override;
    std::int64_t DbId() const override;
    std::int32_t CareerId() const override;
    void CareerId(std::int32_t id) override;
    std::int32_t CampId() const override;
    void CampId(std::int32_t id) override;
    std::int32_t ParentId() const override;
    void ParentId(std::int32_t id) override;
    glm::vec3 MovingPos() const override;
    void MovingPos(const glm::vec3& pos) override;
    glm::vec3 MovingDirect() const override;
    void MovingDirect(const glm::vec3& dir) override;
    std::vector<ServerBuffVo>* Buffs() const override;

    // IBattleAttrib
    std::int32_t hp() const override;
    void hp(std::int32_t value) override;
    std::int32_t maxHp() const override;
    void maxHp(std::int32_t value) override;
    float moveSpeed() const override;
    void moveSpeed(float value) override;

    // IOwnedEffect
    EffectCaches& CacheDic() override { return effectGoCaches; }
    void CacheDic(EffectCaches caches) override { effectGoCaches = std::move(caches); }
    host::Transform* Transform() const override { return Trans(); }
    bool IsFollowPos() const override { return true; }
    bool IsFollowRot() const override { return true; }
    bool GetPos(glm::vec3& pos) const override;
    bool GetRot(glm::vec3& rot) const override;
    float PlaySpeed() const override { return 1; }
    bool Outdate() const override;
    bool ByLeader() override;
    bool PlaySound() const override { return true; }
    bool IsRidingHorse() const override;

    // ISyncModule
    BattleSyncMode SyncMode() const override { return BattleSyncMode::serverDrive; }
    void SyncMove() override;
    void SyncStop() override;

    EffectCaches effectGoCaches;

protected:
    // The engine's frame: the entity ticks after its character, on the frame's scaled time.
    void Update() override;

private:
    void SendBossSkillState(float state, int skillId, float duration, int sourceUid);

    std::int32_t _actionCfgId = 0;
    std::unique_ptr<ActController> _actCtrl;
    std::unique_ptr<BatController> _batCtrl;
    host::Handle<Character> _character;
    host::Handle<host::Renderer> _renderer;
    TargetSlots _targets;
    IdentityType _identityType = IdentityType::max;
};
