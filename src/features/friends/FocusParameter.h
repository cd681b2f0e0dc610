#pragma once

#include <cstdint>

// Which page of the mail and friends screens to open on.
struct FocusParameter {
    enum class View : std::int32_t { None = 0, Mail = 1 };
    View view = View::None;
};
