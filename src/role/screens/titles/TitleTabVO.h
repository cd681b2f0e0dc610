#pragma once

#include <cstdint>
#include <string>

// One tab of the titles screen; the nine are built anew each time the screen is filled.
struct TitleTabVO {
    std::int32_t ID = 0;
    bool IsSelect = false;

    // The localised "TitleTabName" followed by the tab's number.
    std::string ToString() const;
};
