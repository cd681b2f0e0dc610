#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "assets/AssetObject.h"
#include "host/scene/Object.h"

namespace host {
class Animator;
class GameObject;
class ParticleSystem;
class TrailRenderer;
class LegacyAnimation;
}  // namespace host
class IOwnedEffect;

// One pooled instance of a combat effect template. It follows its owner while shown, counts
// against the two display budgets, and goes back to its path's pool when recycled. The instance
// lives in EffectHelper's list of all effects from its creation until it is destroyed.
class EffectCache {
public:
    // A display time that never runs out.
    static constexpr float kUnlimited = std::numeric_limits<float>::max();

    EffectCache(std::string templatePath, std::int32_t cachedCount);
    EffectCache(const EffectCache&) = delete;
    EffectCache& operator=(const EffectCache&) = delete;

    // Shows the effect on its owner for at least `forceLife` seconds (its particles' own life when
    // longer), scaled; nothing without an instance, without an owner or when the show rule refuses.
    void Open(float forceLife, float scale);
    // Ends the showing (a hidden effect is left alone) and plays its end effect.
    void Close();
    // One frame: the owner's time, the display time, the following of the owner.
    void Update(float deltaTime);
    // Shown or hidden, keeping the count of limited effects shown.
    void SetActive(bool show);
    // Hides or shows the instance only; the counts and `active` stay.
    void Hide(bool hide);
    // Whether an effect of this owner may show now, given how many others are shown.
    bool checkCanShow() const;

    // Seconds of showing left: 0 when closed, kUnlimited for an endless one.
    float TempDuration() const { return _tempDuration; }
    // Makes the instance from a loaded template (the load's arrival); a text that is no template
    // leaves the effect without one.
    void MakeInstance(const AssetObject& loaded);
    // Takes an instantiated copy as this effect's instance: hidden, its parts recorded.
    void AdoptInstance(host::GameObject& copy);
    // Whether the instance was made (and may since have been destroyed with its scene).
    bool HasMadeInstance() const { return madeInstance_; }
    // Destroyed: it waits only to leave the list of all effects.
    bool IsDestroyed() const { return dead_; }

    std::string path;
    bool active = false;
    std::string endPath;
    std::vector<host::Handle<host::GameObject>> animChildRenders;
    std::vector<bool> animChildOrigState;
    host::Handle<host::GameObject> go;
    std::vector<host::Handle<host::Animator>> animators;
    std::vector<host::Handle<host::LegacyAnimation>> animations;
    std::vector<host::Handle<host::ParticleSystem>> ps;
    std::vector<host::Handle<host::TrailRenderer>> trails;
    // Per particle system: start size, then the renderer's length and velocity scales when it
    // has a renderer.
    std::vector<float> origSizes;
    bool isLimit = false;
    float life = 0;
    glm::vec3 localPosition{0, 0, 0};
    IOwnedEffect* owner = nullptr;
    float ownerTime = 0;
    bool ownerKeep = false;
    bool alwaysShow = false;
    std::int32_t capacityLimit = 3;
    bool followRot = false;
    glm::vec3 flyVec{0, 0, 0};
    bool nodelete = false;
    // The template this effect was made from, none until it has loaded.
    AssetObject effectTemplate;

    // Shown effects whose owner is not the hero's.
    static inline std::int32_t CurShowedCount = 0;

private:
    bool OwnerIsLeader() const;
    void ApplyScale(float scale);

    float _tempDuration = 0;
    bool madeInstance_ = false;
    // Counted in CurShowedCount by the open that showed it; the owner's answer may differ by the
    // close (an owner going away answers as nobody's).
    bool countedShown_ = false;
    friend class EffectHelper;
    // Set when the effect is destroyed; it leaves the list of all effects at the end of the tick.
    bool dead_ = false;
};
