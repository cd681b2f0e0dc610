#pragma once

#include <cstdint>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

// A bounded map that drops its least recently used entry past its capacity and disposes the
// value it drops (a value's Dispose(), when it has one). Recency costs O(1): each entry keeps
// its place in the order list. Main thread only.
template <class TKey, class TValue>
class LRUCache {
public:
    static constexpr std::int32_t DEFAULT_CAPACITY = 255;

    LRUCache() = default;
    explicit LRUCache(std::int32_t capacity) : _capacity(capacity < 1 ? DEFAULT_CAPACITY : capacity) {}

    // Stores the value and makes the key the most recent; a present key keeps its old value
    // undisposed. The entry just stored is never the one evicted.
    void Set(const TKey& key, TValue value) {
        auto it = _dictionary.find(key);
        if (it != _dictionary.end()) {
            it->second.value = std::move(value);
            Touch(it->second);
        } else {
            _linkedList.push_front(key);
            _dictionary.emplace(key, Entry{std::move(value), _linkedList.begin()});
        }
        if (Count() > _capacity) EvictLast();
    }

    // The value, or the empty value; a hit becomes the most recent.
    TValue Get(const TKey& key) {
        auto it = _dictionary.find(key);
        if (it == _dictionary.end()) return TValue{};
        Touch(it->second);
        return it->second.value;
    }

    bool TryGetValue(const TKey& key, TValue& value) {
        auto it = _dictionary.find(key);
        if (it == _dictionary.end()) return false;
        Touch(it->second);
        value = it->second.value;
        return true;
    }

    // Presence only: the order stays.
    bool ContainsKey(const TKey& key) const { return _dictionary.count(key) != 0; }

    void Remove(const TKey& key) {
        auto it = _dictionary.find(key);
        if (it == _dictionary.end()) return;
        DisposeQuietly(it->second.value);
        _linkedList.erase(it->second.place);
        _dictionary.erase(it);
    }

    // Disposes every value once, then empties the cache.
    void Clear() {
        for (auto& [key, entry] : _dictionary) Dispose(entry.value);
        _dictionary.clear();
        _linkedList.clear();
    }

    std::int32_t Count() const { return static_cast<std::int32_t>(_dictionary.size()); }
    std::int32_t Capacity() const { return _capacity; }
    // A value below 1, or the current one, is ignored; a lower one evicts down to it.
    void SetCapacity(std::int32_t capacity) {
        if (capacity < 1 || capacity == _capacity) return;
        _capacity = capacity;
        while (Count() > _capacity) EvictLast();
    }

    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        for (const auto& [key, entry] : _dictionary) keys.push_back(key);
        return keys;
    }
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        for (const auto& [key, entry] : _dictionary) values.push_back(entry.value);
        return values;
    }
    // Keys, most recent first.
    const std::list<TKey>& Order() const { return _linkedList; }

private:
    struct Entry {
        TValue value;
        typename std::list<TKey>::iterator place;
    };

    void Touch(Entry& entry) { _linkedList.splice(_linkedList.begin(), _linkedList, entry.place); }

    void EvictLast() {
        const TKey key = _linkedList.back();
        if (auto it = _dictionary.find(key); it != _dictionary.end()) {
            DisposeQuietly(it->second.value);
            _dictionary.erase(it);
        }
        _linkedList.pop_back();
    }

    static void Dispose(TValue& value) {
        if constexpr (requires { value.Dispose(); }) {
            value.Dispose();
        } else if constexpr (requires { value->Dispose(); }) {
            if (value) value->Dispose();
        }
    }
    static void DisposeQuietly(TValue& value) {
        try {
            Dispose(value);
        } catch (...) {
            // A value that fails to dispose still leaves the cache.
        }
    }

    std::int32_t _capacity = DEFAULT_CAPACITY;
    std::unordered_map<TKey, Entry> _dictionary;
    std::list<TKey> _linkedList;
};
