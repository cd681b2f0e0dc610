#pragma once

#include <array>
#include <string>

struct Vars {
    // The screens whose loading the screen manager covers with its input mask.
    static constexpr std::array<const char*, 2> UILoadingMasks{"TeamPlatPanel", "NewTaskPanel"};

    // The name of the school; empty for 0 (without a table lookup) and for an id without record.
    static std::string GetSchoolName(int id);
};
