#pragma once

// The world's cool-down message restarts a skill's cool-down in the skill model, which the world
// may not include, nor the skill model the world. The registry joins them.
void InstallWorldSkillSeam();
