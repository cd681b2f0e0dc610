#pragma once

#include "world/characters/CharacterFms.h"

class Character;

// The hero's AI while automatic battle runs and the hero follows a captain: automatic battle puts
// it here to narrow its search; once the hero fights while following, the AI goes back to idle,
// which keeps an eye on the captain's distance.
class AIPlayerAutoBattle : public ICharacterStatus {
public:
    explicit AIPlayerAutoBattle(Character& me) : _me(me) {}
    bool isEnter(const StatusParameters&) override { return true; }
    void enter() override {}
    void update() override;
    void exit() override {}

private:
    Character& _me;
};
