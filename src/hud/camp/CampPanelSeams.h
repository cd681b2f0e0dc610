#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/seam/Seam.h"

// What the HUD's camp widgets read of the camp model, which sits above the HUD.
struct CampPanelSeams : SeamOwner<CampPanelSeams> {
    // The last six camp PvP scores (three capture progresses, three owners); absent or null: none
    // has come.
    Seam<std::shared_ptr<std::vector<std::int32_t>>()> campPvpScores{this, "campPvpScores",
                                                                     Provider::BattleCamps};
};
