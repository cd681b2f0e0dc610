#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/seam/Seam.h"

// What the minimap asks of the subsystems beside it that it may not include: the team, the
// activity and guild-war models, the wedding parade and the activity battle's camps. Each subsystem installs
// its answer when its classes are registered; one nobody installed answers as if there were nothing there (no
// team, no accepted quest, no finals, no parade, no same camp).
struct MiniMapSeams : SeamOwner<MiniMapSeams> {
    // The guild-war finals run; the finals record's matchCount, none without one.
    Seam<bool()> isOpenGangWarsFinal{this, "isOpenGangWarsFinal", Provider::GuildWar};
    Seam<std::optional<std::int32_t>()> finalMatchCount{this, "finalMatchCount", Provider::GuildWar};
    // The player parades at a wedding (the check shows its own tip when asked).
    Seam<bool(bool showTip)> weddingParadeCheck{this, "weddingParadeCheck", Provider::Marriage};

    static bool GangWarsFinal() { return Instance().isOpenGangWarsFinal(); }
    static std::optional<std::int32_t> FinalMatchCount() { return Instance().finalMatchCount(); }
    static bool WeddingParade(bool showTip) { return Instance().weddingParadeCheck(showTip); }
};
