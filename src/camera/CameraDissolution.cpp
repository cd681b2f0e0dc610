/*
 * Casts a ray each frame from the object carrying the component to a point above the target, and
 * gives the renderers it hits a dissolve look. The map of tracked renderers carries the state
 * between frames: an entry is made on the first hit, marked again on later ones, and its saved
 * materials go back on the first frame without a hit. Start resolves the layer mask, and while
 * that is zero no ray is cast.
 */
#include "camera/CameraDissolution.h"

#include <iterator>

#include <glm/glm.hpp>

#include "camera/BuildingTransparent.h"
#include "host/physics/Physics.h"
#include "host/scene/GameObject.h"
#include "host/scene/Layers.h"
#include "host/scene/Transform.h"

void CameraDissolution::Start() {
    transparentLayer = host::Physics::LayerMask(host::Layers::NameToLayer(BuildingTransparent::kLayer));
}

void CameraDissolution::Dissolve(host::Renderer& renderer) {
    for (host::Material& material : renderer.materials) {
        material.shader = kShader;
        material.textures["_DissolveMap"] = kDissolveTexture;
        material.floats["_DissolveThreshold"] = 1.91f;
        material.floats["_ColorFactorA"] = 0.98f;
        material.floats["_ColorFactorB"] = 1;
        material.floats["_DissolveDistance"] = 15.1f;
        material.floats["_DissolveDistanceFactor"] = 2.53f;
    }
}

void CameraDissolution::Update() {
    host::GameObject* target = targetObject.Get();
    if (!target) return;
    // A renderer destroyed while tracked is dropped, so that no key outlives its object.
    for (auto it = transparentDic.begin(); it != transparentDic.end();)
        it = it->second.renderer ? std::next(it) : transparentDic.erase(it);
    // Each mark is cleared first, so an entry still marked after the ray was hit in this very
    // frame.
    for (auto& [renderer, param] : transparentDic) param.isTransparent = false;

    const glm::vec3 targetPos = target->GetTransform().Position() + glm::vec3(0, height, 0);
    const glm::vec3 oriPos = GetGameObject().GetTransform().Position();
    const float distance = glm::length(targetPos - oriPos);
    // A zero distance would divide by zero in the direction. With no ray cast, each tracked
    // renderer gets its materials back below.
    if (distance > 0 && transparentLayer != 0) {
        const glm::vec3 viewDir = (targetPos - oriPos) / distance;
        for (const host::RaycastHit& hit :
             host::Physics::RaycastAll(oriPos, viewDir, distance, transparentLayer)) {
            host::GameObject* object = hit.gameObject.Get();
            if (!object) continue;
            for (host::Renderer* renderer : object->GetComponentsInChildren<host::Renderer>()) {
                auto [it, added] = transparentDic.try_emplace(renderer);
                if (added) {
                    it->second.renderer = renderer;
                    // Saved before Dissolve overwrites the materials, and only for a new entry:
                    // saving again on a later hit would keep the dissolve look as the original.
                    it->second.sharedMats = renderer->materials;
                    Dissolve(*renderer);
                }
                it->second.isTransparent = true;
            }
        }
    }

    clearList.clear();
    for (auto& [renderer, param] : transparentDic)
        if (!param.isTransparent) clearList.push_back(renderer);
    // The keys are gathered before this loop because erasing inside the range-for over the map
    // would invalidate its iterator.
    for (const host::Renderer* key : clearList) {
        TransparentParam& param = transparentDic[key];
        if (host::Renderer* renderer = param.renderer.Get()) renderer->materials = param.sharedMats;
        transparentDic.erase(key);
    }
}
