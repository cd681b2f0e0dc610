#pragma once

#include <iosfwd>

// The developer dump of the minimap and of the level-up and battle-power displays: shown or
// hidden, the minimap's marks and pool, the popup's level and the banner's total.
struct MiniMapDump {
    static void Write(std::ostream& out);
};
