#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/anim/Animator.h"
#include "host/scene/Component.h"

// The creation model's receiver of its show animation's events: the career's two show effects.
class Hero_Create : public host::Component, public host::AnimationEventReceiver {
public:
    int curClan = 0;
    std::vector<std::int32_t> List_Effect;

    // The career's show effects, createTeXiao1 and createTeXiao2.
    void InitList(int clan);
    // Plays List_Effect[index] on the model, clearing what it plays; an index outside does nothing.
    void PlayEffect(int index);
    void PlayCameraShake(int) {}
    void actionEventHandler(const std::string&) {}

    void OnAnimationEvent(const host::AnimationEvent& event) override;
};
