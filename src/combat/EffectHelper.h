#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetObject.h"

namespace host {
class GameObject;
}

// One pooled combat effect: the effect template it shows (none until its load has arrived) and
// whether it survives the effect clear.
class EffectCache {
public:
    std::string path;
    AssetObject effectTemplate;
    std::int32_t skillId = 0;
    std::int32_t uid = 0;
    std::int64_t roleId = 0;
    bool alwaysShow = false;
    bool nodelete = false;
};

// The combat effects by path, each path a pool. Effect templates load once per path through the
// resource manager and stay in the URL-keyed cache as never-released entries. Main thread only.
class EffectHelper {
public:
    struct Pool {
        std::int32_t capacity = 0;
        std::vector<std::shared_ptr<EffectCache>> effects;
    };

    // A new pooled effect of the path, pushed onto its pool (of at least `cachedCount` places).
    // Only the ownerless road is built: an owner, its time and the end effect are not yet used.
    static std::shared_ptr<EffectCache> GetEffectItem(const std::string& path, host::GameObject* owner,
                                                      float ownedTime, bool ownerKeep,
                                                      std::int32_t cachedCount, bool alwaysShow,
                                                      const std::string& endPath, std::int32_t skillId,
                                                      std::int32_t uid, std::int64_t roleId);
    // Destroys every pooled effect not marked nodelete and forgets the paths left empty.
    static void ClearEffects();

    static const std::map<std::string, Pool>& Pools() { return pools_; }
    static void ResetForTests();

private:
    static void Arrived(const std::string& path, AssetObject loaded);

    static inline std::map<std::string, Pool> pools_;
};
