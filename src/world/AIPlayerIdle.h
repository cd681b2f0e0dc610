#pragma once

#include "world/CharacterFms.h"

class Character;

// The hero's idle AI: once its followed character (the scene's `folllowUid`) is farther than the
// follow distance it follows it; a followed character that left the scene is asked for again.
class AIPlayerIdle : public ICharacterStatus {
public:
    explicit AIPlayerIdle(Character& me) : _me(me) {}
    bool isEnter(const StatusParameters&) override { return true; }
    void enter() override {}
    void update() override;
    void exit() override {}

    // The follow distance: system parameter 116 in centimetres, plus 2 m.
    static float followDistance();

private:
    Character& _me;
};
