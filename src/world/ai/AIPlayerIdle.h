#pragma once

#include "world/characters/CharacterFms.h"

class Character;

// The hero's idle AI: it starts following a captain in view that is farther than the follow
// distance, and asks the server where a followed captain out of view is, once per AI tick.
class AIPlayerIdle : public ICharacterStatus {
public:
    explicit AIPlayerIdle(Character& me) : _me(me) {}
    bool isEnter(const StatusParameters&) override { return true; }
    void enter() override {}
    void update() override;
    void exit() override {}

    // The follow distance of row 116 (AIPlayerFollowCaptain::followDistance).
    static float followDistance();
    // The hero may set out after its captain: it idles, moves or fights, and no action that moves
    // it runs.
    static bool isFreeToFollow(const Character& hero);

private:
    Character& _me;
};
