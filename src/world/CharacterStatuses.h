#pragma once

#include "world/CharacterFms.h"

class Character;

// The body statuses every character registers.
class CharacterIdle : public ICharacterStatus {
public:
    explicit CharacterIdle(Character& me) : _me(me) {}
    bool isEnter(const StatusParameters&) override { return true; }
    void enter() override;
    void update() override {}
    void exit() override {}

private:
    Character& _me;
};

// Takes the move type (0 direct, 1 straight line, 2 navigation path) as its parameter.
class CharacterMove : public ICharacterStatus {
public:
    explicit CharacterMove(Character& me) : _me(me) {}
    bool isEnter(const StatusParameters& parameters) override;
    void enter() override;
    void update() override;
    void exit() override;
    float animatorSpeed = 1;

private:
    Character& _me;
    int pendingType_ = 0;
};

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

class CharacterBattle : public ICharacterStatus {
public:
    explicit CharacterBattle(Character& me) : _me(me) {}
    bool isEnter(const StatusParameters&) override { return true; }
    void enter() override {}
    void update() override {}
    void exit() override {}
    float exitTime = 0.2f;

private:
    [[maybe_unused]] Character& _me;
};

class AINothing : public ICharacterStatus {
public:
    bool isEnter(const StatusParameters&) override { return true; }
    void enter() override {}
    void update() override {}
    void exit() override {}
};
