// Random server messages through the twelve combat decoders. The first byte sets the world they
// meet: bit 0 a scene controller, bit 1 the hero (world id 1) in it, bit 2 a monster (world id 21),
// bit 3 a battle entity on the monster; the rest is a message (command id first, then the body).
// Each either acts or fails as malformed data, never a crash or a sanitizer report. Every input
// meets a fresh process and a world made for it, so that a find replays from its one file.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "combat/entity/CharacterWrap.h"
#include "combat/message/BattleMessage.h"
#include "combat/message/BattleProxy.h"
#include "core/net/CommandManager.h"
#include "core/net/MessageDispatch.h"
#include "core/seam/SeamOverride.h"
#include "core/wire/ByteArray.h"
#include "fuzz/FreshProcess.h"
#include "fuzz/QuietFacade.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/characters/Monster.h"
#include "world/characters/RoleType.h"
#include "world/scene/SceneController.h"

namespace {

constexpr std::int32_t kHero = 1;
constexpr std::int32_t kMonster = 21;

struct World {
    FreshProcess fresh;
    SeamOverride seams;
    host::ManualClock clock;
    host::Engine engine{clock};
    QuietFacade facade;
    World() {
        const CommandManager::Registration decoders[] = {&Message::BattleMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        SceneController::curUid = kHero;
        SceneController::curUid = kHero;
    }
    // The singletons let go of the scene before the engine tears it down; the battle flag is a
    // plain static that no filed reset reaches.
    ~World() {
        FreshProcess::Reset();
        BattleProxy::inBattle = false;
    }
};

template <class T>
T& Add(SceneController& controller, std::int32_t id, std::int32_t type) {
    T& character = host::GameObject::Create("c" + std::to_string(id)).AddComponent<T>();
    character.characterVo = std::make_shared<CharacterVo>();
    character.characterVo->id = id;
    character.characterVo->type = type;
    character.characterVo->batHp = 100;
    character.characterVo->batHpMax = 100;
    controller.addCharacter(character);
    return character;
}

void Arrange(std::uint8_t setting) {
    if (!(setting & 1)) return;
    auto& controller = host::GameObject::Create("SceneController").AddComponent<SceneController>();
    if (setting & 2) {
        Hero& hero = Add<Hero>(controller, kHero, RoleType::PLAYER);
        controller.setHero(&hero);
    }
    Character* monster = nullptr;
    if (setting & 4) monster = &Add<Monster>(controller, kMonster, RoleType::MONSTER);
    if ((setting & 8) && monster) {
        auto& entity = monster->GetGameObject().AddComponent<CharacterWrap>(*monster, -1);
        monster->characterWrap = &entity;
        entity.Init(false, true);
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
