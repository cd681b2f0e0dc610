#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "combat/effect/EffectCache.h"

class Character;
class IOwnedEffect;

// The pools of combat effects by template path, and the list of every effect instance made. An
// effect handed out belongs to its owner until it is recycled; an idle one waits in its pool. The
// combat scene component ticks every effect once a frame (UpdateEffects). Main thread only.
class EffectHelper {
public:
    // Scale of the distance thinning thresholds.
    static inline float EffectCountLevel = 1;
    // Most limited effects shown at once: 0 until first needed.
    static inline std::int32_t EffectDisplayLimit = 0;
    static inline std::int32_t EffectDisplayCur = 0;
    // Idle effects by path, the last pushed on top.
    static inline std::map<std::string, std::vector<EffectCache*>> pool;

    // An effect of the path for the owner, to be opened with EffectCache::Open; null when refused
    // (a low-end device, the display limit). Without an owner the new effect goes straight into
    // its pool (a preload) and is also returned.
    static EffectCache* GetEffectItem(const std::string& path, IOwnedEffect* owner, float ownedTime,
                                      bool ownerKeep, std::int32_t cachedCount, bool alwaysShow,
                                      const std::string& endPath, std::int32_t skillId, std::int32_t uid,
                                      std::int64_t roleId);
    // Gives an effect back to its pool; destroyed when the pool is full.
    static void Recycle(EffectCache* effect);
    // Destroys the idle effects, except those kept with nodelete.
    static void ClearEffects();
    // Whether the skill effects of this character count against the display limit.
    static bool IsLimit(Character* character, std::int32_t skillId);

    // Ticks every effect in creation order (effects destroyed on the way go at the end), then the
    // end effects that drift or follow their owner.
    static void UpdateEffects(float deltaTime);
    // Hides the instance of every effect (a teleport).
    static void HideAllEffects();
    // Every effect in creation order (destroyed ones are gone).
    static std::vector<EffectCache*> AllEffects();
    // Recycles every effect the owner holds: an owner that goes away calls it first, so that no
    // effect keeps a pointer to it.
    static void ReleaseOwner(IOwnedEffect& owner);

    static void ResetForTests();

private:
    static EffectCache* CreateEffectItem(const std::string& path, std::int32_t cachedCount);
    static void initOwner(EffectCache& effect, IOwnedEffect* owner, float ownedTime, bool ownerKeep,
                          bool isLimit);
    static void Destroy(EffectCache* effect);
};
