#pragma once

// The combat model's state that other subsystems read.
class BattleProxy {
public:
    BattleProxy() = delete;

    // The hero is in battle; the role model's reset clears it.
    static inline bool inBattle = false;
};
