// Random server messages through the scene decoders. The first byte sets the world they meet:
// bit 0 a scene controller, bit 1 a hero in it, bit 2 a current scene row; the rest is a message
// (command id first, then the body). Each either reads or fails as malformed data, never a crash
// or a sanitizer report. Every input meets a fresh process and a world made for it, so that a find
// replays from its one file.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "core/net/CommandManager.h"
#include "core/net/MessageDispatch.h"
#include "core/wire/ByteArray.h"
#include "fuzz/FuzzWorld.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/messages/SceneMessage.h"
#include "world/scene/SceneController.h"

namespace {

struct World : FuzzWorld {
    World() {
        const CommandManager::Registration decoders[] = {&Message::SceneMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
    }
    // The singletons let go of the scene before the engine tears it down.
    ~World() { FreshProcess::Reset(); }
};

void Arrange(std::uint8_t setting) {
    SceneController* controller = nullptr;
    if (setting & 1)
        controller = &host::GameObject::Create("SceneController").AddComponent<SceneController>();
    if (controller && (setting & 2)) {
        Hero& hero = host::GameObject::Create("Hero").AddComponent<Hero>();
        hero.characterVo = std::make_shared<CharacterVo>();
        hero.characterVo->id = 7001;
        SceneController::curUid = 7001;
        controller->addCharacter(hero);
        controller->setHero(&hero);
    }
    if (setting & 4) {
        ScenePo row;
        row.id = 1001;
        row.mapScence = 10;
        row.isLoading = 1;
        SceneController::curScenePo = row;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    World world;
    try {
        Arrange(data[0]);
        std::vector<std::uint8_t> bytes(data + 1, data + size);
        ByteArray message = ByteArray::Create(std::move(bytes));
        MessageDispatch::Dispatch(message, CommandManager::Instance(), {});
        world.engine.Step();
    } catch (const std::exception&) {
    }
    return 0;
}
