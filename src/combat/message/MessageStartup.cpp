/*
 * Fills three callbacks of the SceneMoveSeams singleton so that its callers reach CharacterWrap;
 * the two that take a character do nothing when its wrap is empty or of another type.
 */
#include "combat/message/MessageStartup.h"

#include "combat/entity/CharacterWrap.h"
#include "world/SceneMoveSeams.h"
#include "world/characters/Character.h"

void InstallMessageSeams() {
    SceneMoveSeams& moves = SceneMoveSeams::Instance();
    moves.clearSrvActQueue = [](Character& character) {
        if (auto* entity = dynamic_cast<CharacterWrap*>(character.characterWrap.Get()))
            entity->ClearSrvActQueue();
    };
    moves.refreshIdentity = [](Character& character) {
        if (auto* entity = dynamic_cast<CharacterWrap*>(character.characterWrap.Get()))
            entity->RefreshIdentity();
    };
    moves.refreshAllIdentityType = [] { CharacterWrap::RefreshAllIdentityType(); };
}
