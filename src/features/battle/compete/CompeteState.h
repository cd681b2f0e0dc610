#pragma once

#include <cstdint>

// The ring duel's acceptance: whether the player takes challenges.
enum class CompeteState : std::int32_t { NONE = 0, ON = 1, OFF = 2 };

// The answer to a challenge.
enum class CompeteAcceptState : std::int32_t { NONE = 0, AGREE = 1, DISAGREE = 2 };

// How a duel ended for the player.
enum class CompeteResultState : std::int32_t { NONE = 0, WIN = 1, LOSE = 2, DRAW = 3 };
