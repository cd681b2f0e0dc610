/*
 * Hands out combat effects, takes them back and ticks them. The registry owns each effect through
 * a unique_ptr, while the pools and the owners' CacheDic maps hold plain pointers that Destroy has
 * to remove before the memory goes. GetEffectItem looks in the owner's map first, then in the
 * pool, and creates an effect last; Recycle leads back to the pool or on to Destroy. Templates
 * load asynchronously and reach their effect by serial number. Destroy only marks an effect dead,
 * and Sweep frees it once no tick is walking the list.
 */
#include "combat/effect/EffectHelper.h"

#include <algorithm>

#include "assets/CacheManager.h"
#include "assets/ResourcesMgr.h"
#include "base/log/DebugUtil.h"
#include "base/singleton/TestReset.h"
#include "combat/effect/EndEffectHelper.h"
#include "combat/entity/CharacterWrap.h"
#include "combat/entity/IEntityChar.h"
#include "core/data/StaticDataManager.h"
#include "core/records/NewSkillPo.h"
#include "core/records/SystemParamPo.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "util/string/StringUtil.h"
#include "world/characters/Hero.h"
#include "world/characters/Monster.h"
#include "world/characters/Player.h"
#include "world/scene/SceneController.h"

namespace {

// Initialised for its side effect, filing the reset function; the value itself is not read.
[[maybe_unused]] const bool kEffectHelperResetFiled = TestReset::File(&EffectHelper::ResetForTests);

using EffectTemplates = AssetsManager::CacheManager<AssetObject>;

// Key of the parameter row whose text holds the display limit.
constexpr std::int32_t kDisplayLimitParam = 350;

struct Registry {
    // Every effect made, in creation order.
    std::vector<std::unique_ptr<EffectCache>> all;
    // While the tick walks the list, destroyed effects wait for its end.
    int ticking = 0;
    // Serial numbers of live effects, so that a late template load finds its effect or nothing.
    std::map<std::uint64_t, EffectCache*> bySerial;
    // The reverse of bySerial, and the two must change together. Recycle looks a pointer up here
    // to learn whether it is live without reading through it.
    std::map<const EffectCache*, std::uint64_t> serialOf;
    // Serials are not reused, and ResetForTests leaves this counter alone, so a load begun before
    // a reset cannot match an effect made after it.
    std::uint64_t nextSerial = 1;
};

Registry& Effects() {
    static Registry registry;
    return registry;
}

// Erasing during a tick would shift the indexes UpdateEffects is walking and could free the very
// effect whose Update is still running.
void Sweep() {
    Registry& registry = Effects();
    if (registry.ticking > 0) return;
    std::erase_if(registry.all,
                  [](const std::unique_ptr<EffectCache>& effect) { return effect->IsDestroyed(); });
}

// A backslash counts only when there is no slash: fx/hit gives hit and fx\hit gives hit, but a/b\c
// gives b\c.
std::string AssetNameOf(const std::string& path) {
    std::size_t at = path.rfind('/');
    if (at == std::string::npos) at = path.rfind('\\');
    return at == std::string::npos ? path : path.substr(at + 1);
}

// An effect still waiting for its template has made no instance yet, so it does not count as lost
// and may stay pooled.
bool LostInstance(const EffectCache& effect) {
    return effect.HasMadeInstance() && (!effect.go || effect.go->IsDestroyRequested());
}

bool InStack(const std::vector<EffectCache*>& stack, const EffectCache* effect) {
    return std::find(stack.begin(), stack.end(), effect) != stack.end();
}

// A missing row or text that is no number gives 0, which GetEffectItem takes as not read yet, so
// it reads again on the next limited request.
std::int32_t ReadDisplayLimit() {
    const SystemParamPo* row = StaticDataManager::Instance().GetStaticData<SystemParamPo>(kDisplayLimitParam);
    return row ? StringUtil::TryParseInt(row->param).value_or(0) : 0;
}

}  // namespace

