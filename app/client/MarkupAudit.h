#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

// Checks, frame by frame, that no label renders the tags of the names a realm run with crafted
// names gives other players: each label that would draw one of them as markup (instead of showing
// it as typed) is reported once on standard error, with its path and what it shows.
class MarkupAudit {
public:
    explicit MarkupAudit(std::vector<std::string> forged);
    // The tags of the realm's crafted names.
    static std::vector<std::string> RealmForgedTags();

    void Check();
    std::size_t Faults() const { return reported_.size(); }

private:
    std::vector<std::string> forged_;
    std::set<std::string> reported_;
};
