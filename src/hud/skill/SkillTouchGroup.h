#pragma once

#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Object.h"

class SkillTouchController;

// The skill buttons of one skill area, so that a press on one is ignored while another is held.
// Controllers join when they start and stay for the life of the area.
class SkillTouchGroup : public host::Component {
public:
    std::vector<host::Handle<SkillTouchController>> listTouchController;

    // Adds the controller once.
    void addTouchController(SkillTouchController& controller);
    // Whether a registered controller other than `me` is pressed.
    bool isOtherTouchActive(const SkillTouchController& me) const;
};
