#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/facts/SharedFactsSeams.h"
#include "core/seam/Seam.h"

namespace host {
class GameObject;
}
struct ScenePo;

// What the chat bar asks of the subsystems around it: feature unlocks, team,
// guild, tavern, escort, marriage, ring, dungeons, red envelopes, mail and activities.
// Each subsystem fills its answer when it registers; one nobody filled answers as if there
// were nothing there (every system closed, no team, no guild, nothing to show),
// and an action nobody installed does nothing.
struct ChatBarSeams : SeamOwner<ChatBarSeams> {
    // The guild (the hero's team is a shared fact, its requests the team model's own).
    Seam<bool()> haveGuild{this, "haveGuild", Provider::Guild};
    // Tavern drinking.
    Seam<bool()> inBotArea{this, "inBotArea", Provider::Map};
    Seam<bool()> inBot{this, "inBot", Provider::Map};
    Seam<std::int32_t()> botLeftTime{this, "botLeftTime", Provider::Map};
    Seam<std::int32_t()> botMaxPoints{this, "botMaxPoints", Provider::Map};
    // The scene id of the player's escort cart, none without one; and finding it.
    Seam<std::optional<std::int32_t>()> myCashCarrierScene{this, "myCashCarrierScene",
                                                           Provider::GuildActivities};
    Seam<void()> findCashCarrier{this, "findCashCarrier", Provider::GuildActivities};
    // Marriage: the couple's parade.
    Seam<bool()> inDemonstrationArea{this, "inDemonstrationArea", Provider::Marriage};
    // True when the player is the parading groom or bride (the check shows its own tip).
    Seam<bool(bool showTip)> demonstrationRefuses{this, "demonstrationRefuses", Provider::Marriage};
    Seam<bool()> isCompeting{this, "isCompeting", Provider::Duel};
    // Red envelopes and mail.
    // An arena event's row: its Type and Descrip; none without a row.
    struct ArenaEvent {
        std::int32_t Type = 0;
        std::string Descrip;
    };
    Seam<std::optional<ArenaEvent>(std::int32_t id)> arenaEvent{this, "arenaEvent", Provider::Duel};

    static bool SystemOpen(std::int32_t id) { return SharedFactsSeams::SystemOpen(id); }
};
