// The combat frame with a crowd of fighters, at 50 and at 100: every battle entity's tick, the
// remote controls replaying server casts and runs queued faster than they play, the effect pool
// handing out and taking back effects, client bullets of the four hit shapes tested against the
// candidates around them, and 1,000 boss hate lines ticked by the combat scene component. Prints
// how the frame at 100 compares with the frame at 50 (near 2 when it grows linearly) and the
// share of a 33 ms frame the 100 take. The lines' 1,000 bosses are the same at both sizes and stand
// beyond the bullets' reach, so they weigh on both frames alike and pull the ratio below 2.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "assets/AssetObject.h"
#include "assets/CacheManager.h"
#include "base/singleton/TestReset.h"
#include "bench/FrameSummaryReporter.h"
#include "combat/action/ActController.h"
#include "combat/bullet/Bullet.h"
#include "combat/bullet/BulletHelper.h"
#include "combat/config/ActionConfig.h"
#include "combat/config/ActionData.h"
#include "combat/config/AttackConfig.h"
#include "combat/config/AttackData.h"
#include "combat/config/BallisticData.h"
#include "combat/control/RemoteCtrl.h"
#include "combat/effect/EffectCache.h"
#include "combat/effect/EffectHelper.h"
#include "combat/entity/ActBatSysUtils.h"
#include "combat/entity/BatController.h"
#include "combat/entity/CharacterWrap.h"
#include "combat/scene/ActBatBehavior.h"
#include "core/seam/SeamOverride.h"
#include "host/anim/Animator.h"
#include "host/bundle/Bundle.h"
#include "host/nav/NavMesh.h"
#include "host/physics/Physics.h"
#include "host/scene/Clock.h"
#include "host/scene/Engine.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "host/tween/TweenManager.h"
#include "tests/host/nav/TestMapFixture.h"
#include "world/FrameClock.h"
#include "world/WorldCombatSeams.h"
#include "world/WorldSeams.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/Hero.h"
#include "world/characters/Monster.h"
#include "world/characters/RoleType.h"
#include "world/movement/MovableComp.h"
#include "world/scene/SceneController.h"
#include "world/scene/WorldLayers.h"

