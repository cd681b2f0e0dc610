/*
 * Hands out combat effects at once and fills in their templates when the loads arrive.
 * GetEffectItem puts a new effect in its path's pool, takes the template from the cache if it is
 * there, and otherwise starts a load unless Loading already lists the path. Arrived takes the path
 * off that list, caches the template and gives it to the pool's effects that still lack one.
 */
#include "combat/EffectHelper.h"

#include <algorithm>

#include "assets/CacheManager.h"
#include "assets/ResourcesMgr.h"
#include "base/singleton/TestReset.h"

namespace {
[[maybe_unused]] const bool kResetFiled = TestReset::File(&EffectHelper::ResetForTests);

using EffectTemplates = AssetsManager::CacheManager<AssetObject>;

// Paths whose template is on its way, so that a burst of effects of one path loads it once.
std::vector<std::string>& Loading() {
    static std::vector<std::string> paths;
    return paths;
}
}  // namespace

std::shared_ptr<EffectCache> EffectHelper::GetEffectItem(const std::string& path, host::GameObject*, float,
                                                         bool, std::int32_t cachedCount, bool alwaysShow,
                                                         const std::string&, std::int32_t skillId,
                                                         std::int32_t uid, std::int64_t roleId) {
    auto effect = std::make_shared<EffectCache>();
    effect->path = path;
    effect->skillId = skillId;
    effect->uid = uid;
    effect->roleId = roleId;
    effect->alwaysShow = alwaysShow;
    Pool& pool = pools_[path];
    // The largest count asked for stands: 3, then 5, then 2 leaves 5.
    pool.capacity = std::max(pool.capacity, cachedCount);
    // Pooled before the load is asked for, since Arrived reaches the waiting effects through the
    // pool.
    pool.effects.push_back(effect);
    if (auto cached = EffectTemplates::Instance().GetCachedItem(path)) {
        effect->effectTemplate = cached->target;
    } else if (std::find(Loading().begin(), Loading().end(), path) == Loading().end()) {
        Loading().push_back(path);
        ResourcesMgr::getInstance().loadEffectAsync(
            "Assets/Kelvast/Effect", path, [path](AssetObject loaded) { Arrived(path, std::move(loaded)); });
    }
    return effect;
}

void EffectHelper::Arrived(const std::string& path, AssetObject loaded) {
    std::erase(Loading(), path);
    // A missing template is asked again by the next effect of the path.
    if (!loaded) return;
    auto item = std::make_shared<AssetsManager::CacheItem<AssetObject>>(loaded, path, nullptr, true, 0.0f);
    item->Retain();
    EffectTemplates::Instance().AddCache(path, item);
    // Looked up with `find`, so a load that ends after ClearEffects does not bring back an empty
    // pool.
    if (auto it = pools_.find(path); it != pools_.end()) {
        for (auto& effect : it->second.effects) {
            if (!effect->effectTemplate) effect->effectTemplate = loaded;
        }
    }
}

void EffectHelper::ClearEffects() {
    for (auto it = pools_.begin(); it != pools_.end();) {
        std::erase_if(it->second.effects, [](const auto& effect) { return !effect->nodelete; });
        // Either branch yields a valid next iterator; an emptied pool takes its capacity with it.
        it = it->second.effects.empty() ? pools_.erase(it) : std::next(it);
    }
}

void EffectHelper::ResetForTests() {
    pools_.clear();
    Loading().clear();
}
