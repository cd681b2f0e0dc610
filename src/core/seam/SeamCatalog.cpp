/*
 * Keeps the process-wide list of seam entries. Each entry files itself when constructed and
 * unfiles itself when destroyed, so the list holds plain pointers and owns nothing. One mutex
 * guards the list and the counter; listing and resetting copy the pointers under it and do the
 * rest of their work unlocked.
 */
#include "core/seam/SeamCatalog.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>

#include "base/singleton/ProcessLifetime.h"
#include "base/singleton/TestReset.h"
#include "core/seam/Seam.h"

namespace {

struct Filed {
    std::mutex lock;
    std::vector<SeamEntry*> entries;
    // Only ever grows, so a number is not reused after an entry unfiles.
    std::size_t next = 0;
};

Filed& filed() {
    // Entries of owners made at exit may still unfile themselves.
    static ProcessLifetime<Filed> instance;
    return instance.get();
}

}  // namespace

SeamEntry::SeamEntry(std::string_view owner, std::string_view name, Provider provider)
    : owner_(owner), name_(name), provider_(provider) {
    // Runs before the derived Seam is constructed, so File may store the address but must not call
    // the entry's virtual methods.
    sequence_ = SeamCatalog::File(*this);
}

SeamEntry::~SeamEntry() { SeamCatalog::Unfile(*this); }

std::string SeamEntry::PlaceOf(const SeamPlace& where) {
    // A compiler names a file as its command line did: from the source tree's absolute path, or
    // relative to the build folder when a compiler cache rewrote the paths. This file's own name
    // tells the second spelling, the build's definition the first.
    static const std::string_view relativeRoot = [] {
        constexpr std::string_view self = "src/core/seam/SeamCatalog.cpp";
        std::string_view file = __builtin_FILE();
        if (file.ends_with(self)) file.remove_suffix(self.size());
        return file;
    }();
    static constexpr std::string_view absoluteRoot = CLIENT_SOURCE_ROOT;
    std::string_view file = where.file ? where.file : "";
    if (!absoluteRoot.empty() && file.starts_with(absoluteRoot))
        file.remove_prefix(absoluteRoot.size());
    else if (!relativeRoot.empty() && file.starts_with(relativeRoot))
        file.remove_prefix(relativeRoot.size());
    while (file.starts_with("../") || file.starts_with("./")) file.remove_prefix(file.find('/') + 1);
    return std::string(file) + ':' + std::to_string(where.line);
}

std::size_t SeamCatalog::File(SeamEntry& entry) {
    // The static makes the first filing register the full reset, once per process; the pointer
    // type picks the overload without arguments.
    [[maybe_unused]] static const bool resetFiled = TestReset::File(&SeamCatalog::ResetForTests);
    Filed& all = filed();
    std::lock_guard lock(all.lock);
    all.entries.push_back(&entry);
    return all.next++;
}

void SeamCatalog::Unfile(const SeamEntry& entry) {
    Filed& all = filed();
    std::lock_guard lock(all.lock);
    std::erase(all.entries, &entry);
}

std::vector<const SeamEntry*> SeamCatalog::Entries() {
    std::vector<const SeamEntry*> entries;
    {
        Filed& all = filed();
        std::lock_guard lock(all.lock);
        entries.assign(all.entries.begin(), all.entries.end());
    }
    // Sorts by owner name, then filing number: A0, B1, A2 comes out as A0, A2, B1.
    std::sort(entries.begin(), entries.end(), [](const SeamEntry* a, const SeamEntry* b) {
        return std::tuple(a->Owner(), a->Sequence()) < std::tuple(b->Owner(), b->Sequence());
    });
    return entries;
}

namespace {

// Clears after releasing the lock, because destroying a stored callable can run code that files or
// unfiles an entry, and std::mutex cannot be locked twice by one thread. Entries stay in the
// catalog, only empty.
void ClearWhere(bool (*wanted)(const SeamEntry&, std::string_view), std::string_view owner) {
    std::vector<SeamEntry*> entries;
    {
        Filed& all = filed();
        std::lock_guard lock(all.lock);
        entries = all.entries;
    }
    for (SeamEntry* entry : entries)
        if (wanted(*entry, owner)) entry->Clear();
}

}  // namespace

void SeamCatalog::ResetForTests() {
    ClearWhere([](const SeamEntry&, std::string_view) { return true; }, {});
}

void SeamCatalog::ResetForTests(std::string_view owner) {
    ClearWhere([](const SeamEntry& entry, std::string_view name) { return entry.Owner() == name; }, owner);
}
