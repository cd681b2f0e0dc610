/*
 * Finds attacks by id with `find`, so asking for an unknown id adds nothing.
 */
#include "combat/SkillHelper.h"

#include "base/singleton/TestReset.h"

namespace {
[[maybe_unused]] const bool kResetFiled = TestReset::File(&SkillHelper::ResetForTests);
}

const AttackData* SkillHelper::GetAttackData(int id) {
    const auto it = currentAttacks.find(id);
    return it == currentAttacks.end() ? nullptr : &it->second;
}
