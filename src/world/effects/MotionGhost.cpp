/*
 * Turns a finished object into an after-image by giving its mesh and skinned renderers the ghost
 * material and switching its other renderers off; the countdown and the fade belong to the holder.
 */
#include "world/effects/MotionGhost.h"

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "util/sceneobject/SceneObjectUtil.h"

MotionGhost::MotionGhost(host::GameObject& object, const host::Material& material, float duration,
                         float fadeTime)
    : m_SceneObject(object), m_FadeTime(fadeTime), m_Time(duration) {
    for (host::Renderer* renderer : object.GetComponentsInChildren<host::Renderer>(true)) {
        if (dynamic_cast<host::MeshRenderer*>(renderer) ||
            dynamic_cast<host::SkinnedMeshRenderer*>(renderer)) {
            renderer->materials = {material};
            m_Materials.emplace_back(renderer);
        } else {
            renderer->SetEnabled(false);
        }
    }
}

void MotionGhost::destroy() {
    if (m_SceneObject) SceneObjectUtil::destory(m_SceneObject.Get());
    // Emptied so that a second call finds nothing to destroy.
    m_SceneObject.Reset();
}
