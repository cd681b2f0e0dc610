#pragma once

#include <algorithm>
#include <chrono>
#include <iterator>
#include <vector>

namespace realm {

// A desk's later sends wait in a list of entries with a time `at`: the entries whose time has
// come leave it, in their order there, and the rest stay.
template <class Due>
std::vector<Due> TakeDue(std::vector<Due>& due, std::chrono::steady_clock::time_point now) {
    const auto split =
        std::stable_partition(due.begin(), due.end(), [now](const Due& d) { return d.at <= now; });
    std::vector<Due> taken(std::make_move_iterator(due.begin()), std::make_move_iterator(split));
    due.erase(due.begin(), split);
    return taken;
}

}  // namespace realm
