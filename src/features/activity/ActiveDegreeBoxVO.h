#pragma once

#include <cstdint>

struct LivePointBoxPo;

enum class BoxState {
    none = 0,
    // Ready to open.
    receive = 1,
    // Taken today.
    received = 2,
    // Not enough live points yet.
    cannotReceived = 3,
};

// One live-point box as the active degree tab shows it.
struct ActiveDegreeBoxVO {
    BoxState boxState = BoxState::none;
    std::int32_t id = 0;
    // The row in the static-data cache, which outlives every record.
    const LivePointBoxPo* po = nullptr;
};
