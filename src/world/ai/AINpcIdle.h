#pragma once

#include "world/characters/CharacterFms.h"

class Character;
class NPC;

// A retinue npc standing by its master: once the master is farther than the follow distance it
// follows.
class AINpcIdle : public ICharacterStatus {
public:
    // Keeps the character only when it is an npc.
    explicit AINpcIdle(Character& me);
    bool isEnter(const StatusParameters&) override { return true; }
    void enter() override {}
    void update() override;
    void exit() override {}

    // The hero's follow distance (AIPlayerFollowCaptain::followDistance).
    static float followDistance();

private:
    NPC* _me;
};
