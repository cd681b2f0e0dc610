#pragma once

// Puts the genre page into the skill window: fills what the window asks of its genre page.
void RegisterGenrePage();
