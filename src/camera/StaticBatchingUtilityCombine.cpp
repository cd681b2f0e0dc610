/*
 * Gathers handles to the mesh renderers below its object, replacing any list gathered before.
 */
#include "camera/StaticBatchingUtilityCombine.h"

#include "host/scene/GameObject.h"
#include "host/scene/Renderer.h"

void StaticBatchingUtilityCombine::Start() {
    batch_.clear();
    for (host::MeshRenderer* renderer : GetGameObject().GetComponentsInChildren<host::MeshRenderer>())
        batch_.emplace_back(renderer);
}
