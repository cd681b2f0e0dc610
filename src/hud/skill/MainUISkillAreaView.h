#pragma once

#include "ui/view/ExBehaviour.h"

// The HUD's skill area: base attack, the four slotted skills, the companion skill and jump, with cool-downs
// and locks.
class MainUISkillAreaView : public ExBehaviour {};
