#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// One line of the bundle index.
struct AssetBundleInfo {
    std::string name;
    std::string directory;
    std::uint32_t crc = 0;
    // Absent when the line lists none.
    std::optional<std::vector<std::string>> dependencies;
    std::int32_t size = 0;
    std::string content;  // the whole line as read
};

// Index records by name, kept in the order of the index's lines.
class BundleIndex {
public:
    // False (and nothing added) when the name is already there: the first line wins.
    bool Add(AssetBundleInfo info);
    const AssetBundleInfo* Find(const std::string& name) const;
    bool Contains(const std::string& name) const { return at_.count(name) != 0; }
    const std::vector<AssetBundleInfo>& InOrder() const { return list_; }
    std::size_t size() const { return list_.size(); }
    bool empty() const { return list_.empty(); }
    void clear() {
        list_.clear();
        at_.clear();
    }

private:
    std::vector<AssetBundleInfo> list_;
    std::unordered_map<std::string, std::size_t> at_;
};
