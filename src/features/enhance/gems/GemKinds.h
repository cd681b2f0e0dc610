#pragma once

#include <cstdint>

// The localisation keys of the four gem kinds' names; a kind outside 1 to 4 has none, and the
// screens then leave the name as it was.
namespace GemKinds {

inline const char* Key(std::int32_t kind) {
    switch (kind) {
        case 1:
            return "RedGem";
        case 2:
            return "YellowGem";
        case 3:
            return "GreenGem";
        case 4:
            return "BlueGem";
        default:
            return nullptr;
    }
}

}  // namespace GemKinds
