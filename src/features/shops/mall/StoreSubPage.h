#pragma once

#include <cstdint>

// The mall's tabs; 0 is no tab yet (and opens as the month card).
enum class StoreSubPage : std::int32_t { GOLD = 1, SilVER = 2, MONTHCARD = 3 };
