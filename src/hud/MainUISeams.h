#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/facts/SharedFactsSeams.h"
#include "core/seam/Seam.h"

// What the HUD mediator asks of the subsystems that are built elsewhere: cutscenes, feature
// unlocks (whether a system is open), the skill model's genres, the wedding parade, the tavern and the
// stall red point. Each provider fills its entries when it registers; an empty entry
// means the neighbour is absent, and the HUD then does what it does without it (named at each entry).
struct MainUISeams : SeamOwner<MainUISeams> {
    // The wedding parade of the player is on (the check shows its own tip when asked); absent:
    // no parade. The parade point asked for (23218 while a parade is on); absent: nothing.
    Seam<bool(bool showTip)> isMarryDemonstration{this, "isMarryDemonstration", Provider::Marriage};
    Seam<void()> requestQueryDemensonstrationPoint{this, "requestQueryDemensonstrationPoint",
                                                   Provider::Marriage};
    // Stops the tavern drinking (7035); absent: nothing.
    Seam<void()> stopBotRequest{this, "stopBotRequest", Provider::Map};

    bool Demonstration(bool showTip) const { return isMarryDemonstration(showTip); }
    bool SystemOpen(std::int32_t id) const { return SharedFactsSeams::SystemOpen(id); }
};
