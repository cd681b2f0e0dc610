#pragma once

#include <functional>

#include "core/seam/Seam.h"

// What the static-data start-up load asks of the asset layer above it.
struct StaticDataSeams : SeamOwner<StaticDataSeams> {
    // Opens the load's two bundles through the asset manager and calls back once both are usable
    // (they are then resident under their file names). While it is empty they are opened from the
    // registry's folder.
    Seam<void(std::function<void()> opened)> openBundles{this, "openBundles", Provider::Assets};
};
