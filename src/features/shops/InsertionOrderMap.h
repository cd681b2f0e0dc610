#pragma once

#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

// A map that enumerates its entries in the order their keys were first added, as the chamber of
// commerce's menus list types, tabs and rows in the order the table names them. Lookups go through
// an index; entries are never removed one by one.
template <class K, class V>
class InsertionOrderMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.clear();
    }

    iterator find(const K& key) {
        const auto at = index_.find(key);
        return at == index_.end() ? entries_.end()
                                  : entries_.begin() + static_cast<std::ptrdiff_t>(at->second);
    }
    const_iterator find(const K& key) const {
        const auto at = index_.find(key);
        return at == index_.end() ? entries_.end()
                                  : entries_.begin() + static_cast<std::ptrdiff_t>(at->second);
    }
    std::size_t count(const K& key) const { return index_.count(key); }

    V& at(const K& key) { return const_cast<V&>(std::as_const(*this).at(key)); }
    const V& at(const K& key) const {
        const auto found = index_.find(key);
        if (found == index_.end()) throw std::out_of_range("InsertionOrderMap::at: no such key");
        return entries_[found->second].second;
    }

    // The value of the key, added last with its default value when the key is new.
    V& operator[](const K& key) { return emplace(key, V{}).first->second; }

    // Adds the entry at the end unless the key is there already, which keeps its value and place.
    std::pair<iterator, bool> emplace(const K& key, V value) {
        if (const auto found = find(key); found != end()) return {found, false};
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return {entries_.end() - 1, true};
    }

private:
    std::vector<value_type> entries_;
    std::unordered_map<K, std::size_t> index_;
};
