#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

// A map that enumerates in the order its keys were first added; a second add of a key keeps the
// first value. The compose window draws its lists in that order.
template <class Key, class Value>
class InsertionMap {
public:
    using Entry = std::pair<Key, Value>;

    // The value of the key, added with `value` when the key is new; whether it was added.
    std::pair<Value*, bool> TryAdd(const Key& key, Value value) {
        const auto [at, added] = index_.try_emplace(key, entries_.size());
        if (added) entries_.emplace_back(key, std::move(value));
        return {&entries_[at->second].second, added};
    }
    Value* Find(const Key& key) {
        const auto at = index_.find(key);
        return at == index_.end() ? nullptr : &entries_[at->second].second;
    }
    const Value* Find(const Key& key) const {
        const auto at = index_.find(key);
        return at == index_.end() ? nullptr : &entries_[at->second].second;
    }
    bool Contains(const Key& key) const { return index_.count(key) != 0; }
    void Reserve(std::size_t count) {
        entries_.reserve(count);
        index_.reserve(count);
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<Key, std::size_t> index_;
};
