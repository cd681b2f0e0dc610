#pragma once

#include <mutex>
#include <string>

#include "base/singleton/TypeName.h"
#include "host/scene/Component.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"

// A process-wide component of type T, made on first use. Instance takes a T that is already in a
// loaded scene, or else makes an object "S_" + T's name holding a new T and keeps it across scene
// loads. Once a T singleton is destroyed, Instance answers nullptr for the rest of the process.
template <class T>
class ComponentSingleton : public host::Component {
public:
    static T* Instance() {
        if (applicationIsQuitting()) return nullptr;
        std::lock_guard lock(Lock());
        if (!Held()) {
            host::Engine& engine = host::Engine::Require();
            if (T* found = engine.FindObjectOfType<T>()) {
                Held() = host::Handle<T>(found);
            } else {
                host::GameObject& object = host::GameObject::Create("S_" + std::string(TypeName<T>()));
                Held() = host::Handle<T>(&object.AddComponent<T>());
                engine.Scenes().DontDestroyOnLoad(object);
            }
        }
        return Held().Get();
    }

    static bool& applicationIsQuitting() {
        static bool quitting = false;
        return quitting;
    }

    // Forgets the instance and the quitting mark (tests).
    static void ResetForTests() {
        std::lock_guard lock(Lock());
        Held().Reset();
        applicationIsQuitting() = false;
    }

protected:
    // Subclasses that extend it call this one too.
    void OnDestroy() override { applicationIsQuitting() = true; }

private:
    // Re-entrant: a T whose Awake asks for Instance runs inside the first call, and finds itself.
    static std::recursive_mutex& Lock() {
        static std::recursive_mutex lock;
        return lock;
    }
    static host::Handle<T>& Held() {
        static host::Handle<T> instance;
        return instance;
    }
};
