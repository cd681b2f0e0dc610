#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The display records of the sworn candidates, keyed by role id and kept in the order they were
// first added (the team's members in team order, then the friends), which is the order the
// panels draw their cells in. Adding a role again replaces its record in place.
struct SwornRoleData {
    std::int64_t roleid = 0;
    std::string name;
    std::int32_t clan = 0;
    std::int32_t lv = 0;
};

class SwornRoleTable {
public:
    using Entry = std::pair<std::int64_t, SwornRoleData>;
    using const_iterator = std::vector<Entry>::const_iterator;

    void Add(const SwornRoleData& data) {
        for (Entry& entry : entries_)
            if (entry.first == data.roleid) {
                entry.second = data;
                return;
            }
        entries_.emplace_back(data.roleid, data);
    }
    const_iterator find(std::int64_t roleid) const {
        for (auto at = entries_.begin(); at != entries_.end(); ++at)
            if (at->first == roleid) return at;
        return entries_.end();
    }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
};