EffectCache* EffectHelper::GetEffectItem(const std::string& path, IOwnedEffect* owner, float ownedTime,
                                         bool ownerKeep, std::int32_t cachedCount, bool alwaysShow,
                                         const std::string& endPath, std::int32_t skillId, std::int32_t uid,
                                         std::int64_t roleId) {
    if (ResourcesMgr::isLowIphone() && !(owner && owner->ByLeader())) return nullptr;
    if (owner) {
        bool isLimit = false;
        if (skillId >= 1) {
            const SceneController* scene = SceneController::instance();
            Character* character = nullptr;
            // The role id takes precedence over the uid. With neither, or when no character is
            // found, the effect is not limited.
            if (scene && roleId != 0) {
                character = scene->getCharacterByRoleId(roleId);
            } else if (scene && uid != 0) {
                character = scene->getCharacter(uid);
            }
            if (character) isLimit = IsLimit(character, skillId);
            if (isLimit) {
                if (EffectDisplayLimit == 0) EffectDisplayLimit = ReadDisplayLimit();
                if (EffectDisplayCur >= EffectDisplayLimit) return nullptr;
            }
        }
        auto& caches = owner->CacheDic();
        // An owner holds at most one effect per path in its map. A repeated request gets that same
        // effect with a new end path and no flight, while its owner time, keep flag and limit flag
        // stay as they were set before.
        if (auto it = caches.find(path); it != caches.end() && it->second) {
            it->second->endPath = endPath;
            it->second->flyVec = glm::vec3(0, 0, 0);
            return it->second;
        }
        // Destroy removes the effect from this same stack, which is what ends the loop; it leaves
        // the map key in place, so the iterator stays valid.
        if (auto it = pool.find(path); it != pool.end()) {
            // An idle effect whose instance went with its scene could never show again.
            while (!it->second.empty() && LostInstance(*it->second.back())) Destroy(it->second.back());
        }
        if (auto it = pool.find(path); it != pool.end() && !it->second.empty()) {
            EffectCache* effect = it->second.back();
            it->second.pop_back();
            initOwner(*effect, owner, ownedTime, ownerKeep, isLimit);
            effect->endPath = endPath;
            effect->flyVec = glm::vec3(0, 0, 0);
            return effect;
        }
        EffectCache* effect = CreateEffectItem(path, cachedCount);
        effect->alwaysShow = alwaysShow;
        effect->endPath = endPath;
        initOwner(*effect, owner, ownedTime, ownerKeep, isLimit);
        return effect;
    }
    EffectCache* effect = CreateEffectItem(path, cachedCount);
    effect->alwaysShow = alwaysShow;
    effect->endPath = endPath;
    Recycle(effect);
    // A full pool destroyed it: nothing to hand back.
    return effect->dead_ ? nullptr : effect;
}

// Called for new or idle effects, which are hidden. That matters for isLimit: changed during a
// showing, it would make SetActive raise EffectDisplayCur without lowering it again, or the
// reverse.
void EffectHelper::initOwner(EffectCache& effect, IOwnedEffect* owner, float ownedTime, bool ownerKeep,
                             bool isLimit) {
    effect.owner = owner;
    effect.ownerTime = ownedTime;
    effect.ownerKeep = ownerKeep;
    effect.isLimit = isLimit;
    if (owner) owner->CacheDic()[effect.path] = &effect;
}

// With a cached template the instance exists on return and can be opened at once. Otherwise it
// arrives with the load, and an Open before that shows nothing. An empty path yields an effect
// that never gets an instance from here.
EffectCache* EffectHelper::CreateEffectItem(const std::string& path, std::int32_t cachedCount) {
    Registry& registry = Effects();
    registry.all.push_back(std::make_unique<EffectCache>(path, cachedCount));
    EffectCache* effect = registry.all.back().get();
    const std::uint64_t serial = registry.nextSerial++;
    // Filed before the load starts, so that its arrival can find the effect however early it
    // comes.
    registry.bySerial[serial] = effect;
    registry.serialOf[effect] = serial;
    if (path.empty()) return effect;
    if (auto cached = EffectTemplates::Instance().GetCachedItem(path)) {
        cached->Retain();
        effect->MakeInstance(cached->target);
        return effect;
    }
    // The callback captures the serial instead of the pointer, because the effect may have been
    // destroyed while the load was running.
    ResourcesMgr::getInstance().loadEffectAsync(
        "Assets/Kelvast/Effect", AssetNameOf(path), [serial, path](AssetObject loaded) {
            if (!loaded) {
                DebugUtil::log("Not Found Effect :" + path, DebugUtil::ERROR);
                return;
            }
            // Two effects of one path requested close together each start a load; the second
            // arrival finds the first one's entry and adds no other.
            if (!EffectTemplates::Instance().GetCachedItem(path)) {
                auto item = std::make_shared<AssetsManager::CacheItem<AssetObject>>(loaded, path, nullptr,
                                                                                    true, 10.0f);
                EffectTemplates::Instance().AddCache(path, item);
            }
            Registry& live = Effects();
            auto it = live.bySerial.find(serial);
            if (it == live.bySerial.end()) return;
            it->second->MakeInstance(loaded);
        });
    return effect;
}

void EffectHelper::Recycle(EffectCache* effect) {
    // A caller may still hold an effect the pool took back after its owner time and then destroyed:
    // only a live effect is touched, so a stale pointer is never read.
    if (!effect || !Effects().serialOf.contains(effect) || effect->dead_) return;
    // Close comes first because it still needs the owner, which it passes on to the end effect.
    if (effect->active) effect->Close();
    if (effect->owner) {
        auto& caches = effect->owner->CacheDic();
        // The entry is removed only if it is this effect, since the owner may hold another one
        // under the same path by now.
        if (auto it = caches.find(effect->path); it != caches.end() && it->second == effect) caches.erase(it);
    }
    effect->owner = nullptr;
    effect->ownerTime = 0;
    auto& stack = pool[effect->path];
    // Recycling twice must not pool the effect twice, or two owners could be given the same one.
    if (InStack(stack, effect)) return;
    // An instance destroyed under the effect (its scene went) can never show again.
    if (!LostInstance(*effect) && static_cast<std::int32_t>(stack.size()) < effect->capacityLimit) {
        stack.push_back(effect);
        return;
    }
    // The lookup above creates the key when it was absent, so an empty stack is dropped again. The
    // stack reference is invalid after this.
    if (stack.empty()) pool.erase(effect->path);
    Destroy(effect);
}

