#pragma once

#include <cstdint>

// The three panels of the mentorship tab, in the order the tab's screen holds them.
enum class TSSelectViewType : std::int32_t { Get_Teacher_View = 1, Recommend_View = 2, Info_View = 3 };
