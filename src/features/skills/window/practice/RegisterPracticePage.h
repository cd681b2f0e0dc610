#pragma once

// Fills the skill window's practice page entries with the practice page and its keypad input.
void RegisterPracticePage();
