#pragma once

#include "host/anim/Animator.h"
#include "host/scene/Component.h"
#include "host/scene/Object.h"

namespace host {
class GameObject;
}

// On a flower girl's model: at 0.8 s into her first clip she throws flowers from her right hand.
class WeddingCarEvent : public host::Component, public host::AnimationEventReceiver {
public:
    static constexpr float ThrowTime = 0.8f;
    static constexpr const char* EffectFolder = "Assets/Kelvast/Effect/other";
    static constexpr const char* EffectName = "sahua_tx01";
    // The bone the flowers leave from.
    static constexpr const char* HandBone = "Bip001 R Finger0";

    // The flower effect, loaded on first use, at the hand, its particles played.
    void playEffect();
    void OnAnimationEvent(const host::AnimationEvent& event) override;

    host::Handle<host::GameObject> effect;

protected:
    void Start() override;

private:
    bool loading_ = false;
};
