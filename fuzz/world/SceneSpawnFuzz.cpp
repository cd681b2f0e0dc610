// Random input through the spawn and removal decoders. The first byte picks the setting: bit 0 a
// scene (the registry's character table) is installed, bit 1 the hero stands in it, bit 2 the body
// goes to the removal decoder instead of the spawn decoder. Every input either builds, queues and
// removes characters or ends its message early: never a crash or a sanitizer report. Every input
// meets a fresh process and a scene made for it, so that a find replays from its one file.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/seam/SeamOverride.h"
#include "core/wire/ByteArray.h"
#include "fuzz/FreshProcess.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "tests/world/TableScene.h"
#include "world/characters/CharacterMgr.h"
#include "world/messages/SceneMessage.h"
#include "world/scene/SceneController.h"
#include "world/scene/SceneItemRootController.h"

namespace {

struct World {
    FreshProcess fresh;
    SeamOverride seams;
    host::ManualClock clock;
    host::Engine engine{clock};
    TableScene scene;
    World() {
        host::GameObject::Create("roots").AddComponent<SceneItemRootController>();
        scene.hero = 1;
        SceneController::curUid = scene.hero;
        // Models never arrive: the queue is exercised, not the model templates.
        CharacterMgr::UseModelLoaderForTests(
            [](std::int32_t, std::function<void(AssetObject)> loaded) { loaded(nullptr); });
    }
    // The registry, and the seams that reach this world, let go of it before the engine tears the
    // scene down.
    ~World() { FreshProcess::Reset(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    World world;
    const std::uint8_t setting = data[0];
    CharacterMgr& manager = CharacterMgr::getInstance();
    manager.setScene((setting & 1) ? &world.scene : nullptr);
    if (setting & 2) {
        auto record = std::make_shared<CharacterVo>();
        record->id = world.scene.hero;
        record->type = 3;
        world.scene.onHeroEnter(record, glm::vec3(0, 0, 0), glm::vec3(0, 0, 0));
    }
    ByteArray msg = ByteArray::Create(std::vector<std::uint8_t>(data + 1, data + size));
    if (setting & 4) {
        Message::SceneMessage::creatureRemove(msg);
    } else {
        Message::SceneMessage::creatureMini(msg);
    }
    manager.setScene(&world.scene);
    manager.updateQueue();
    manager.removeAllRoles(true);
    world.scene.clear();
    world.engine.Step();
    return 0;
}
