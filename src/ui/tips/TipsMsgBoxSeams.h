#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/seam/Seam.h"

// What the main screen's notice box reads of the world and of the notices; an empty reader
// answers none.
struct TipsMsgBoxSeams : SeamOwner<TipsMsgBoxSeams> {
    // Notice kind and count, in the map's order.
    using NoticeCounts = std::vector<std::pair<std::int32_t, std::int32_t>>;

    Seam<std::optional<std::int32_t>()> currentSceneId{this, "currentSceneId", Provider::World};
    Seam<std::optional<NoticeCounts>()> mapNotices{this, "mapNotices", Provider::Hud};
};
