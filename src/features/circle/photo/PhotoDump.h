#pragma once

#include <iosfwd>

// The photo mode as the executable prints it at the end of a run: whether the screen is open and
// how, the camera, layer 11, the depth of field, the filter, each decoration on screen, the edit
// history's cursor, the six slots and each other character's visibility.
class PhotoDump {
public:
    static void Write(std::ostream& out);
};
