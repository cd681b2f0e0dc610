#pragma once

// The skill tip lives in the item feature and the skill slots in the skills feature, which know
// nothing of each other. The registry joins them.
void InstallItemTipSkillSeam();
