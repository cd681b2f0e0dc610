/*
 * Writes one sorting order either to the object's own canvas or to the renderers under it, once,
 * in Start; changing order or isUI afterwards has no effect by itself.
 */
#include "assets/UIDepth.h"

#include "host/fx/ParticleSystem.h"
#include "host/scene/GameObject.h"
#include "host/scene/Renderer.h"
#include "host/widgets/Canvas.h"

void UIDepth::Start() {
    host::GameObject& object = GetGameObject();
    if (isUI) {
        // A canvas already on the object is reused and keeps its other settings.
        host::Canvas& canvas = object.GetOrAddComponent<host::Canvas>();
        canvas.overrideSorting = true;
        canvas.sortingOrder = order;
        return;
    }
    for (host::Renderer* renderer : object.GetComponentsInChildren<host::Renderer>(true))
        renderer->sortingOrder = order;
    for (host::ParticleSystemRenderer* renderer :
         object.GetComponentsInChildren<host::ParticleSystemRenderer>(true))
        renderer->sortingOrder = order;
    for (host::TrailRenderer* renderer : object.GetComponentsInChildren<host::TrailRenderer>(true))
        renderer->sortingOrder = order;
}
