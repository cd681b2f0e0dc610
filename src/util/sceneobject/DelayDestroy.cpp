#include "util/sceneobject/DelayDestroy.h"

#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Object.h"
#include "host/scene/Task.h"

namespace {

host::Task DestroyAfter(host::Handle<host::GameObject> object, double seconds) {
    co_await host::WaitForSeconds{seconds};
    if (object) host::Engine::Destroy(*object);
}

}  // namespace

void DelayDestroy::Start() {
    // The engine holds the wait, so it runs out even though the object itself goes.
    host::Engine::Require().StartCoroutine(DestroyAfter(&GetGameObject(), delayTime),
                                           host::Handle<host::Object>(&GetGameObject()));
}
