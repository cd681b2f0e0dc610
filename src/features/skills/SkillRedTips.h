#pragma once

class SkillProxy;

// The red tips of the skill window, kept in the skill model: whether a slot can be raised now,
// and which genres and genre skills can be raised or broken through.
class SkillRedTips {
public:
    // Parameter 329 ("min|max") bounds the role levels that get the slot tip at all; slot 6 counts.
    static void CheckSoltUpgradeRedTip(SkillProxy& skills);
    static void CheckGenreUpgradeRedTip(SkillProxy& skills);
};
