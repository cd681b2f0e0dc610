#pragma once

#include "world/characters/CharacterFms.h"
#include "world/movement/CharacterMove.h"

class Character;

// Standing still: the animator back to the idle pose (a mount and its rider to the riding idle),
// the steering direction along the facing. The hero who follows its captain hands its AI back to
// the idle watch each time it stops.
class CharacterIdle : public ICharacterStatus {
public:
    explicit CharacterIdle(Character& me) : _me(me) {}
    bool isEnter(const StatusParameters&) override { return true; }
    void enter() override;
    void update() override;
    void exit() override {}

private:
    Character& _me;
};

// Death: the hero leaves its mount first, then the character's own death runs. Only the scene's
// resurrection leads out of it.
class CharacterDie : public ICharacterStatus {
public:
    explicit CharacterDie(Character& me) : _me(me) {}
    bool isEnter(const StatusParameters&) override { return true; }
    void enter() override;
    void update() override {}
    void exit() override {}

private:
    Character& _me;
};

// Fighting: the running action is ticked by action combat each frame and ended, without a blend,
// when the character leaves the status.
class CharacterBattle : public ICharacterStatus {
public:
    explicit CharacterBattle(Character& me) : _me(me) {}
    bool isEnter(const StatusParameters&) override { return true; }
    void enter() override;
    void update() override;
    void exit() override;

private:
    Character& _me;
};

class AINothing : public ICharacterStatus {
public:
    bool isEnter(const StatusParameters&) override { return true; }
    void enter() override {}
    void update() override {}
    void exit() override {}
};
