#pragma once

#include <functional>

// How a character moves under battle control now.
enum class BattleMoveStatus : int {
    none = 0,
    run = 1,
    castingMove = 2,
    castingRotate = 3,
    serverLash = 4,
};

// The callbacks a control registers for one move status; the battle controller calls them as the
// status is entered, ticked and left.
class BattleMoveState {
public:
    std::function<void()> StartCallback;
    std::function<void(float)> UpdateCallback;
    std::function<void()> EndCallback;
    float eslaped = 0;
    BattleMoveStatus state = BattleMoveStatus::none;

    BattleMoveState() = default;
    explicit BattleMoveState(BattleMoveStatus status) : state(status) {}

    void Start() {
        if (StartCallback) StartCallback();
    }
    void Update(float dt) {
        if (UpdateCallback) UpdateCallback(dt);
    }
    void End() {
        eslaped = 0;
        if (EndCallback) EndCallback();
    }
};
