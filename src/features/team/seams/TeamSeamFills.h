#pragma once

#include <cstdint>
#include <memory>

#include "features/team/model/TeamProxy.h"

// Fills every entry the subsystems below the team ask of the team model: the shared facts of
// membership, the world's follow check and teleport, the head bars, the acted flag of the skill
// buttons and the hero's path-finding, combat's health shares, the task kit and the chat links.
// The HUD, above the team, fills its own entries from the queries below in its start-up.
void InstallTeamSeams();

// What the entries ask of the player's team, none where the client holds no team.
namespace TeamSeamQueries {
const TeamSVO* MyTeam();
TeamProxy::Member SelfOf(const TeamSVO& team);
bool IsCaptain();
// The acted flag the away report reads.
void MarkActed();
// Starts (1) or stops (0) following the captain of the team.
void AcceptFollow(std::uint8_t type, std::int32_t teamId);
}  // namespace TeamSeamQueries
