#pragma once

#include <cstdint>

#include "core/seam/Seam.h"

// Facts that many subsystems read, asked in this one place and answered by the one subsystem that
// knows each, so that the subsystem fills one entry when it joins the client instead of one for
// every reader.
struct SharedFacts : SeamOwner<SharedFacts> {
    // Whether the feature unlocks have opened a system (an OpenSystemType id); absent: none is.
    Seam<bool(std::int32_t systemId)> isSystemOpen{this, "isSystemOpen", Provider::Unlocks};
    // Whether a cutscene plays; absent: none does.
    Seam<bool()> isPlayingCG{this, "isPlayingCG", Provider::Cutscenes};

    static bool SystemOpen(std::int32_t systemId) {
        const auto& open = Instance().isSystemOpen;
        return open && open(systemId);
    }
    static bool PlayingCG() {
        const auto& playing = Instance().isPlayingCG;
        return playing && playing();
    }
};
