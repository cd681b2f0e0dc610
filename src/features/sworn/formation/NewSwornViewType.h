#pragma once

#include <cstdint>

// The sworn screen's panels, also the screen type that request and message 6456 carry: the
// verifications open a formation (1 a new group, 6 a newcomer), 10 closes every member's screen.
enum class NewSwornViewType : std::int32_t {
    Verify1 = 1,
    Sorting = 2,
    Naming = 3,
    Manage = 4,
    Created = 5,
    Verify2 = 6,
    ClosePanel = 10,
};
