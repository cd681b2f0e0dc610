#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/CacheManager.h"
#include "host/bundle/Bundle.h"

namespace AssetsManager {

// A bundle the streaming loader opened: the bundle (none once it is unloaded), the bundles the
// manifest says it needs (read on first need) and the assets taken from it, while they live.
struct AssetBundleWrap {
    std::unique_ptr<host::Bundle> ab;
    std::optional<std::vector<std::string>> dependencies;
    std::map<std::string, std::weak_ptr<host::Asset>> origObjsDic;
};

// The streaming loader's bundles in the cache, by their path below the streaming assets.
using BundleEntry = CacheItem<std::shared_ptr<AssetBundleWrap>>;
using BundleCache = CacheManager<std::shared_ptr<AssetBundleWrap>>;

}  // namespace AssetsManager
