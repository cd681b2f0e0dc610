#pragma once

#include <cstdint>

#include "host/scene/Component.h"
#include "host/scene/GameObject.h"
#include "host/scene/Object.h"

// The roots world objects hang under, by kind.
enum class SceneItemRootType : std::int32_t {
    Monster = 0,
    Player = 1,
    Particle = 2,
    Sound = 3,
    Item = 4,
    NpcSpeeker = 5,
};

// A component of the scene that makes the six item roots when it is created.
class SceneItemRootController : public host::Component {
public:
    static inline host::Handle<host::GameObject> monsterRoot;
    static inline host::Handle<host::GameObject> playerRoot;
    static inline host::Handle<host::GameObject> particleRoot;
    static inline host::Handle<host::GameObject> soundRoot;
    static inline host::Handle<host::GameObject> itemRoot;
    static inline host::Handle<host::GameObject> npcSpeekerRoot;

    // The root of a value 0 to 5; nullptr for any other value or a root that is gone.
    static host::GameObject* getRootByType(std::int32_t rootType);
    static host::GameObject* getRootByType(SceneItemRootType rootType) {
        return getRootByType(static_cast<std::int32_t>(rootType));
    }

    static void ResetForTests();

protected:
    void Awake() override;
};
