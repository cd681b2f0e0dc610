#pragma once

#include <cstdint>

#include "combat/config/CombatEnums.h"

// A displacement of a character and the action it is switched to (a dash, a knock-back, a pull).
// Times in milliseconds, distances in centimetres, as the files count them.
struct PoseEffect {
    std::int32_t id = -1;
    // max keeps the current action.
    ActionID actionId = ActionID::max;
    // Stiffness; 0 or less means none.
    std::int32_t straightTime = 0;
    // Centimetres per second; 0 stops the character.
    std::int32_t lashSpeed = 0;
    LashMode lashMode = LashMode::selfForward;
    std::int32_t lashDelay = 0;
    std::int32_t lashTime = 0;
    // 0: the move lasts its whole time; above 0 a distance in centimetres (a pull ends no nearer,
    // a knock-back no farther, a push or drag moves this far).
    std::int32_t stopMode = 0;
    bool stopByExternalPos = true;
    bool canCrossDiffNav = false;
    // Metres it may climb or drop when put back on the ground.
    float stepHeight = 3;
    BattleSyncMode syncMode = BattleSyncMode::serverDrive;

    // The two numbers of a setLash animation event. The integer holds the mode in bits 4-5 (so
    // only the modes 0-3 survive), the speed in bits 6-18 and the stop mode in bits 19-30, each cut
    // to its width; the float's four little-endian bytes hold the delay and the duration, each cut
    // to 16 bits.
    static void LashStructToNumParams(std::int32_t mode, std::int32_t speed, std::int32_t stopM,
                                      std::int32_t delay, std::int32_t duration, std::int32_t& newInt,
                                      float& newFloat);
    static void NumParamsToLashStruct(std::int32_t intParam, float floatParam, std::int32_t& mode,
                                      std::int32_t& speed, std::int32_t& stopMode, std::int32_t& delay,
                                      std::int32_t& duration);
};
