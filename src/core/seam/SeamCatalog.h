#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

class SeamEntry;

// Every seam entry of the process, filed by its constructor. Owners are made on first use and live
// to the end, so the catalog of a client holds the entries of every owner its code reaches.
class SeamCatalog {
public:
    // By owner name, then in declaration order.
    static std::vector<const SeamEntry*> Entries();
    // Empties every entry; filed with TestReset, so that a test starts with no seam filled.
    static void ResetForTests();
    // Empties the entries of one owner.
    static void ResetForTests(std::string_view owner);

private:
    friend class SeamEntry;
    static std::size_t File(SeamEntry& entry);
    static void Unfile(const SeamEntry& entry);
};
