/*
 * Holds the settings of one monster placement point as plain text, without parsing or checking
 * them, so code that needs numbers has to convert them itself.
 */
#pragma once

#include <string>
#include <utility>

#include "host/scene/Component.h"

// The attributes of a monster placement point, as texts read from or written to the scene's
// deployment file.
class MonsterInMapAttr : public host::Component {
public:
    std::string groupId;
    std::string priority;
    std::string dalayEnter;
    std::string directTrigger;
    std::string monsterid;
    std::string rotate;
    std::string interval;
    std::string tag;
    std::string x;
    std::string y;
    std::string z;

    // Sets all the fields in one call. The parameters all share one type, so swapped arguments
    // still compile: keep the order the same here and at the callers. They are taken by value and
    // moved, which spares a second copy of each string.
    void setBaseAttr(std::string groupId_, std::string priority_, std::string dalayEnter_,
                     std::string directTrigger_, std::string monsterid_, std::string rotate_,
                     std::string interval_, std::string tag_, std::string x_, std::string y_,
                     std::string z_) {
        groupId = std::move(groupId_);
        priority = std::move(priority_);
        dalayEnter = std::move(dalayEnter_);
        directTrigger = std::move(directTrigger_);
        monsterid = std::move(monsterid_);
        rotate = std::move(rotate_);
        interval = std::move(interval_);
        tag = std::move(tag_);
        x = std::move(x_);
        y = std::move(y_);
        z = std::move(z_);
    }
};
