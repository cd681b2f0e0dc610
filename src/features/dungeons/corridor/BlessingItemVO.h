#pragma once

#include <cstdint>
#include <string>

// One blessing of the blessing choice: its buff id (a buff table row), its place in the list of
// blessings, which picks its counter, its price in corridor points and the layers bought here.
struct BlessingItemVO {
    std::string value;
    std::int32_t id = 0;
    std::string cost;
    bool isShowLayer = false;
    std::int32_t layerCount = 0;
    std::int32_t maxLayerCount = 0;
};
