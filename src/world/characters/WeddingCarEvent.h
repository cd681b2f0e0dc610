#pragma once

#include "host/anim/Animator.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"

namespace host {
class GameObject;
class Transform;
}  // namespace host

// On the model of a wedding procession npc: once the model has its parts, an event at 0.8 s of its
// first clip throws the flowers; the first throw only loads them, later throws play them at the
// right hand. A second kind of flowers, named by the model's own clips, hangs on the hand.
class WeddingCarEvent : public host::Component, public host::AnimationEventReceiver {
public:
    static constexpr float ThrowTime = 0.8f;
    static constexpr float BindRetry = 0.2f;
    static constexpr const char* EffectFolder = "Assets/Kelvast/Effect/other";
    static constexpr const char* EffectName = "sahua_tx01";
    static constexpr const char* EffectName2 = "sahua_tx02";
    static constexpr const char* HandBonePath =
        "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 R Clavicle/"
        "Bip001 R UpperArm/Bip001 R Forearm/Bip001 R Hand/Bip001 R Finger0/Bip001 R Finger01";

    void OnAnimationEvent(const host::AnimationEvent& event) override;
    void playEffect();
    void loadEffect();
    void loadEffect2();

    host::Handle<host::GameObject> objEffect;
    host::Handle<host::GameObject> objEffect2;
    // The right-hand finger bone (its object), found when a firework is loaded.
    host::Handle<host::GameObject> parent;

protected:
    void Start() override;

private:
    host::Task bindFirework();
    host::GameObject* findHand() const;

    bool loading_ = false;
    bool missingBoneLogged_ = false;
};
