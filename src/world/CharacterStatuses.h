#pragma once

#include "world/CharacterFms.h"

class Character;

// The body statuses every character registers. Riders idle in the riding pose of their mount.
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

// Takes the move type (0 direct, 1 straight line, 2 navigation path) as its parameter. For the
// hero (or the mount under it) it also ends the jump path and the automatic path near their points,
// hands the hero over to a transmit point and mounts on a long automatic walk.
class CharacterMove : public ICharacterStatus {
public:
    // Planar metres: a jump path walked this near its point is over; an automatic path too.
    static constexpr float kJumpPathReach = 2;
    static constexpr float kAutoPathReach = 1.5f;
    // Seconds of automatic walking after which the hero mounts.
    static constexpr float kMountAfter = 2;

    explicit CharacterMove(Character& me) : _me(me) {}
    bool isEnter(const StatusParameters& parameters) override;
    void enter() override;
    void update() override;
    void exit() override;
    float animatorSpeed = 1;

private:
    // True when the hero's paths ended the move this frame.
    bool endHeroPaths();
    void mountOnLongWalk();

    Character& _me;
    int pendingType_ = 0;
    float walkTime_ = 0;
    bool mountAsked_ = false;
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
