#pragma once

#include <cstdint>

// The ring duel's acceptance: whether the player takes challenges.
enum class CompeteState : std::int32_t { NONE = 0, ON = 1, OFF = 2 };
