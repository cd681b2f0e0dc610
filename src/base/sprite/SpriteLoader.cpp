#include "base/sprite/SpriteLoader.h"

#include "host/widgets/Resources.h"

LRUNode& SpriteLoader::Node(const std::string& atlasPath) {
    if (auto it = index_.find(atlasPath); it != index_.end()) {
        order_.splice(order_.begin(), order_, it->second);
        return it->second->second;
    }
    LRUNode node;
    for (const std::string& name : host::Resources::Instance().LoadAtlas(atlasPath)) {
        node.atlasDicNode.emplace(name, host::Sprite{atlasPath, name});
    }
    order_.emplace_front(atlasPath, std::move(node));
    index_[atlasPath] = order_.begin();
    while (order_.size() > kCapacity) {
        order_.back().second.Dispose();
        index_.erase(order_.back().first);
        order_.pop_back();
    }
    return order_.front().second;
}

void SpriteLoader::Drop(const std::string& atlasPath) {
    auto it = index_.find(atlasPath);
    if (it == index_.end()) return;
    it->second->second.Dispose();
    order_.erase(it->second);
    index_.erase(it);
}

std::optional<host::Sprite> SpriteLoader::LoadSprite(const std::string& atlasPath,
                                                     const std::string& spriteName) {
    const LRUNode& node = Instance().Node(atlasPath);
    if (auto it = node.atlasDicNode.find(spriteName); it != node.atlasDicNode.end()) return it->second;
    if (atlasPath == "SpriteSheet/icon") return LoadSprite("SpriteSheet/yunyinhuodong", spriteName);
    return std::nullopt;
}

void SpriteLoader::UnloadAtlas(const std::string& atlasPath) { Instance().Drop(atlasPath); }

void SpriteLoader::UnloadAtlas() {
    SpriteLoader& self = Instance();
    for (auto& [path, node] : self.order_) node.Dispose();
    self.order_.clear();
    self.index_.clear();
}
