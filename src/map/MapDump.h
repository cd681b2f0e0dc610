#pragma once

#include <ostream>

// What the map and the player interaction show, for the client's --dump-map: the area map's
// markers, flag and route, the search list, the operation menu's buttons, the revive ways and
// the drinking panel.
namespace MapDump {
void Write(std::ostream& out);
}
