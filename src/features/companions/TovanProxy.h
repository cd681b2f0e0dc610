#pragma once

#include "core/facade/Placeholders.h"
#include "core/model/IDataUpdater.h"

// PLACEHOLDER of the companion proxy: registers as a data model and as a per-frame data updater,
// as the real constructor does. Companion revival, its per-frame work, is not built yet.
class TovanProxy : public PlaceholderModelProxy, public IDataUpdater {
public:
    static constexpr const char* NAME = "TovanProxy";

    TovanProxy();

    void Update() override {}
};
