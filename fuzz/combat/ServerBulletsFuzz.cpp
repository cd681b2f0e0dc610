// Random scene messages of server bullets: spawns of kind 10 (18000), move starts and ends (18200,
// 18201), speeds (1107), removals (18001) and circling (18416), in any order, over a scene with the
// hero and a caster that has a battle entity. The first byte sets the world they meet: bit 0 the
// caster (world id 9) is in the scene, bit 1 it fights, bit 2 the navigation mesh is active; the
// rest is a run of messages, each a length byte then the message (command id first, then the
// body). Frames of the bullets follow every message. Each message either applies or fails as
// malformed data: never a crash or a sanitizer report. Every input meets a fresh process and a
// world made for it, so that a find replays from its one file.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "assets/CacheManager.h"
#include "combat/config/AttackConfig.h"
#include "combat/entity/CharacterWrap.h"
#include "combat/message/BattleMessage.h"
#include "combat/scene/ActBatBehavior.h"
#include "core/net/CommandManager.h"
#include "core/net/MessageDispatch.h"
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
#include "world/WorldSeams.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/characters/Monster.h"
#include "world/characters/RoleType.h"
#include "world/messages/SceneMessage.h"
#include "world/movement/MovableComp.h"
#include "world/scene/SceneController.h"
#include "world/scene/WorldLayers.h"

namespace {

constexpr std::int32_t kHero = 1;
constexpr std::int32_t kCaster = 9;
constexpr const char* kFx = "fx_fuzz";

// Skills 1 to 4: a bolt, a carried caster, a floor hugger, both.
std::shared_ptr<AttackConfig> Attacks() {
    auto config = std::make_shared<AttackConfig>();
    for (int skill = 1; skill <= 4; ++skill) {
        BallisticData ballistic;
        ballistic.templateName = kFx;
        ballistic.endTemplate = std::string(kFx) + "|end";
        ballistic.driveCaster = skill == 2 || skill == 4;
        ballistic.closeFloor = skill >= 3;
        AttackData attack;
        attack.skillId = skill;
        attack.ballistic = {ballistic, ballistic};
        config->attacks.push_back(attack);
    }
    return config;
}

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
    std::shared_ptr<host::NavMesh> mesh;
    SceneController* controller = nullptr;

    World() {
        const CommandManager::Registration decoders[] = {&Message::SceneMessage::RegisterSpawnDecoders,
                                                         &Message::SceneMessage::RegisterMoveDecoders,
                                                         &Message::BattleMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        SceneController::curUid = kHero;
        SceneController::curUid = kHero;
        auto& ground = host::GameObject::Create("ground");
        ground.SetLayer(WorldLayers::NAV);
        ground.GetTransform().SetPosition(glm::vec3(0, -0.5f, 0));
        ground.AddComponent<host::BoxCollider>().size = glm::vec3(40, 1, 40);
        mesh = GroundMesh();
        AttackConfig::SetCurrent(Attacks());
        auto asset = std::make_shared<host::TextAsset>(host::TextAsset{kFx, R"({"name": "fx_fuzz"})"});
        AssetsManager::CacheManager<AssetObject>::Instance().AddCache(
            kFx, std::make_shared<AssetsManager::CacheItem<AssetObject>>(asset, kFx, nullptr, true, 10.0f));
        ActBatBehavior::InstallWorldSeams();
        controller = &host::GameObject::Create("SceneController").AddComponent<SceneController>();
        Hero& hero = Add<Hero>(kHero, RoleType::PLAYER, false);
        controller->setHero(&hero);
    }
    // The singletons let go of the scene before the engine tears it down.
    ~World() { FreshProcess::Reset(); }

    template <class T>
    T& Add(std::int32_t id, std::int32_t type, bool entity) {
        T& character = host::GameObject::Create("c" + std::to_string(id)).AddComponent<T>();
        character.characterVo = std::make_shared<CharacterVo>();
        character.characterVo->id = id;
        character.characterVo->type = type;
        character.characterVo->batHp = 100;
        character.movableComp = &character.GetGameObject().template AddComponent<MovableComp>();
        character.animator = &character.GetGameObject().template AddComponent<host::Animator>();
        if (entity) {
            auto& wrap = character.GetGameObject().template AddComponent<CharacterWrap>(character, -1);
            character.characterWrap = &wrap;
            wrap.Init(false, true);
        }
        controller->addCharacter(character);
        return character;
    }

    void Arrange(std::uint8_t setting) {
        if (setting & 1) {
            Character& caster = Add<Monster>(kCaster, RoleType::MONSTER, true);
            auto* wrap = dynamic_cast<CharacterWrap*>(caster.characterWrap.Get());
            if (wrap && (setting & 2)) wrap->ToBattleState();
            if (wrap && !(setting & 2)) wrap->ToIdleState();
        }
        host::NavMesh::SetActive((setting & 4) ? mesh : nullptr);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    World world;
    world.Arrange(data[0]);
    std::size_t at = 1;
    while (at < size) {
        const std::size_t length = data[at++];
        const std::size_t end = std::min(size, at + length);
        try {
            ByteArray message = ByteArray::Create(std::vector<std::uint8_t>(data + at, data + end));
            MessageDispatch::Dispatch(message, CommandManager::Instance(), {});
        } catch (const std::exception&) {
        }
        at = end;
        world.clock.Advance(0.1);
        world.engine.Step();
    }
    return 0;
}
