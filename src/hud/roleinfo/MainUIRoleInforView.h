#pragma once

#include "ui/view/ExBehaviour.h"

// The top-left widget of the HUD: portrait, camp, name, level, power, health, buffs, PK mode and the device
// strip.
class MainUIRoleInforView : public ExBehaviour {};
