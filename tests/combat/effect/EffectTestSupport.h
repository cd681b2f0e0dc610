#pragma once

#include <memory>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "assets/CacheManager.h"
#include "combat/effect/EffectCache.h"
#include "combat/effect/EffectHelper.h"
#include "combat/effect/EndEffectHelper.h"
#include "combat/entity/IEntityChar.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"

// An owner of effects whose answers a test sets: a character (with an object) or a bullet-like
// owner without a transform that gives its place through GetPos.
class FakeOwner : public IOwnedEffect {
public:
    explicit FakeOwner(host::GameObject* object = nullptr) : object_(object) {}
    ~FakeOwner() override { EffectHelper::ReleaseOwner(*this); }

    EffectCaches& CacheDic() override { return caches; }
    void CacheDic(EffectCaches value) override { caches = std::move(value); }
    host::Transform* Transform() const override { return object_ ? &object_->GetTransform() : nullptr; }
    bool IsFollowPos() const override { return followPos; }
    bool IsFollowRot() const override { return followRot; }
    bool GetPos(glm::vec3& out) const override {
        if (!pos) return false;
        out = *pos;
        return true;
    }
    bool GetRot(glm::vec3& out) const override {
        if (!rot) return false;
        out = *rot;
        return true;
    }
    float PlaySpeed() const override { return speed; }
    bool Outdate() const override { return outdate; }
    bool ByLeader() override { return leader; }
    bool PlaySound() const override { return true; }
    bool IsRidingHorse() const override { return riding; }

    EffectCaches caches;
    bool followPos = true;
    bool followRot = false;
    bool outdate = false;
    bool leader = false;
    bool riding = false;
    float speed = 1;
    std::optional<glm::vec3> pos;
    std::optional<glm::vec3> rot;

private:
    host::GameObject* object_;
};

// Puts an effect template in the template cache, so that effects of the path are made at once.
inline void CacheEffectTemplate(const std::string& path) {
    auto asset = std::make_shared<host::TextAsset>(host::TextAsset{path, R"({"name": ")" + path + R"("})"});
    AssetsManager::CacheManager<AssetObject>::Instance().AddCache(
        path, std::make_shared<AssetsManager::CacheItem<AssetObject>>(asset, path, nullptr, true, 10.0f));
}

inline void ResetEffects() {
    EffectHelper::ResetForTests();
    EndEffectHelper::ResetForTests();
    AssetsManager::CacheManager<AssetObject>::ResetForTests();
}
