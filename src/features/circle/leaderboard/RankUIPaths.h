#pragma once

// The leaderboard screen.
namespace UIType {
inline constexpr const char* PATH_RANK = "UI/Rank/RankView";
}  // namespace UIType
