#pragma once

// Automatic battle lives in combat and the skill slots in the skills feature, which know nothing
// of each other; the stored release choices live in login, above both. The registry joins them.
void InstallAutoBattleSkillSeam();
