#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

// Dictionary walks with a limit on the number of entries, and list compaction.
namespace CollectionTools {

namespace detail {
// A null std::function (or pointer) does nothing; a lambda is never null.
template <class Action>
bool IsNull(const Action& action) {
    if constexpr (std::is_constructible_v<bool, const Action&>) return !static_cast<bool>(action);
    else return false;
}
}  // namespace detail

// The entries in the dictionary's own order, at most `most` of them (none for most <= 0).
template <class Map, class Action>
void Foreach(const Map& dictionary, const Action& action, int32_t most) {
    if (detail::IsNull(action) || most <= 0) return;
    int32_t done = 0;
    for (const auto& [key, value] : dictionary) {
        if (done++ >= most) return;
        action(key, value);
    }
}
template <class Map, class Action>
void ForeachKey(const Map& dictionary, const Action& action, int32_t most) {
    if (detail::IsNull(action)) return;
    Foreach(dictionary, [&](const auto& key, const auto&) { action(key); }, most);
}
template <class Map, class Action>
void ForeachValue(const Map& dictionary, const Action& action, int32_t most) {
    if (detail::IsNull(action)) return;
    Foreach(dictionary, [&](const auto&, const auto& value) { action(value); }, most);
}

// Finds the first item that matches (the predicate answers true; without one, the item is null).
// Without such an item nothing changes; otherwise that item goes and, from there to the end, every
// null item goes too. Items after the first match are not tested with the predicate.
template <class T>
void RemoveNull(std::vector<std::shared_ptr<T>>& list,
                const std::function<bool(const std::shared_ptr<T>&)>& predicate = nullptr) {
    size_t first = 0;
    for (; first < list.size(); ++first) {
        if (predicate ? predicate(list[first]) : list[first] == nullptr) break;
    }
    if (first == list.size()) return;
    std::vector<std::shared_ptr<T>> kept(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(first));
    for (size_t i = first + 1; i < list.size(); ++i) {
        if (list[i]) kept.push_back(list[i]);
    }
    list = std::move(kept);
}

}  // namespace CollectionTools
