#pragma once

#include <ostream>

// What the map and the player interaction show, for the client's --dump-map: the area map's
// markers, flag and route, the search list and the operation menu's buttons.
namespace MapDump {
void Write(std::ostream& out);
}
