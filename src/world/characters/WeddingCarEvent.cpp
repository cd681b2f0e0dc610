/*
 * Throws flowers from a model by way of its animation clips. Start waits for the model's parts and
 * then plants a timed event in the first clip; the animator reports events to OnAnimationEvent,
 * which selects an effect by function name. playEffect and loadEffect share objEffect, parent and
 * loading_: an empty objEffect means load, a filled one means show and play.
 */
#include "world/characters/WeddingCarEvent.h"

#include "assets/ResourcesMgr.h"
#include "base/log/DebugUtil.h"
#include "host/fx/ParticleSystem.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "world/scene/SceneObjectFactory.h"

namespace {

constexpr const char* kPlayEffect = "playEffect";
constexpr const char* kLoadEffect2 = "loadEffect2";
// The effects are plain clones: no resource row names them.
constexpr std::int32_t kNoResource = 0;

}  // namespace

void WeddingCarEvent::Start() {
    StopAllCoroutines();
    StartCoroutine(bindFirework());
}

// Polls until the model has a child, then looks for the animator on this same object; without one
// the coroutine ends and no throw is scheduled.
host::Task WeddingCarEvent::bindFirework() {
    while (GetGameObject().ChildCount() == 0) co_await host::WaitForSeconds{BindRetry};
    host::Animator* animator = GetGameObject().GetComponent<host::Animator>();
    if (!animator) co_return;
    host::AnimationEvent event;
    event.time = ThrowTime;
    // This name is the link to OnAnimationEvent, which compares against the same constant; a name
    // it does not know is ignored.
    event.functionName = kPlayEffect;
    animator->AddSharedClipEvent(0, event);
}

void WeddingCarEvent::OnAnimationEvent(const host::AnimationEvent& event) {
    if (event.functionName == kPlayEffect) {
        playEffect();
    } else if (event.functionName == kLoadEffect2) {
        loadEffect2();
    }
}

host::GameObject* WeddingCarEvent::findHand() const { return GetGameObject().FindChild(HandBonePath); }

// The effect is moved to the hand's world position on each throw instead of being parented to it,
// so flowers already thrown do not swing with the arm.
void WeddingCarEvent::playEffect() {
    host::GameObject* effect = objEffect.Get();
    if (!effect) {
        loadEffect();
        return;
    }
    effect->SetActive(true);
    if (host::GameObject* hand = parent.Get()) {
        effect->GetTransform().SetPosition(hand->GetTransform().Position());
    } else {
        // Without the bone the flowers leave from the model itself, not from the scene origin.
        effect->GetTransform().SetPosition(GetTransform().Position());
        if (!missingBoneLogged_) {
            missingBoneLogged_ = true;
            DebugUtil::log(std::string("WeddingCarEvent: no hand bone ") + HandBonePath + " under " +
                               GetGameObject().Name(),
                           DebugUtil::WARNING);
        }
    }
    // The particle system is looked for on the first child, not on the effect's root; an effect
    // without children is shown but nothing is played.
    if (effect->ChildCount() == 0) return;
    if (auto* particles = effect->GetChild(0).GetComponent<host::ParticleSystem>()) particles->Play();
}

void WeddingCarEvent::loadEffect() {
    // One load at a time: a pass while the flowers are on their way shows nothing either.
    if (loading_) return;
    loading_ = true;
    host::Handle<WeddingCarEvent> self(this);
    ResourcesMgr::getInstance().loadEffectAsync(EffectFolder, EffectName, [self](AssetObject asset) {
        if (!self) return;
        // Cleared before the result is checked, so a failed load leaves objEffect empty and the
        // next event tries again.
        self->loading_ = false;
        host::GameObject* made = asset ? SceneObjectFactory::instantiateModel(asset, kNoResource) : nullptr;
        if (!made) return;
        self->objEffect = made;
        self->parent = self->findHand();
        made->GetTransform().SetLocalPosition(glm::vec3(0, 0, 0));
        // Kept hidden until the next event, when playEffect activates and places it.
        made->SetActive(false);
    });
}

// Unlike the first effect, this one becomes a child of the hand and is shown as soon as it loads,
// so it moves with the bone from then on.
void WeddingCarEvent::loadEffect2() {
    host::Handle<WeddingCarEvent> self(this);
    ResourcesMgr::getInstance().loadEffectAsync(EffectFolder, EffectName2, [self](AssetObject asset) {
        if (!self) return;
        host::GameObject* made = asset ? SceneObjectFactory::instantiateModel(asset, kNoResource) : nullptr;
        if (!made) return;
        self->objEffect2 = made;
        host::GameObject* hand = self->findHand();
        self->parent = hand;
        if (hand) made->SetParent(hand, false);
        made->GetTransform().SetLocalPosition(glm::vec3(0, 0, 0));
        made->SetActive(true);
    });
}
