#pragma once

#include <string>

namespace host {
class GameObject;
}

// The award cells of the wave result and final result windows.
class HundredAwards {
public:
    // Replaces the children of list with one item cell per entry of award ("id|count" entries
    // joined by ","). An entry that is no pair of decimal numbers, or whose item has no row, is
    // logged and adds no cell: the text comes from the server.
    static void Fill(host::GameObject& list, const std::string& award);
};