namespace {

constexpr double kFrame = 1.0 / 30;
constexpr int kHateLines = 1000;
constexpr std::int32_t kHero = 7001;
constexpr std::int32_t kFirstFighter = 100;
constexpr std::int32_t kFirstBoss = 20000;
constexpr std::int32_t kCfg = 7300;
constexpr std::int32_t kSlash = 4001;
// One attack per hit shape, each a single flying ballistic.
constexpr std::int32_t kShapeSkills[] = {4101, 4102, 4103, 4104};
constexpr CollidType kShapes[] = {CollidType::Cube, CollidType::Cylinder, CollidType::Fan, CollidType::Ring};
const char* const kBulletFx = "fx/bench_bullet";
// An owner holds one effect per path: a fighter cycles through these, taking one a frame and giving
// back the one it took four frames before.
const char* const kChurnFx[] = {"fx/bench_churn0", "fx/bench_churn1", "fx/bench_churn2", "fx/bench_churn3",
                                "fx/bench_churn4"};
constexpr int kChurnPaths = 5;
// A fighter's cycle in frames: two casts at its start, a run half-way, a bullet every tenth frame.
constexpr int kCycle = 20;
constexpr int kWarmUpFrames = 10 * kCycle;
// Well beyond the four frames a fighter holds an effect: the pool never takes one back on its own.
constexpr float kOwnedTime = 10;

void CacheEffect(const std::string& path) {
    auto asset = std::make_shared<host::TextAsset>(host::TextAsset{path, R"({"name": ")" + path + R"("})"});
    AssetsManager::CacheManager<AssetObject>::Instance().AddCache(
        path, std::make_shared<AssetsManager::CacheItem<AssetObject>>(asset, path, nullptr, true, 10.0f));
}

ActionData Action(ActionID id, std::int32_t boundAttack) {
    ActionData data;
    data.actionId = id;
    data.level = boundAttack ? 1 : 0;
    data.animLength = 1000;
    if (boundAttack != 0) {
        BindAttackInfo bind;
        bind.bindAttackId = boundAttack;
        data.bindAttacks.push_back(bind);
    }
    return data;
}

void UseConfigurations() {
    auto attacks = std::make_shared<AttackConfig>();
    AttackData slash;
    slash.skillId = kSlash;
    slash.ballistic.emplace_back().moveSpeed = 0;
    attacks->attacks.push_back(slash);
    for (int i = 0; i < 4; ++i) {
        AttackData shot;
        shot.skillId = kShapeSkills[i];
        BallisticData& ballistic = shot.ballistic.emplace_back();
        ballistic.templateName = kBulletFx;
        // A bullet of a character other than the hero flies only when it homes in on a target.
        ballistic.moveSpeed = 600;
        ballistic.lockTarget = true;
        ballistic.life = 1500;
        ballistic.collisionType = kShapes[i];
        ballistic.collisionBound = kShapes[i] == CollidType::Ring  ? glm::vec3(100, 200, 300)
                                   : kShapes[i] == CollidType::Fan ? glm::vec3(300, 200, 90)
                                                                   : glm::vec3(200, 200, 300);
        ballistic.onEffectTargetType = IdentityType::monster;
        ballistic.hitMaxCount = 3;
        ballistic.checkHitInterval = 100;
        ballistic.attackeeCountLimit = 5;
        attacks->attacks.push_back(shot);
    }
    AttackConfig::SetCurrent(attacks);
    auto actions = std::make_shared<ActionConfig>();
    actions->roleId = kCfg;
    actions->datas = {Action(ActionID::idle00, 0), Action(ActionID::atk01, kSlash)};
    ActionConfig::SetCfg(kCfg, actions);
}

std::shared_ptr<host::AnimatorController> Clips() {
    auto controller = std::make_shared<host::AnimatorController>();
    controller->name = "bench";
    for (const char* name : {"idle00", "Idle", "Run", "atk01", "hit"}) {
        host::AnimatorController::State state;
        state.name = name;
        state.length = 1;
        state.loop =
            std::string(name) == "idle00" || std::string(name) == "Idle" || std::string(name) == "Run";
        controller->states.push_back(state);
        controller->transitions.push_back({"", name, name});
    }
    return controller;
}

// Fighters stand on the test map's ground (-10..10, with a hole of 4 m at the origin), 1.2 m
// apart; the bosses stand in the yard, beyond the bullets' search reach.
std::vector<glm::vec3> FighterSpots(int count) {
    std::vector<glm::vec3> spots;
    for (float z = -9; z <= 9 && static_cast<int>(spots.size()) < count; z += 1.2f) {
        for (float x = -9; x <= 9 && static_cast<int>(spots.size()) < count; x += 1.2f) {
            if (x > -3 && x < 3 && z > -3 && z < 3) continue;
            spots.emplace_back(x, 0, z);
        }
    }
    return spots;
}

glm::vec3 BossSpot(int j) {
    return {30.5f + static_cast<float>(j % 40) * 0.5f, 0, 20.5f + static_cast<float>(j / 40) * 0.45f};
}

struct Fighter {
    CharacterWrap* wrap = nullptr;
    glm::vec3 home{0, 0, 0};
};

template <class T>
T& MakeCharacter(SceneController& controller, std::int32_t id, glm::vec3 at, int type) {
    auto& object = host::GameObject::Create("fighter");
    object.GetTransform().SetPosition(at);
    T& character = object.template AddComponent<T>();
    character.characterVo = std::make_shared<CharacterVo>();
    character.characterVo->id = id;
    character.characterVo->type = type;
    character.characterVo->batHp = 100;
    character.characterVo->batHpMax = 100;
    character.characterVo->pos = at;
    // Selectable, as a monster's table row makes it: shapes and searches pass over the others.
    character.characterVo->isCanSelect = true;
    if constexpr (!std::is_same_v<T, Hero>) controller.addCharacter(character);
    return character;
}

// One fighter's share of the frame's combat input: the server's casts and runs for its queue, an
// effect taken and an old one given back, and now and then a bullet of one of the shapes.
void FeedFighter(Fighter& fighter, int index, int frame, int count) {
    BatController* battle = fighter.wrap->BatCtrl();
    const int phase = (frame + index) % kCycle;
    const glm::ivec3 at(glm::round(fighter.wrap->Trans()->Position() * 100.0f));
    const std::int32_t target = kFirstFighter + (index + 1) % count;
    if (phase == 0) {
        for (int cast = 0; cast < 2; ++cast)
            battle->PlaySkill(kSlash, {target}, {at.x + 300}, {at.z}, at.x, at.z);
    } else if (phase == kCycle / 2) {
        const float side = index % 2 ? 0.6f : -0.6f;
        battle->MoveToPoint(fighter.home + glm::vec3(side, 0, 0), false);
    }
    IOwnedEffect::EffectCaches& caches = fighter.wrap->CacheDic();
    if (auto held = caches.find(kChurnFx[(frame + 1) % kChurnPaths]); held != caches.end() && held->second)
        EffectHelper::Recycle(held->second);
    if (EffectCache* effect =
            EffectHelper::GetEffectItem(kChurnFx[frame % kChurnPaths], fighter.wrap, kOwnedTime, false, 8,
                                        true, "", kSlash, fighter.wrap->Uid(), 0))
        effect->Open(0.3f, 1);
    if (phase % 10 == 5) {
        if (Bullet* bullet = BulletHelper::GetBullet(kShapeSkills[index % 4], 0, false))
            bullet->Start(0, fighter.wrap, fighter.wrap->Trans()->Position(),
                          kFirstFighter + (index + 7) % count, BattleSyncMode::max);
    }
}

void BM_CombatFrame(benchmark::State& state) {
    SeamOverride seams;
    TestReset::All();
    host::ManualClock clock;
    host::Engine engine{clock};
    LoadTestMap(CLIENT_FIXTURE_DIR);
    WorldLayers::Define();
    host::NavMesh::SetActive(host::NavMesh::Build(host::Physics::CollectTriangles(1u << WorldLayers::NAV)));
    CacheEffect(kBulletFx);
    for (const char* path : kChurnFx) CacheEffect(path);
    CacheEffect(ActBatBehavior::kHateLineTemplate);
    UseConfigurations();
    WorldCombatSeams& seam = WorldCombatSeams::Instance();
    seams.Set(seam.tickRunningAction, [](Character& c) {
        if (auto* wrap = dynamic_cast<CharacterWrap*>(c.characterWrap.Get()); wrap && wrap->ActCtrl())
            wrap->ActCtrl()->TickAction(FrameClock::Delta());
    });
    seams.Set(seam.exitBattleState, [](Character& c, float blend) {
        if (auto* wrap = dynamic_cast<CharacterWrap*>(c.characterWrap.Get()); wrap && wrap->ActCtrl())
            wrap->ActCtrl()->OnExitBattleState(blend);
    });
    ActBatBehavior::InstallWorldSeams();
    // Bullets test their own hit shapes only under local simulation.
    ActBatSysUtils::debugMode = true;
    SceneController::curUid = kHero;
    SceneController::curUid = kHero;
    auto& controller = host::GameObject::Create("SceneController").AddComponent<SceneController>();
    controller.setHero(&MakeCharacter<Hero>(controller, kHero, glm::vec3(9.5f, 0, 9.5f), RoleType::PLAYER));

    const int count = static_cast<int>(state.range(0));
    std::vector<Fighter> fighters;
    for (const glm::vec3& spot : FighterSpots(count)) {
        const auto id = kFirstFighter + static_cast<std::int32_t>(fighters.size());
        Monster& monster = MakeCharacter<Monster>(controller, id, spot, RoleType::MONSTER);
        monster.movableComp = &monster.GetGameObject().AddComponent<MovableComp>();
        monster.animator = &monster.GetGameObject().AddComponent<host::Animator>();
        monster.animator->SetRuntimeController(Clips());
        auto& wrap = monster.GetGameObject().AddComponent<CharacterWrap>(monster, kCfg);
        monster.characterWrap = &wrap;
        wrap.Init(false, true);
        wrap.moveSpeed(5);
        fighters.push_back({&wrap, spot});
    }
    if (static_cast<int>(fighters.size()) < count) {
        state.SkipWithError("the ground holds fewer fighters than asked");
        return;
    }
    for (int j = 0; j < kHateLines; ++j) {
        Monster& boss = MakeCharacter<Monster>(controller, kFirstBoss + j, BossSpot(j), RoleType::MONSTER);
        auto& wrap = boss.GetGameObject().AddComponent<CharacterWrap>(boss, kCfg);
        boss.characterWrap = &wrap;
    }
    clock.Advance(kFrame);
    engine.Step();
    for (Fighter& fighter : fighters) {
        fighter.wrap->ToBattleState();
        fighter.wrap->ActCtrl()->InternalChangeAct(fighter.wrap->ActCtrl()->GetActionById(0));
    }
    ActBatBehavior& combat = *ActBatBehavior::Instance();
    for (int j = 0; j < kHateLines; ++j) combat.ServerHateLine(kFirstBoss + j, kFirstFighter + j % count);
    // Warm-up: the pools fill and the queues settle near their steady length (about five commands
    // a fighter), which takes some seconds of play.
    int frame = 0;
    for (; frame < kWarmUpFrames; ++frame) {
        for (int i = 0; i < count; ++i) FeedFighter(fighters[static_cast<std::size_t>(i)], i, frame, count);
        clock.Advance(kFrame);
        engine.Step();
    }

    double queued = 0;
    double bullets = 0;
    double hitting = 0;
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) FeedFighter(fighters[static_cast<std::size_t>(i)], i, frame, count);
        clock.Advance(kFrame);
        engine.Step();
        ++frame;
        for (const Fighter& fighter : fighters) {
            if (RemoteCtrl* remote = fighter.wrap->BatCtrl()->remoteCtrl())
                queued += static_cast<double>(remote->QueuedCount());
        }
        for (const auto& bullet : BulletHelper::AllBullets()) {
            if (!bullet->enabled) continue;
            bullets += 1;
            hitting += bullet->HitTotalCount() > 0 ? 1 : 0;
        }
    }
    state.counters["fighters"] = count;
    state.counters["queued"] = benchmark::Counter(queued / count, benchmark::Counter::kAvgIterations);
    state.counters["bullets"] = benchmark::Counter(bullets, benchmark::Counter::kAvgIterations);
    // Bullets in flight that their shape has already found a target for.
    state.counters["hitting"] = benchmark::Counter(hitting, benchmark::Counter::kAvgIterations);
    double shownLines = 0;
    for (const auto& [boss, line] : combat.allLines)
        shownLines += line->effect && line->effect->active ? 1 : 0;
    state.counters["lines"] = shownLines;
    state.counters["effects"] = static_cast<double>(EffectHelper::AllEffects().size());

    ActBatSysUtils::debugMode = false;
    host::NavMesh::SetActive(nullptr);
    BulletHelper::ResetForTests();
    SceneController::ResetForTests();
    host::TweenManager::ResetForTests();
    TestReset::All();
}
BENCHMARK(BM_CombatFrame)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

// The configuration-load cases of this target need no summary; they run here with the rest.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    FrameSummaryReporter reporter("fighters");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const auto scaling = reporter.ScalingOf(50, 100)) {
        std::printf("combat frame at 100 fighters over 50: %.2f (2 is linear)\n", scaling->ratio);
        std::printf("share of a 33 ms frame at 100 fighters: %.1f %%\n", scaling->sharePercent);
    }
    benchmark::Shutdown();
    return 0;
}
