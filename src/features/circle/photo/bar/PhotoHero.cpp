/*
 * Reaches the scene's hero for the photo screen's pose and speed controls, doing nothing, or
 * answering false, while a link on the way to it is null.
 */
#include "features/circle/photo/bar/PhotoHero.h"

#include "host/anim/Animator.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {
constexpr const char* kPhotoActionTag = "photoaction";
}

Hero* PhotoHero() {
    SceneController* scene = SceneController::instance();
    return scene ? scene->hero() : nullptr;
}

void PoseHero(int pose, bool reset) {
    Hero* hero = PhotoHero();
    if (hero && hero->fms) hero->fms->changeStatus(CharacterStatusType::PLAY_ANIMATION, reset, {pose});
}

// Only layer 0 of the animator is asked, so a pose playing on another layer does not count.
bool HeroPlaysPhotoAction() {
    Hero* hero = PhotoHero();
    return hero && hero->animator && hero->animator->GetCurrentAnimatorStateInfo(0).IsTag(kPhotoActionTag);
}

void SetHeroAnimationSpeed(float speed) {
    Hero* hero = PhotoHero();
    if (hero && hero->animator) hero->animator->speed = speed;
}
