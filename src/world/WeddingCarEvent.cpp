/*
 * Hangs an event on the model's first clip and plays a flower effect when that event fires. The
 * first firing loads the effect asynchronously, attaches it to the hand and keeps it in a handle;
 * later firings replay the kept object.
 */
#include "world/WeddingCarEvent.h"

#include "assets/ResourcesMgr.h"
#include "host/fx/ParticleSystem.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "world/SceneObjectFactory.h"

namespace {

constexpr const char* kPlayEffect = "playEffect";
// The effect's asset key in the factory's log lines.
constexpr std::int32_t kNoResource = 0;

// Depth first, the root included; the first match wins, and null means no such name.
host::GameObject* FindBone(host::GameObject& root, const std::string& name) {
    if (root.Name() == name) return &root;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        if (host::GameObject* found = FindBone(root.GetChild(i), name)) return found;
    }
    return nullptr;
}

void Play(host::GameObject& effect) {
    // Activated before its particle systems are told to play.
    effect.SetActive(true);
    for (host::ParticleSystem* particles : effect.GetComponentsInChildren<host::ParticleSystem>(true))
        particles->Play();
}

}  // namespace

void WeddingCarEvent::Start() {
    if (auto* animator = GetGameObject().GetComponent<host::Animator>()) {
        host::AnimationEvent event;
        event.time = ThrowTime;
        event.functionName = kPlayEffect;
        animator->AddClipEvent(0, event);
    }
}

void WeddingCarEvent::OnAnimationEvent(const host::AnimationEvent& event) {
    if (event.functionName == kPlayEffect) playEffect();
}

void WeddingCarEvent::playEffect() {
    if (effect) {
        Play(*effect);
        return;
    }
    // An event during the load is dropped, as the load plays the effect once when it completes.
    if (loading_) return;
    loading_ = true;
    host::Handle<WeddingCarEvent> self(this);
    ResourcesMgr::getInstance().loadEffectAsync(EffectFolder, EffectName, [self](AssetObject asset) {
        // The model may have gone while the effect loaded.
        if (!self) return;
        self->loading_ = false;
        host::GameObject* made = SceneObjectFactory::instantiateModel(asset, kNoResource);
        // With loading_ already cleared and effect still empty, the next event tries the load
        // again.
        if (!made) return;
        host::GameObject* hand = FindBone(self->GetGameObject(), HandBone);
        // Without the bone the flowers hang on the model's own object.
        made->SetParent(hand ? hand : &self->GetGameObject(), false);
        made->GetTransform().SetLocalPosition(glm::vec3(0, 0, 0));
        self->effect = made;
        Play(*made);
    });
}
