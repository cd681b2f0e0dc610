#pragma once

// Makes the skill window's screens and cells known to the screen loader.
void RegisterSkillWindowViews();
