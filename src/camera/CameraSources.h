#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "core/seam/Seam.h"

// What the camera asks of the subsystems that sit above it (they include the camera, so it may not
// include them): the bag's medicine slots and the main HUD's touch areas. Each fills its entries
// when it registers.
struct CameraSources : SeamOwner<CameraSources> {
    // Any medicine set in the medicine slots; absent: none is.
    Seam<bool()> medicineEquiped{this, "medicineEquiped", Provider::Items};
    // The main HUD is open and the screen point lies in its joystick or its skill-button area;
    // absent: the HUD is not open.
    Seam<bool(const glm::vec2& screenPoint)> touchInThumb{this, "touchInThumb", Provider::Hud};
    Seam<bool(const glm::vec2& screenPoint)> touchInSkill{this, "touchInSkill", Provider::Hud};
};
