#pragma once

#include "base/singleton/ComponentSingleton.h"
#include "combat/SkillIndicator.h"

// The combat scene's behaviour: for now the aiming indicator that every battle controller shares.
class ActBatBehavior : public ComponentSingleton<ActBatBehavior> {
public:
    SkillIndicator indicator;
};
