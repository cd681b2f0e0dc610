#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/seam/Seam.h"

// What the preview kit asks of the friend circle: the bytes of an object in the circle's store.
// The kit calls it on a pool thread, so its answer may block; none is cached as no data.
struct RenderTextureKitSeams : SeamOwner<RenderTextureKitSeams> {
    Seam<std::optional<std::vector<std::uint8_t>>(const std::string& key)> fetchCloudObject{
        this, "fetchCloudObject", Provider::Circle};
};
