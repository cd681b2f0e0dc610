#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "core/seam/Seam.h"

// What the camera asks of the subsystems that sit above it (they include the camera, so it may not
// include them): the bag's medicine slots, the main HUD's touch areas, the task model's NPCs
// that a cutscene's end hides, and the fashion view and the wedding that hold the zoom. Each fills its
// entries when it registers.
struct CameraSeams : SeamOwner<CameraSeams> {
    // Any medicine set in the medicine slots; absent: none is.
    Seam<bool()> medicineEquiped{this, "medicineEquiped", Provider::Items};
    // The main HUD is open and the screen point lies in its joystick or its skill-button area;
    // absent: the HUD is not open.
    Seam<bool(const glm::vec2& screenPoint)> touchInThumb{this, "touchInThumb", Provider::Hud};
    Seam<bool(const glm::vec2& screenPoint)> touchInSkill{this, "touchInSkill", Provider::Hud};
    // Takes the next NPC template id the task model queued to hide once the cutscene lock ends;
    // none when the queue is empty. Absent: nothing is queued.
    Seam<std::optional<std::int32_t>()> takeNeedDisableNpc{this, "takeNeedDisableNpc", Provider::Quests};
    // The fashion view lets the orbit camera zoom while the hero rides (its mount tab does not);
    // absent: it does.
    Seam<bool()> dressCanChangeZoom{this, "dressCanChangeZoom", Provider::Fashion, true};
    // The fashion screen is open, which keeps the far zoom from turning the camera back and from
    // showing the head bars' layer; absent: it is closed.
    Seam<bool()> dressViewOpen{this, "dressViewOpen", Provider::Fashion};
    // The player is the groom or the bride inside the wedding's demonstration area, where the
    // view is held; absent: never.
    Seam<bool()> marryMajorInDemonstrationArea{this, "marryMajorInDemonstrationArea", Provider::Marriage};
};
