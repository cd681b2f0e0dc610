#pragma once

#include <cstdint>

// The four kinds of appearance, by the `type` column of the dress table.
enum class DressType : std::int32_t { CLOTH = 1, RIDE = 2, WING = 3, WEAPON = 4 };

// How long an appearance is unlocked; above NONO the value is the period bought.
enum class DressUnLockState : std::int32_t { NONO = 0, WEEK = 1, MONTH = 2, FOREVER = 3 };

// Whether the unlock popup buys an appearance for the first time or renews it.
enum class DressFrom : std::int32_t { normal = 1, refee = 2 };
