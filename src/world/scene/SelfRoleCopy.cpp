/*
 * Builds a second tree of game objects from an original, parents before children. Make creates the
 * root, CopyNode carries over the placement and recurses into the children, and CopyLook recreates
 * the chosen components on each object. Every object is inactive while it is filled and gets the
 * original's own active flag afterwards, the root last of all.
 */
#include "world/scene/SelfRoleCopy.h"

#include <memory>

#include "host/anim/Animator.h"
#include "host/anim/AnimatorController.h"
#include "host/anim/LodGroup.h"
#include "host/anim/SpringBone.h"
#include "host/scene/GameObject.h"
#include "host/scene/MeshFilter.h"
#include "host/scene/Renderer.h"
#include "host/scene/Transform.h"

namespace {

void CopyRenderer(const host::Renderer& from, host::Renderer& to) {
    to.materials = from.materials;
    to.localBounds = from.localBounds;
    to.lightmapIndex = from.lightmapIndex;
    to.lightmapScaleOffset = from.lightmapScaleOffset;
    to.SetEnabled(from.IsEnabled());
}

void CopyAnimator(const host::Animator& from, host::Animator& to) {
    to.cullingMode = from.cullingMode;
    to.speed = from.speed;
    to.SetEnabled(from.IsEnabled());
    // Without a controller there is no state to resume, and the settings above are all that is
    // copied.
    if (!from.RuntimeController()) return;
    // The copy gets its own controller object, constructed from the original's. It must be set
    // before Play, which names one of its states.
    to.SetRuntimeController(std::make_shared<host::AnimatorController>(*from.RuntimeController()));
    const host::AnimatorStateInfo playing = from.GetCurrentAnimatorStateInfo(0);
    // Resumes layer 0 at the same point: a state that is 0.4 through starts at 0.4 on the copy.
    if (!playing.name.empty()) to.Play(playing.name, 0, playing.normalizedTime);
}

// The components that only show the object; every other kind stays behind.
void CopyLook(const host::GameObject& from, host::GameObject& to) {
    // A component is handled by the first branch whose type matches; one that matches none is
    // passed over without a log. To copy a further kind, add a branch here.
    for (const auto& component : from.Components()) {
        if (const auto* skinned = dynamic_cast<const host::SkinnedMeshRenderer*>(component.get())) {
            auto& copy = to.AddComponent<host::SkinnedMeshRenderer>();
            CopyRenderer(*skinned, copy);
            copy.bones = skinned->bones;
            copy.rootBone = skinned->rootBone;
        } else if (const auto* mesh = dynamic_cast<const host::MeshRenderer*>(component.get())) {
            CopyRenderer(*mesh, to.AddComponent<host::MeshRenderer>());
        } else if (const auto* filter = dynamic_cast<const host::MeshFilter*>(component.get())) {
            to.AddComponent<host::MeshFilter>().sharedMesh = filter->sharedMesh;
        } else if (const auto* lod = dynamic_cast<const host::LodGroup*>(component.get())) {
            auto& copy = to.AddComponent<host::LodGroup>();
            copy.ForceLOD(lod->ForcedLevel());
            copy.SetEnabled(lod->IsEnabled());
        } else if (const auto* spring = dynamic_cast<const host::SpringBone*>(component.get())) {
            auto& copy = to.AddComponent<host::SpringBone>();
            copy.bone = spring->bone;
            copy.SetEnabled(spring->IsEnabled());
        } else if (const auto* animator = dynamic_cast<const host::Animator*>(component.get())) {
            CopyAnimator(*animator, to.AddComponent<host::Animator>());
        }
    }
}

void CopyNode(const host::GameObject& from, host::GameObject& to) {
    to.SetLayer(from.Layer());
    to.SetTag(from.Tag());
    host::Transform& transform = to.GetTransform();
    transform.SetLocalPosition(from.GetTransform().LocalPosition());
    transform.SetLocalRotation(from.GetTransform().LocalRotation());
    transform.SetLocalScale(from.GetTransform().LocalScale());
    CopyLook(from, to);
    // Going by index keeps the children in the original's order.
    for (std::size_t i = 0; i < from.ChildCount(); ++i) {
        const host::GameObject& child = from.GetChild(i);
        host::GameObject& made = host::GameObject::Create(child.Name(), &to);
        // Off while it is made, so that nothing wakes half copied.
        made.SetActive(false);
        CopyNode(child, made);
        // The child's own flag, not whether its parents are active, so a part switched off on the
        // original stays off.
        made.SetActive(child.ActiveSelf());
    }
}

}  // namespace

host::GameObject& SelfRoleCopy::Make(const host::GameObject& original) {
    host::GameObject& copy = host::GameObject::Create(original.Name() + "(Clone)");
    copy.SetActive(false);
    CopyNode(original, copy);
    // As a root its local placement is the original's place in the world.
    const host::Transform& from = original.GetTransform();
    // Must follow CopyNode, which wrote the original's local placement. An original at local (1,
    // 0, 0) under an unturned, unscaled parent at (10, 0, 0) gives a copy at (11, 0, 0).
    copy.GetTransform().SetLocalPosition(from.Position());
    copy.GetTransform().SetLocalRotation(from.Rotation());
    copy.SetActive(original.ActiveSelf());
    return copy;
}
