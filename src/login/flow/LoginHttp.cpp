/*
 * Finds the shared HTTP component or creates it on demand.
 */
#include "login/flow/LoginHttp.h"

#include "core/http/HttpUtility.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

HttpUtility* LoginHttp() {
    if (HttpUtility* http = HttpUtility::Instance()) return http;
    host::Engine* engine = host::Engine::Current();
    if (engine == nullptr) return nullptr;
    host::GameObject& object = host::GameObject::Create("HttpUtility");
    // Without this, loading a scene in Single mode would destroy the object together with its
    // component.
    engine->Scenes().DontDestroyOnLoad(object);
    return &object.AddComponent<HttpUtility>();
}
