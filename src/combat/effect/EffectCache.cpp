/*
 * Gives one pooled effect its instance and runs each showing from Open to Close, with Update
 * counting the time down in between. MakeInstance parses the loaded template, and AdoptInstance
 * records the copy's animated parts, trails and particle systems for Open and Close to work on.
 * Until an instance exists, Open returns without showing anything. Two static counters,
 * CurShowedCount here and EffectDisplayCur in EffectHelper, rise when an effect appears and fall
 * when it closes, so a showing has to end through Close to keep them right.
 */
#include "combat/effect/EffectCache.h"

#include <algorithm>
#include <stdexcept>

#include "assets/ResourcesMgr.h"
#include "base/log/DebugUtil.h"
#include "combat/effect/EffectHelper.h"
#include "combat/effect/EndEffectHelper.h"
#include "combat/entity/IEntityChar.h"
#include "combat/scene/ActBatBehavior.h"
#include "host/anim/Animator.h"
#include "host/anim/LegacyAnimation.h"
#include "host/fx/ParticleSystem.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/widgets/Template.h"
#include "world/characters/Hero.h"
#include "world/scene/SceneController.h"

namespace {

// A handle may still resolve to an object already queued for destruction, so both tests are needed
// before the instance is used.
bool IsLive(const host::Handle<host::GameObject>& object) { return object && !object->IsDestroyRequested(); }

// Parent before children, depth first. The order matters because animChildOrigState is filled in
// parallel and matched to this list by index.
void CollectTree(host::GameObject& object, std::vector<host::Handle<host::GameObject>>& into) {
    into.emplace_back(object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectTree(object.GetChild(i), into);
}

template <class T>
std::vector<host::Handle<T>> Handles(const std::vector<T*>& found) {
    return {found.begin(), found.end()};
}

}  // namespace

// followRot has to read the path member, because templatePath has been moved from by then; this
// works since path is declared before followRot. A template named fx/aura_r turns with its owner
// even when IsFollowRot says no.
EffectCache::EffectCache(std::string templatePath, std::int32_t cachedCount)
    : path(std::move(templatePath)), capacityLimit(cachedCount), followRot(path.ends_with("_r")) {}

bool EffectCache::OwnerIsLeader() const { return owner && owner->ByLeader(); }

void EffectCache::MakeInstance(const AssetObject& loaded) {
    // A repeated arrival must not make a second copy while the first is still held.
    if (!loaded || go) return;
    std::shared_ptr<const host::Template> model;
    try {
        model = host::Template::Parse(loaded->text);
    } catch (const std::exception& error) {
        DebugUtil::log("Not Found Effect :" + path + " " + error.what(), DebugUtil::ERROR);
        return;
    }
    effectTemplate = loaded;
    // Under the combat scene's object, which outlives a scene change, when there is one; it is
    // not made for an effect.
    host::GameObject* parent = nullptr;
    if (host::Engine* engine = host::Engine::Current()) {
        if (auto* scene = engine->FindObjectOfType<ActBatBehavior>()) parent = &scene->GetGameObject();
    }
    AdoptInstance(model->Instantiate(parent));
}

void EffectCache::AdoptInstance(host::GameObject& copy) {
    copy.SetActive(false);
    go = copy;
    madeInstance_ = true;
    animators = Handles(copy.GetComponentsInChildren<host::Animator>(true));
    animations = Handles(copy.GetComponentsInChildren<host::LegacyAnimation>(true));
    trails = Handles(copy.GetComponentsInChildren<host::TrailRenderer>(true));
    ps = Handles(copy.GetComponentsInChildren<host::ParticleSystem>(true));
    life = 0;
    // The longest system decides: delay 0.5 with lifetime 1.5 and delay 0 with lifetime 1 give a
    // life of 2. Without particle systems life stays 0 and Open's forceLife alone counts.
    for (const auto& system : ps) life = std::max(life, system->startDelay + system->startLifetime);
    // The animated parts switch children on and off as they play; a reuse starts from the
    // template's own states. The last animator's record is the one kept.
    for (const auto& animator : animators) {
        animChildRenders.clear();
        CollectTree(animator->GetGameObject(), animChildRenders);
        animChildOrigState.clear();
        for (const auto& child : animChildRenders) animChildOrigState.push_back(child->ActiveSelf());
    }
    // Read before Open moves the root: from here on it serves as the offset in the owner's space
    // that Open and Update pass through TransformPoint.
    localPosition = copy.GetTransform().Position();
    copy.GetTransform().SetLocalScale(glm::vec3(1, 1, 1));
}

// The more effects are shown, the nearer to the hero a new one must be; height is ignored and
// distances stay squared. At level 1 with 15 shown, an owner 6 and 8 units away has d2 = 100 and
// is refused, since it must be below 100. At level 0.5 the same 15 exceed the top limit of 10 and
// distance no longer matters. Without a living hero there is nothing to measure against, so the
// effect may show.
bool EffectCache::checkCanShow() const {
    const SceneController* scene = SceneController::instance();
    const Hero* hero = scene ? scene->hero() : nullptr;
    if (!hero || hero->hasDestroyed) return true;
    if (ResourcesMgr::isLowIphone() && !OwnerIsLeader()) return false;
    host::Transform* transform = owner ? owner->Transform() : nullptr;
    if (!transform || OwnerIsLeader()) return true;
    const int n = CurShowedCount;
    const float level = EffectHelper::EffectCountLevel;
    const glm::vec3 from = transform->Position();
    const glm::vec3 to = hero->GetGameObject().GetTransform().Position();
    const float dx = from.x - to.x;
    const float dz = from.z - to.z;
    const float d2 = dx * dx + dz * dz;
    if (n > 20 * level) return false;
    if (n > 18 * level) return d2 < 400;
    if (n > 14 * level) return d2 < 100;
    if (n > 8 * level) return d2 < 36;
    return true;
}

// Sizes are multiplied from the values recorded on the first call, so successive scales do not
// compound: a start size of 2 becomes 6 at scale 3, then 1 at scale 0.5. Both loops must visit
// systems and renderers in the same order, as origSizes holds one or three entries per system with
// no marker between them.
void EffectCache::ApplyScale(float scale) {
    if (origSizes.empty()) {
        for (const auto& system : ps) {
            if (!system) continue;
            origSizes.push_back(system->startSize);
            if (auto* renderer = system->GetGameObject().GetComponent<host::ParticleSystemRenderer>()) {
                origSizes.push_back(renderer->lengthScale);
                origSizes.push_back(renderer->velocityScale);
            }
        }
    }
    std::size_t at = 0;
    for (const auto& system : ps) {
        if (!system) continue;
        if (at < origSizes.size()) system->startSize = origSizes[at++] * scale;
        if (auto* renderer = system->GetGameObject().GetComponent<host::ParticleSystemRenderer>()) {
            if (at < origSizes.size()) renderer->lengthScale = origSizes[at++] * scale;
            if (at < origSizes.size()) renderer->velocityScale = origSizes[at++] * scale;
        }
    }
    go->GetTransform().SetLocalScale(glm::vec3(scale, scale, scale));
}

void EffectCache::Open(float forceLife, float scale) {
    if (!IsLive(go) || !owner || !checkCanShow()) return;
    host::Transform& placed = go->GetTransform();
    if (host::Transform* transform = owner->Transform()) {
        placed.SetPosition(transform->TransformPoint(localPosition * scale));
        placed.SetEulerAngles(transform->EulerAngles());
        if (placed.LocalScale().x != scale) ApplyScale(scale);
    } else {
        glm::vec3 value{0, 0, 0};
        if (owner->GetPos(value)) placed.SetPosition(value);
        if (owner->GetRot(value)) placed.SetEulerAngles(value);
    }
    const float speed = owner->PlaySpeed();
    _tempDuration = std::max(forceLife, life);
    // A stopped or reversed clock would make the display endless or negative: only a real speed
    // stretches the time.
    if (speed != 1 && speed > 0) {
        // Dividing kUnlimited would yield another number, which Update would no longer recognise
        // as endless. A finite time of 3 at speed 1.5 becomes 2.
        if (_tempDuration != kUnlimited) _tempDuration /= speed;
        for (const auto& system : ps) {
            if (system) system->simulationSpeed = speed;
        }
    }
    for (std::size_t i = 0; i < animChildRenders.size() && i < animChildOrigState.size(); ++i) {
        if (animChildRenders[i]) animChildRenders[i]->SetActive(animChildOrigState[i]);
    }
    const float partSpeed = speed > 0 ? speed : 1;
    for (const auto& animator : animators) {
        if (animator) animator->speed = partSpeed;
    }
    for (const auto& animation : animations) {
        if (animation) animation->speed = partSpeed;
    }
    // Tested before SetActive turns active on, so reopening an effect that is already showing does
    // not count it twice.
    if (!active && !OwnerIsLeader()) {
        ++CurShowedCount;
        countedShown_ = true;
    }
    SetActive(true);
}

void EffectCache::SetActive(bool show) {
    // Only a real change of state moves the count; a second show or hide in a row leaves it alone.
    if (isLimit && show != active) EffectHelper::EffectDisplayCur += show ? 1 : -1;
    active = show;
    if (IsLive(go)) go->SetActive(show);
}

void EffectCache::Hide(bool hide) {
    // Unhiding needs active, or a closed effect waiting in its pool would reappear.
    if (IsLive(go) && (hide || active)) go->SetActive(!hide);
}

void EffectCache::Close() {
    if (!active) return;
    _tempDuration = 0;
    if (IsLive(go)) {
        for (const auto& trail : trails) {
            if (trail) trail->Clear();
        }
        for (const auto& system : ps) {
            if (system) system->simulationSpeed = 1;
        }
        for (const auto& animator : animators) {
            if (animator) animator->speed = 1;
        }
        for (const auto& animation : animations) {
            if (animation) animation->speed = 1;
        }
        host::Transform& placed = go->GetTransform();
        // Has to come before the reset below, because the end effect takes over the position and
        // rotation where this one stopped. The 6 is the time after which the end effect is hidden
        // again.
        EndEffectHelper::getInstance().playEffect(endPath, placed.Position(), placed.EulerAngles(), 6, owner,
                                                  path, flyVec);
        placed.SetPosition(glm::vec3(0, 0, 0));
        placed.SetLocalScale(glm::vec3(1, 1, 1));
    }
    // An effect whose object was destroyed under it (a scene change) still gives back its place in
    // both counts, or they would never fall again and the budgets would refuse every effect.
    SetActive(false);
    if (countedShown_ && CurShowedCount > 0) --CurShowedCount;
    countedShown_ = false;
}

void EffectCache::Update(float deltaTime) {
    if (!owner) return;
    if (owner->Outdate()) {
        EffectHelper::Recycle(this);
        return;
    }
    // Owner time also runs during the showing but cannot cut it short. With ownerTime 1, a display
    // time of 3 and ticks of 1, ownerTime is -2 when the third tick closes the effect, and the
    // fourth recycles it. With ownerKeep the time stands still and only Outdate recycles from
    // here.
    if (_tempDuration <= 0 && !ownerKeep) {
        if (ownerTime < 0) {
            EffectHelper::Recycle(this);
            return;
        }
        ownerTime -= deltaTime;
    } else if (_tempDuration > 0 && !ownerKeep) {
        ownerTime -= deltaTime;
    }
    if (!active) return;
    if (_tempDuration != kUnlimited) {
        _tempDuration -= deltaTime;
        if (_tempDuration <= 0) {
            Close();
            return;
        }
    }
    if (!IsLive(go)) return;
    host::Transform& placed = go->GetTransform();
    if (host::Transform* transform = owner->Transform()) {
        if (owner->IsRidingHorse()) {
            // The instance is parked far away instead of being closed, so its display time,
            // already reduced above, keeps running during the ride.
            placed.SetPosition(glm::vec3(1000, 1000, 1000));
            return;
        }
        if (owner->IsFollowPos()) placed.SetPosition(transform->TransformPoint(localPosition));
        if (followRot || owner->IsFollowRot()) placed.SetEulerAngles(transform->EulerAngles());
    } else {
        glm::vec3 value{0, 0, 0};
        if (owner->GetPos(value)) placed.SetPosition(value);
        if (owner->GetRot(value)) placed.SetEulerAngles(value);
    }
}
