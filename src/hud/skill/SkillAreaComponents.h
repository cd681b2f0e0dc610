#pragma once

// Lets the HUD's templates name the skill area's components: the area view, its circular buttons,
// their touch controllers and group, the mini tip, circular images and the long-press trigger.
// Registering again changes nothing.
void RegisterSkillAreaComponents();
