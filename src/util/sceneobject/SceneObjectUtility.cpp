/*
 * Finds children by path, removes or hides them, and switches activity and layers. The removal
 * here is immediate, so callers can add new children straight afterwards.
 */
#include "util/sceneobject/SceneObjectUtility.h"

#include "base/log/DebugUtil.h"
#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "host/scene/Layers.h"

host::GameObject* SceneObjectUtility::GetChild(host::GameObject& root, const std::string& path) {
    host::GameObject* child = root.FindChild(path);
    if (!child) DebugUtil::log(path + "not find", DebugUtil::INFO);
    return child;
}

void SceneObjectUtility::removeAllChild(host::GameObject* object) {
    if (!object) return;
    while (object->ChildCount() > 0) {
        host::GameObject& child = object->GetChild(0);
        // Detaching is what lowers the child count, so index 0 is the next child on the following
        // pass and the loop ends.
        child.SetParent(nullptr, true);
        host::Engine::DestroyImmediate(child);
    }
}

void SceneObjectUtility::hiddenSecondChild(host::Transform* transform) {
    if (!transform) return;
    host::GameObject& object = transform->GetGameObject();
    for (std::size_t i = 0; i < object.ChildCount(); ++i) object.GetChild(i).SetActive(false);
}

void ScriptExtension::SetActiveOptimized(host::GameObject& object, bool value) {
    // The comparison uses the activity in the hierarchy, not the object's own flag: under an
    // inactive parent, false changes nothing while true still reaches SetActive.
    if (object.ActiveInHierarchy() != value) object.SetActive(value);
}

namespace {

void SetLayerBelow(host::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) SetLayerBelow(object.GetChild(i), layer);
}

}  // namespace

void ScriptExtension::SetLayerIncludeChildren(host::GameObject& object, const std::string& layerName) {
    const int layer = host::Layers::NameToLayer(layerName);
    // Checked before the walk, so an unknown name leaves no object half changed.
    if (layer < 0) {
        host::Log::Warning("no layer named " + layerName);
        return;
    }
    SetLayerBelow(object, layer);
}
