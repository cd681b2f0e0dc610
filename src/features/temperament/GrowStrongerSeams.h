#pragma once

#include <cstdint>
#include <vector>

#include "core/seam/Seam.h"

struct ItemVO;

// What the grow-stronger ratings ask of the features above the growth guide: the worn equipment,
// the strengthen and gem levels, the school points and practice level, and the companions' levels.
// Empty: nothing worn, nothing strengthened or set, no points.
struct GrowStrongerSeams : SeamOwner<GrowStrongerSeams> {
    Seam<std::vector<const ItemVO*>()> getRoleEquip{this, "getRoleEquip", Provider::Items};
    // Every slot's strengthen level.
    Seam<std::vector<std::int32_t>()> strengthenLevels{this, "strengthenLevels", Provider::Enhance};
    // The levels of all set gems, summed.
    Seam<std::int32_t()> allGemLevel{this, "allGemLevel", Provider::Enhance};
    // The school skill points, and the practice level.
    Seam<std::int32_t()> genreAllPoint{this, "genreAllPoint", Provider::SkillModel};
    Seam<std::int32_t()> trainLevel{this, "trainLevel", Provider::SkillModel};
    // All companions' levels together, as the server last told them.
    Seam<std::int32_t()> tovanAllLevel{this, "tovanAllLevel", Provider::Companions};
};
