#pragma once

#include <string>

#include "world/characters/CharacterFms.h"

class Character;

// The hero walking after the captain it follows: a path towards the captain once it is farther
// than the follow distance, idle again once it is within half a metre or gone. It never steers
// against a held joystick.
class AIPlayerFollowCaptain : public ICharacterStatus {
public:
    explicit AIPlayerFollowCaptain(Character& me) : _me(me) {}
    bool isEnter(const StatusParameters&) override { return true; }
    void enter() override {}
    void update() override;
    void exit() override {}

    // The follow distance D from the text of system parameter 116 (centimetres): the value in
    // metres plus 2. Text that is no finite number counts as 0 cm.
    static float followDistance(const std::string& param);
    // The same for the loaded row 116 (2 without the row).
    static float followDistance();

private:
    Character& _me;
};
