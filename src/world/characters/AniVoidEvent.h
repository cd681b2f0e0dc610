#pragma once

#include "host/anim/Animator.h"
#include "host/scene/Component.h"

// Takes the combat clip events of a model shown on a screen, which has no action controller, and
// does nothing with them.
class AniVoidEvent : public host::Component, public host::AnimationEventReceiver {
public:
    void OnAnimationEvent(const host::AnimationEvent& event) override;
    void actionEventHandler(const host::AnimationEvent&) {}

    // Lets the screen previews add one to their models.
    static void InstallForPreviews();
};
