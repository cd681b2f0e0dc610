#pragma once

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "base/singleton/Singleton.h"
#include "host/widgets/Graphic.h"

// The sprites of one atlas by name.
struct LRUNode {
    std::map<std::string, host::Sprite> atlasDicNode;
    void Dispose() { atlasDicNode.clear(); }
};

// Sprites by atlas path ("SpriteSheet/icon") and name. Each atlas is read once and kept among
// the 15 most recently used; the 16th evicts the least recently used one.
class SpriteLoader : public Singleton<SpriteLoader> {
public:
    static constexpr std::size_t kCapacity = 15;

    // The sprite, or nullopt. A name missing from "SpriteSheet/icon" is looked up once more in
    // "SpriteSheet/yunyinhuodong".
    static std::optional<host::Sprite> LoadSprite(const std::string& atlasPath,
                                                  const std::string& spriteName);
    static void UnloadAtlas(const std::string& atlasPath);
    static void UnloadAtlas();

    bool IsCached(const std::string& atlasPath) const { return index_.count(atlasPath) != 0; }
    std::size_t CachedCount() const { return order_.size(); }

private:
    LRUNode& Node(const std::string& atlasPath);
    void Drop(const std::string& atlasPath);

    // Most recent first.
    std::list<std::pair<std::string, LRUNode>> order_;
    std::unordered_map<std::string, std::list<std::pair<std::string, LRUNode>>::iterator> index_;
};
