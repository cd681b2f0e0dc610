/*
 * Passes findRoad on to Character unchanged; the other methods that return nothing have empty
 * bodies, so calling them changes no state, and BattleFinish answers true whatever the hero is
 * doing.
 */
#include "world/Hero.h"

void Hero::findRoad(const glm::vec3& targetPos, int type) { Character::findRoad(targetPos, type); }
void Hero::jumpFindRoad(const glm::vec3&) {}
void Hero::checkFollowCaptain() {}
void Hero::teleport(int, int, int, int) {}
void Hero::moveToTransform(host::Transform*) {}
void Hero::stopContinueMove() {}
void Hero::SetCamouflageModel(int, int, int, int) {}
void Hero::RecoverModel() {}
bool Hero::BattleFinish() const { return true; }
void Hero::resetHeroMaterial() {}
void Hero::addJumpTrailEffect(int, int, const std::string&) {}
void Hero::showOrHideJumpTrailEffect(bool) {}
void Hero::meditation(std::function<void()>, float) {}
void Hero::playIdle2() {}
