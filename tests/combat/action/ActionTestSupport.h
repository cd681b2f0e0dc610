/*
 * Supplies the fake battle entity and the small builders that action tests share. FakeEntity
 * answers the entity interface from a few public fields and fixed values, while its model and
 * animator are real scene components, so an ActController has a working animator to drive. A test
 * sets identity, dirty or movingDirect, calls Controller() to get the controller, and describes
 * its input with Action() and ActionEvent(). Setters with an empty body drop their value, so the
 * getter beside them goes on answering its constant.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "combat/action/ActController.h"
#include "combat/config/ActionConfig.h"
#include "combat/effect/EffectHelper.h"
#include "combat/entity/BatController.h"
#include "combat/entity/IEntityChar.h"
#include "host/anim/Animator.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"

// A battle entity that is only a model with an animator: enough for the action controller, with
// no world character behind it. Its identity and battle controller are what the test sets.
class FakeEntity : public IEntityChar {
public:
    FakeEntity(std::int32_t cfgId, std::shared_ptr<const host::AnimatorController> controller)
        : cfgId_(cfgId), object_(host::GameObject::Create("model")) {
        animator_ = &object_.AddComponent<host::Animator>();
        animator_->SetRuntimeController(std::move(controller));
    }
    // The controllers go first, while the entity is still whole: the action controller was given
    // this object, and once the destructor body has ended virtual calls no longer reach
    // FakeEntity. Effects are released last, when no controller is left that could hold or start
    // one. The model object is only referenced here, so it stays in the scene.
    ~FakeEntity() override {
        batCtrl.reset();
        actCtrl.reset();
        EffectHelper::ReleaseOwner(*this);
    }

    std::int32_t Uid() const override { return 42; }
    // A reference member does not become const in a const method, so the transform handed out can
    // still be changed.
    host::Transform* Trans() const override { return &object_.GetTransform(); }
    host::Renderer* Renderer() const override { return nullptr; }
    host::Animator* Aanimator() const override { return animator_; }
    host::NavMeshAgent* NavAgent() const override { return nullptr; }
    host::Component* AudioSource() const override { return nullptr; }
    // The argument is ignored. Outdate() reads the same flag, so setting dirty makes both report
    // true.
    bool IsDirty(bool) const override { return dirty; }

    glm::vec3 SrvPos() const override { return {}; }
    void SrvPos(const glm::vec3&) override {}
    float SrvDir() const override { return 0; }
    void SrvDir(float) override {}
    std::int64_t DbId() const override { return 0; }
    std::int32_t CareerId() const override { return 1; }
    void CareerId(std::int32_t) override {}
    std::int32_t CampId() const override { return 0; }
    void CampId(std::int32_t) override {}
    std::int32_t ParentId() const override { return 0; }
    void ParentId(std::int32_t) override {}
    glm::vec3 MovingPos() const override { return {}; }
    void MovingPos(const glm::vec3&) override {}
    glm::vec3 MovingDirect() const override { return movingDirect; }
    void MovingDirect(const glm::vec3& dir) override { movingDirect = dir; }
    std::vector<ServerBuffVo>* Buffs() const override { return nullptr; }

    std::int32_t hp() const override { return 100; }
    void hp(std::int32_t) override {}
    std::int32_t maxHp() const override { return 100; }
    void maxHp(std::int32_t) override {}
    float moveSpeed() const override { return 5; }
    void moveSpeed(float) override {}

    EffectCaches& CacheDic() override { return caches; }
    void CacheDic(EffectCaches value) override { caches = std::move(value); }
    host::Transform* Transform() const override { return Trans(); }
    bool IsFollowPos() const override { return true; }
    bool IsFollowRot() const override { return true; }
    // False comes back without a write, so the caller's vector keeps whatever it held.
    bool GetPos(glm::vec3&) const override { return false; }
    bool GetRot(glm::vec3&) const override { return false; }
    float PlaySpeed() const override { return 1; }
    bool Outdate() const override { return dirty; }
    // Compares the whole value, not one bit: self combined with a further flag would not count as
    // the leader.
    bool ByLeader() override { return identity == IdentityType::self; }
    bool PlaySound() const override { return true; }
    bool IsRidingHorse() const override { return false; }

    BattleSyncMode SyncMode() const override { return BattleSyncMode::serverDrive; }
    void SyncMove() override {}
    void SyncStop() override {}

    std::int32_t ActCfgId() const override { return cfgId_; }
    IdentityType type() override { return identity; }
    void type(IdentityType value) override { identity = value; }
    FSMStatus BaseState() const override { return FSMStatus::battle; }
    void MoveStop(bool) override {}
    void MovePoint(const glm::vec3&) override {}
    ActController* ActCtrl() const override { return actCtrl.get(); }
    BatController* BatCtrl() const override { return batCtrl.get(); }
    TargetSlots& Targets() override { return targets; }
    void Targets(const TargetSlots& value) override { targets = value; }

    host::Animator& animator() const { return *animator_; }
    // Builds the controller on the first call and returns the same one afterwards. Until then
    // ActCtrl() answers null, which lets a test look at an entity without a controller.
    ActController& Controller() {
        if (!actCtrl) actCtrl = std::make_unique<ActController>(this);
        return *actCtrl;
    }

    IdentityType identity = IdentityType::monster;
    bool dirty = false;
    glm::vec3 movingDirect{1, 0, 0};
    EffectCaches caches;
    TargetSlots targets;
    std::unique_ptr<ActController> actCtrl;
    std::unique_ptr<BatController> batCtrl;

private:
    std::int32_t cfgId_;
    host::GameObject& object_;
    host::Animator* animator_ = nullptr;
};

// One clip event as the animation carries it: the event type in the integer, its number and text.
inline host::AnimationEvent ActionEvent(float time, ActionEventType type, float number = 0,
                                        std::string text = {}) {
    host::AnimationEvent event;
    event.time = time;
    // The function name is the same for whatever type is passed, so the kind of event travels in
    // intParameter alone.
    event.functionName = "OnActionEvent";
    event.intParameter = static_cast<int>(type);
    event.floatParameter = number;
    event.stringParameter = std::move(text);
    return event;
}

// Fields not set here keep the defaults of ActionData. Action(id) alone gives a forced length of 1
// and a link to idle02.
inline ActionData Action(ActionID id, float forceAnimLength = 1, ActionID autoLink = ActionID::idle02) {
    ActionData data;
    data.actionId = id;
    data.forceAnimLength = forceAnimLength;
    data.autoLinkActionID = autoLink;
    return data;
}
