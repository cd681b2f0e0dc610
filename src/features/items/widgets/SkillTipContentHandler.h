#pragma once

#include <optional>
#include <string>

#include "features/items/widgets/PropTipContentHandler.h"

// The tip of a skill: icon and name, its description with the numbers of the skill's level (or
// the role's level when no slot holds it), and its cool-down.
class SkillTipContentHandler : public PropTipContentHandler {
public:
    using PropTipContentHandler::PropTipContentHandler;
    void ContentHandler() override;

    // The description with the values of its parameters for level x and the role's attribute
    // 18; `descrip` unchanged without parameters.
    static std::string Description(const NewSkillPo& skill, std::int32_t x, std::int32_t attribute18);
};
