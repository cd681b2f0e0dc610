/*
 * Maps a status number to a fixed text through one switch that covers both the body's keys and the
 * AI machine's keys.
 */
#include "world/characters/CharacterStatusName.h"

#include "world/characters/CharacterFms.h"

// Both key sets share this switch, so their values must stay distinct: two equal case labels don't
// compile. The result is a string literal, valid for the whole run and not to be freed; an
// unlisted key gives "?", never null, so callers can print it directly.
const char* CharacterStatusName(int key) {
    switch (key) {
        case CharacterStatusType::IDLE:
            return "IDLE";
        case CharacterStatusType::MOVE:
            return "MOVE";
        case CharacterStatusType::JUMP_UP:
            return "JUMP_UP";
        case CharacterStatusType::JUMP_DOWN:
            return "JUMP_DOWN";
        case CharacterStatusType::JUMP_CUSION:
            return "JUMP_CUSION";
        case CharacterStatusType::DIE:
            return "DIE";
        case CharacterStatusType::PLAY_ANIMATION:
            return "PLAY_ANIMATION";
        case CharacterStatusType::Battle:
            return "Battle";
        case AIStatusType::AI_NOTHING:
            return "AI_NOTHING";
        case AIStatusType::AI_PLAYER_IDLE:
            return "AI_PLAYER_IDLE";
        case AIStatusType::AI_PLAYER_FOLLOW:
            return "AI_PLAYER_FOLLOW";
        case AIStatusType::AI_PLAYER_AUTOBATTLE:
            return "AI_PLAYER_AUTOBATTLE";
        case AIStatusType::AI_NPC_IDLE:
            return "AI_NPC_IDLE";
        case AIStatusType::AI_NPC_FOLLOW:
            return "AI_NPC_FOLLOW";
        default:
            return "?";
    }
}
