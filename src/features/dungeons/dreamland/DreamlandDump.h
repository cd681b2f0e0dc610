#pragma once

#include <iosfwd>

// The challenge modes' models as text: the dreamland's points and burning points with those of
// the ring-quest pass layer and the menu's rows, and the secret land's map, enemy count, last
// pick and untaken boxes.
class DreamlandDump {
public:
    static void Write(std::ostream& out);
};
