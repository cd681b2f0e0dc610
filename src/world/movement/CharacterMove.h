#pragma once

#include <memory>

#include "world/characters/CharacterFms.h"

class Character;
class Timer;

// A move of one of the three kinds (the entry parameter, a CharacterMoveType), driven one step per
// frame until it arrives or is stopped. For the hero (or the mount under it) on an automatic path
// it also mounts after two seconds on the way, hands over to a transmit point, and ends the
// automatic and the jump path near their points.
class CharacterMove : public ICharacterStatus {
public:
    // Planar metres: an automatic path, a jump path and a straight move are over this near.
    static constexpr float kAutoPathReach = 1.5f;
    static constexpr float kJumpPathReach = 2;
    static constexpr float kMoveToReach = 0.1f;
    // The hero's run animation plays at moveSpeed / kAnimatorSpeedUnit, at most kMaxAnimatorSpeed.
    static constexpr float kAnimatorSpeedUnit = 5;
    static constexpr float kMaxAnimatorSpeed = 2;

    explicit CharacterMove(Character& me);
    ~CharacterMove() override;
    // Refused without a one-element list holding the move type as an int.
    bool isEnter(const StatusParameters& parameters) override;
    void enter() override;
    void update() override;
    void exit() override;

    // The hero's last run animation speed.
    float animatorSpeed = 1;
    // The pending mount-on-the-way timer, or none.
    const std::shared_ptr<Timer>& timer() const { return _timer; }

private:
    // A move ended at its target: the facing kept in the record, the stop reported.
    void doFindRoadOver();
    void onTimerComp();
    void startMountTimer();
    // True when the update has ended the move.
    bool autoPathArrived();
    void deleteTimer();

    Character& _me;
    int _moveType = 0;
    std::shared_ptr<Timer> _timer;
};
