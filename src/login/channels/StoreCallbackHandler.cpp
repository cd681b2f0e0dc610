#include "login/channels/StoreCallbackHandler.h"

#include "host/android/AndroidBridge.h"
#include "host/log/Log.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

void StoreCallbackHandler::Receive(const std::string& method, const std::string& text) {
    for (const Callback& row : Callbacks()) {
        if (row.name == method) {
            row.call(*this, text);
            return;
        }
    }
    host::Log::Error(std::string(ClassName()) + " has no callback " + method);
}

void StoreCallbackHandler::Awake() {
    host::GameObject& object = GetGameObject();
    if (host::Engine* engine = host::Engine::Current()) engine->Scenes().DontDestroyOnLoad(object);
    receiverName_ = object.Name();
    host::AndroidBridge::SetReceiver(receiverName_, [handle = host::Handle<StoreCallbackHandler>(this)](
                                                        const std::string& method, const std::string& text) {
        if (StoreCallbackHandler* self = handle.Get()) self->Receive(method, text);
    });
}

void StoreCallbackHandler::Start() { host::Log::Info(StartLine()); }

void StoreCallbackHandler::OnDestroy() {
    if (!receiverName_.empty()) host::AndroidBridge::RemoveReceiver(receiverName_);
}
