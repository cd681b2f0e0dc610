#pragma once

#include <cstdint>
#include <optional>

#include "core/seam/Seam.h"

// Facts that many subsystems read, asked in this one place and answered by the one subsystem that
// knows each, so that the subsystem fills one entry when it joins the client instead of one for
// every reader.
struct SharedFactsSeams : SeamOwner<SharedFactsSeams> {
    // Whether the feature unlocks have opened a system (an OpenSystemType id); absent: none is.
    Seam<bool(std::int32_t systemId)> isSystemOpen{this, "isSystemOpen", Provider::Unlocks};
    // Whether a cutscene plays; absent: none does.
    Seam<bool()> isPlayingCG{this, "isPlayingCG", Provider::Cutscenes};
    // Whether the player went back to role selection and the world is being left; absent: no.
    Seam<bool()> isSelectRole{this, "isSelectRole", Provider::Login};

    // The hero's team: its id, none while the hero is in no team; whether the hero leads it; whether
    // a role is one of its members. The team model fills them when it registers; until then (a
    // process without it, such as a tool or a test) the hero has no team.
    Seam<std::optional<std::int64_t>()> myTeamId{this, "myTeamId", Provider::Team};
    Seam<bool()> isTeamCaptain{this, "isTeamCaptain", Provider::Team};
    Seam<bool(std::int64_t roleId)> isInMyTeam{this, "isInMyTeam", Provider::Team};

    // The hero's camp (0 for none), and whether a role fights in the hero's camp of the activity
    // battle now running (none while no battle knows). Absent: no camp, and no battle that knows the
    // answer.
    Seam<std::int32_t()> localCamp{this, "localCamp", Provider::Role};
    Seam<std::optional<bool>(std::int64_t roleId)> isSameCamp{this, "isSameCamp", Provider::BattleModel};

    // The local player's clan, from the role record; none without a role model or record.
    Seam<std::optional<std::int32_t>()> playerClan{this, "playerClan", Provider::Role};

    static bool SystemOpen(std::int32_t systemId) { return Instance().isSystemOpen(systemId); }
    static bool PlayingCG() { return Instance().isPlayingCG(); }

    static bool SelectingRole() { return Instance().isSelectRole(); }

    // Whether any team model answers at all; readers that behave differently without one ask this.
    static bool TeamKnown() { return Instance().myTeamId.Filled(); }
    static std::optional<std::int64_t> MyTeamId() { return Instance().myTeamId(); }
    static bool HasMyTeam() { return MyTeamId().has_value(); }
    static bool TeamCaptain() { return Instance().isTeamCaptain(); }
    static bool InMyTeam(std::int64_t roleId) { return Instance().isInMyTeam(roleId); }
    static std::int32_t LocalCamp() { return Instance().localCamp(); }
    // None while no battle answers, so that a caller can fall back on its own rule.
    static std::optional<bool> SameCamp(std::int64_t roleId) { return Instance().isSameCamp(roleId); }
    static std::optional<std::int32_t> PlayerClan() { return Instance().playerClan(); }
};
