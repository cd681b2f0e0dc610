// Random movement and state messages over a populated scene. The first byte sets the world they
// meet: bit 0 the scene (the registry's character table) is installed, bit 1 the delayed-action
// controller lives, bit 2 the second player rides a mount; the rest is a message (command id
// first, then the body). The scene holds the hero (1), two players (2, 3), a robot (13), a monster
// (5) that is thrown back when it dies and an NPC (6) on a ground slab with its navigation mesh.
// Each message either applies or fails as malformed data, and the frames after it run the moves,
// glides and delayed actions it started: never a crash or a sanitizer report. Every input meets a
// fresh process and a scene made for it, so that a find replays from its one file.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/net/CommandManager.h"
#include "core/net/MessageDispatch.h"
#include "core/records/NewMonsterPo.h"
#include "core/seam/SeamOverride.h"
#include "core/wire/ByteArray.h"
#include "fuzz/FreshProcess.h"
#include "fuzz/QuietFacade.h"
#include "host/anim/Animator.h"
#include "host/nav/NavMesh.h"
#include "host/physics/Colliders.h"
#include "host/physics/Physics.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "tests/world/TableScene.h"
#include "world/SceneMoveSeams.h"
#include "world/characters/CharacterMgr.h"
#include "world/characters/Hero.h"
#include "world/characters/Horse.h"
#include "world/characters/Monster.h"
#include "world/characters/NPC.h"
#include "world/characters/Player.h"
#include "world/characters/RoleType.h"
#include "world/effects/TweenEffectController.h"
#include "world/messages/SceneMessage.h"
#include "world/movement/MovableComp.h"
#include "world/scene/SceneController.h"
#include "world/scene/WorldLayers.h"

namespace {

// The ground's mesh, baked from the world's ground on the first input. The ground is the same for
// every input and a baked mesh is read-only, so sharing it keeps the inputs apart; baking it anew
// would take most of each input's time.
const std::shared_ptr<host::NavMesh>& GroundMesh() {
    static const std::shared_ptr<host::NavMesh> mesh =
        host::NavMesh::Build(host::Physics::CollectTriangles(1u << WorldLayers::NAV));
    return mesh;
}

struct World {
    FreshProcess fresh;
    SeamOverride seams;
    host::ManualClock clock;
    host::Engine engine{clock};
    QuietFacade facade;
    TableScene scene;
    NewMonsterPo row;
    World() {
        const CommandManager::Registration decoders[] = {&Message::SceneMessage::RegisterMoveDecoders};
        CommandManager::Instance().init(decoders);
        auto& ground = host::GameObject::Create("ground");
        ground.SetLayer(WorldLayers::NAV);
        ground.GetTransform().SetPosition(glm::vec3(0, -0.5f, 0));
        ground.AddComponent<host::BoxCollider>().size = glm::vec3(40, 1, 40);
        host::NavMesh::SetActive(GroundMesh());
        scene.hero = 1;
        row.deathExpression = 1;
        SceneController::curUid = scene.hero;
        // The one monster row, of the template id the characters here carry (0).
        StaticDataManager::Instance().UseRowsForTests<NewMonsterPo>({row});
        // Combat knows the bullets of even ids.
        SceneMoveSeams& sources = SceneMoveSeams::Instance();
        seams.Set(sources.serverBulletStartMove,
                  [](std::int32_t id, std::int32_t, std::int32_t, std::int32_t, float, std::int32_t,
                     std::int32_t, std::int32_t) { return id % 2 == 0; });
        seams.Set(sources.serverBulletOnmoveEnd, [](std::int32_t id, std::int32_t, std::int32_t, std::int32_t,
                                                    float) { return id % 2 == 0; });
        seams.Set(sources.serverBulletChangeSpeed, [](std::int32_t id, float) { return id % 2 == 0; });
        seams.Set(sources.refreshAllIdentityType, [] {});
    }
    // The singletons, and the seams that reach this world, let go of it before the engine tears
    // the scene down.
    ~World() { FreshProcess::Reset(); }

    template <class T>
    T& Add(std::int32_t type, std::int32_t id, glm::vec3 at) {
        auto& object = host::GameObject::Create("character");
        object.GetTransform().SetPosition(at);
        T& character = object.AddComponent<T>();
        character.characterVo = std::make_shared<CharacterVo>();
        character.characterVo->id = id;
        character.characterVo->type = type;
        character.characterVo->batHp = 100;
        character.movableComp = &object.AddComponent<MovableComp>();
        character.animator = &object.AddComponent<host::Animator>();
        scene.addCharacter(character);
        return character;
    }

    void Populate(bool riding) {
        Add<Hero>(RoleType::PLAYER, 1, {0, 0, 0});
        Add<Player>(RoleType::PLAYER, 2, {2, 0, 0});
        Player& rider = Add<Player>(RoleType::PLAYER, 3, {4, 0, 0});
        Add<Player>(RoleType::ROBOT, 13, {6, 0, 0});
        Add<Monster>(RoleType::MONSTER, 5, {0, 0, 3});
        Add<NPC>(RoleType::NPC, 6, {0, 0, -3});
        if (riding) {
            auto& object = host::GameObject::Create("horse");
            object.GetTransform().SetPosition(glm::vec3(4, 0, 0));
            Horse& horse = object.AddComponent<Horse>();
            horse.characterVo = rider.characterVo;
            horse.rider = &rider;
            rider.horse = &horse;
            rider.isRidingHorse = true;
        }
        engine.Step();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    World world;
    const std::uint8_t setting = data[0];
    world.Populate(setting & 4);
    if (setting & 2) TweenEffectController::CreateKept();
    CharacterMgr::getInstance().setScene((setting & 1) ? &world.scene : nullptr);
    try {
        ByteArray message = ByteArray::Create(std::vector<std::uint8_t>(data + 1, data + size));
        MessageDispatch::Dispatch(message, CommandManager::Instance(), {});
    } catch (const std::exception&) {
    }
    CharacterMgr::getInstance().setScene(&world.scene);
    for (int i = 0; i < 4; ++i) {
        world.clock.Advance(0.1);
        world.engine.Step();
    }
    return 0;
}
