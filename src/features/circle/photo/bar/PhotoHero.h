#pragma once

class Hero;

// The hero the photo mode poses: the scene's, or none outside a scene.
Hero* PhotoHero();
// The hero into its posture status with the pose (a CharacterAnimationSubType); `reset` forces a
// new entry even while it already holds a posture.
void PoseHero(int pose, bool reset);
// Whether the hero's playing animation state carries the tag of the photo poses.
bool HeroPlaysPhotoAction();
// The hero's animation speed; nothing without a hero or its animator.
void SetHeroAnimationSpeed(float speed);
