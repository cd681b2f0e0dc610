#pragma once

#include <string>
#include <unordered_map>
#include <vector>

// One attack of the attack configuration, as far as it is read so far: the bullets it fires.
struct AttackData {
    struct Ballistic {
        std::string templateName;  // the effect template the bullet flies as
    };
    std::vector<Ballistic> ballistic;
};

class SkillHelper {
public:
    // The attack data of that id in the current attack configuration, or nullptr.
    static const AttackData* GetAttackData(int id);

    // The current attack configuration by attack id; empty until the combat road loads one.
    static inline std::unordered_map<int, AttackData> currentAttacks;

    static void ResetForTests() { currentAttacks.clear(); }
};
