/*
 * Both conditions are read afresh on each update; a folllowUid of 0 means nobody is followed, and
 * the state then stays.
 */
#include "world/ai/AIPlayerAutoBattle.h"

#include "world/characters/Character.h"
#include "world/scene/SceneController.h"

void AIPlayerAutoBattle::update() {
    SceneController* controller = SceneController::instance();
    if (!controller || controller->folllowUid == 0) return;
    if (!_me.fms || _me.fms->currentStatus() != CharacterStatusType::Battle) return;
    if (_me.aiFms) _me.aiFms->changeStatus(AIStatusType::AI_PLAYER_IDLE, false);
}
