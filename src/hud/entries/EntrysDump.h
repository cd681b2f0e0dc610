#pragma once

#include <iosfwd>

// The developer dump of the entry groups and the alert overlay: every right-top and growth button
// with whether it shows, its slot and its red point, whether the right-top group is folded, and
// each alert banner with its text.
class EntrysDump {
public:
    static void Write(std::ostream& out);
};
