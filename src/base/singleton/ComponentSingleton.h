#pragma once

#include <string>

#include "base/singleton/TestReset.h"
#include "base/singleton/TypeName.h"
#include "host/scene/Component.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/MainThread.h"

// A process-wide component of type T, made on first use. Instance takes a T that is already in a
// loaded scene, or else makes an object "S_" + T's name holding a new T and keeps it across scene
// loads. Once a T singleton is destroyed, Instance answers nullptr for the rest of the process.
// Main thread only, like every component: debug builds refuse other threads.
template <class T>
class ComponentSingleton : public host::Component {
public:
    static T* Instance() {
        host::MainThread::Require(TypeName<T>());
        if (applicationIsQuitting()) return nullptr;
        if (!Held()) {
            TestReset::File(&ComponentSingleton::ResetForTests);
            host::Engine& engine = host::Engine::Require();
            if (T* found = engine.FindObjectOfType<T>()) {
                Held() = host::Handle<T>(found);
            } else {
                // A T whose Awake asks for Instance runs inside AddComponent, before the handle is
                // set; it finds itself in the scene.
                host::GameObject& object = host::GameObject::Create("S_" + std::string(TypeName<T>()));
                T& made = object.AddComponent<T>();
                if (!Held()) Held() = host::Handle<T>(&made);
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
        Held().Reset();
        applicationIsQuitting() = false;
    }

protected:
    // Subclasses that extend it call this one too.
    void OnDestroy() override { applicationIsQuitting() = true; }

private:
    static host::Handle<T>& Held() {
        static host::Handle<T> instance;
        return instance;
    }
};