// Expects a closed effect, because the display counts are not given back here: Recycle closes
// first, and pooled effects are already closed. Outside a tick the final Sweep frees the effect
// before this returns.
void EffectHelper::Destroy(EffectCache* effect) {
    Registry& registry = Effects();
    if (auto it = pool.find(effect->path); it != pool.end()) std::erase(it->second, effect);
    if (effect->owner) {
        auto& caches = effect->owner->CacheDic();
        if (auto it = caches.find(effect->path); it != caches.end() && it->second == effect) caches.erase(it);
        effect->owner = nullptr;
    }
    if (effect->go && !effect->go->IsDestroyRequested()) host::Engine::Destroy(*effect->go);
    effect->dead_ = true;
    if (auto it = registry.serialOf.find(effect); it != registry.serialOf.end()) {
        registry.bySerial.erase(it->second);
        registry.serialOf.erase(it);
    }
    Sweep();
}

void EffectHelper::ClearEffects() {
    const bool low = ResourcesMgr::isLowIphone();
    for (auto it = pool.begin(); it != pool.end();) {
        std::vector<EffectCache*> kept;
        // A copy, because Destroy erases from the pool's own vector while this list is being
        // walked. On low-end devices nodelete is ignored and everything idle goes.
        const std::vector<EffectCache*> idle = it->second;
        for (EffectCache* effect : idle) {
            if (effect->nodelete && !low) {
                kept.push_back(effect);
            }
        }
        it->second = kept;
        for (EffectCache* effect : idle) {
            if (!InStack(kept, effect)) Destroy(effect);
        }
        it = it->second.empty() ? pool.erase(it) : std::next(it);
    }
}

// The hero's own effects and those of unknown skills are not limited. An effectShow of 0 limits
// the skill for everyone else; 1 limits it only for players not known to be enemies, so a player
// without a CharacterWrap is limited and a monster is not; other values limit nobody.
bool EffectHelper::IsLimit(Character* character, std::int32_t skillId) {
    if (!character || dynamic_cast<Hero*>(character)) return false;
    const NewSkillPo* skill = StaticDataManager::Instance().GetStaticData<NewSkillPo>(skillId);
    if (!skill) return false;
    if (skill->effectShow == 0) return true;
    if (skill->effectShow != 1) return false;
    if (dynamic_cast<Monster*>(character)) return false;
    if (dynamic_cast<Player*>(character)) {
        auto* wrap = character->GetGameObject().GetComponent<CharacterWrap>();
        return !(wrap && wrap->isEnemy());
    }
    return false;
}

void EffectHelper::UpdateEffects(float deltaTime) {
    Registry& registry = Effects();
    ++registry.ticking;
    // Effects made during the tick wait for the next one.
    const std::size_t count = registry.all.size();
    // Walks by index because an Update that creates effects may reallocate the vector; the effects
    // themselves do not move, being held by pointer.
    for (std::size_t i = 0; i < count && i < registry.all.size(); ++i) {
        EffectCache* effect = registry.all[i].get();
        if (!effect->dead_) effect->Update(deltaTime);
    }
    --registry.ticking;
    Sweep();
    // The lingering end effects move in the same frame, after the effects that left them.
    if (EndEffectHelper* ends = EndEffectHelper::Peek()) ends->Update(deltaTime);
}

void EffectHelper::HideAllEffects() {
    for (const auto& effect : Effects().all) {
        if (!effect->dead_) effect->Hide(true);
    }
}

std::vector<EffectCache*> EffectHelper::AllEffects() {
    std::vector<EffectCache*> live;
    for (const auto& effect : Effects().all) {
        if (!effect->dead_) live.push_back(effect.get());
    }
    return live;
}

void EffectHelper::ReleaseOwner(IOwnedEffect& owner) {
    // Walks a copy of the list, since Recycle may destroy an effect and sweep it out of the
    // registry.
    for (EffectCache* effect : AllEffects()) {
        if (effect->owner == &owner) Recycle(effect);
    }
    // A recycle that failed to find the owner's entry must not leave it pointing at a freed effect.
    owner.CacheDic().clear();
    // Must follow the recycling above: closing an effect can start an end effect that stores this
    // owner again.
    if (auto* end = EndEffectHelper::Peek()) end->ForgetOwner(owner);
}

void EffectHelper::ResetForTests() {
    Registry& registry = Effects();
    registry.all.clear();
    registry.bySerial.clear();
    registry.serialOf.clear();
    registry.ticking = 0;
    pool.clear();
    EffectCountLevel = 1;
    EffectDisplayLimit = 0;
    EffectDisplayCur = 0;
    EffectCache::CurShowedCount = 0;
}
