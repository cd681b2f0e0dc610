#pragma once

#include <cstdint>
#include <optional>

#include "core/seam/Seam.h"

// Facts that many subsystems read, asked in this one place and answered by the one subsystem that
// knows each, so that the subsystem fills one entry when it joins the client instead of one for
// every reader.
struct SharedFacts : SeamOwner<SharedFacts> {
    // Whether the feature unlocks have opened a system (an OpenSystemType id); absent: none is.
    Seam<bool(std::int32_t systemId)> isSystemOpen{this, "isSystemOpen", Provider::Unlocks};
    // Whether a cutscene plays; absent: none does.
    Seam<bool()> isPlayingCG{this, "isPlayingCG", Provider::Cutscenes};
    // Whether the player went back to role selection and the world is being left; absent: no.
    Seam<bool()> isSelectRole{this, "isSelectRole", Provider::Login};

    // The hero's team: its id, none while the hero is in no team; whether the hero leads it; whether
    // a role is one of its members. Absent: the team model is not built, and the hero has no team.
    Seam<std::optional<std::int64_t>()> myTeamId{this, "myTeamId", Provider::Team};
    Seam<bool()> isTeamCaptain{this, "isTeamCaptain", Provider::Team};
    Seam<bool(std::int64_t roleId)> isInMyTeam{this, "isInMyTeam", Provider::Team};

    // The hero's camp (0 for none), and whether a role fights in the hero's camp of the activity
    // battle now running. Absent: no camp, and no battle that knows the answer.
    Seam<std::int32_t()> localCamp{this, "localCamp", Provider::Role};
    Seam<bool(std::int64_t roleId)> isSameCamp{this, "isSameCamp", Provider::Battle};

    // The local player's clan, from the role record; none without a role model or record.
    Seam<std::optional<std::int32_t>()> playerClan{this, "playerClan", Provider::Role};

    static bool SystemOpen(std::int32_t systemId) {
        const auto& open = Instance().isSystemOpen;
        return open && open(systemId);
    }
    static bool PlayingCG() {
        const auto& playing = Instance().isPlayingCG;
        return playing && playing();
    }

    static bool SelectingRole() {
        const auto& selecting = Instance().isSelectRole;
        return selecting && selecting();
    }

    // Whether any team model answers at all; readers that behave differently without one ask this.
    static bool TeamKnown() { return static_cast<bool>(Instance().myTeamId); }
    static std::optional<std::int64_t> MyTeamId() {
        const auto& team = Instance().myTeamId;
        return team ? team() : std::nullopt;
    }
    static bool HasMyTeam() { return MyTeamId().has_value(); }
    static bool TeamCaptain() {
        const auto& captain = Instance().isTeamCaptain;
        return captain && captain();
    }
    static bool InMyTeam(std::int64_t roleId) {
        const auto& member = Instance().isInMyTeam;
        return member && member(roleId);
    }
    static std::int32_t LocalCamp() {
        const auto& camp = Instance().localCamp;
        return camp ? camp() : 0;
    }
    // None while no battle answers, so that a caller can fall back on its own rule.
    static std::optional<bool> SameCamp(std::int64_t roleId) {
        const auto& same = Instance().isSameCamp;
        if (!same) return std::nullopt;
        return same(roleId);
    }
    static std::optional<std::int32_t> PlayerClan() {
        const auto& clan = Instance().playerClan;
        return clan ? clan() : std::nullopt;
    }
};
