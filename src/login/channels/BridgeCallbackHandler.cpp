#include "login/channels/BridgeCallbackHandler.h"

#include "host/android/AndroidBridge.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

void BridgeCallbackHandler::Awake() {
    host::GameObject& object = GetGameObject();
    if (host::Engine* engine = host::Engine::Current()) engine->Scenes().DontDestroyOnLoad(object);
    object_ = object.Name();
    host::Handle<BridgeCallbackHandler> self(this);
    host::AndroidBridge::SetReceiver(object_, [self](const std::string& method, const std::string& text) {
        if (self) self->OnMessage(method, text);
    });
}

void BridgeCallbackHandler::OnDestroy() {
    if (!object_.empty()) host::AndroidBridge::RemoveReceiver(object_);
}
