#pragma once

#include "world/CharacterFms.h"

// The hero's automatic battle; combat drives it, and until then it does nothing.
class AIPlayerAutoBattle : public ICharacterStatus {
public:
    bool isEnter(const StatusParameters&) override { return true; }
    void enter() override {}
    void update() override {}
    void exit() override {}
};
