/*
 * Builds characters through the scene object factory and checks what each builder attaches, where
 * it puts the object and when the object wakes. The fixtures replace outside parts with seams and
 * cached text templates, so a probe can stand for the battle entity and a model can be present or
 * missing at will. Builders work on the record they are given: they write the chosen model and the
 * grounded place into it. The tests also cover the shared list of walking patrols, which the
 * factory keeps as pairs of NPC and task. Seams, templates, settings and that list are static, so
 * they are reset after use.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "assets/AssetBundleManagerSettings.h"
#include "assets/ResourcesMgr.h"
#include "core/constants/NotificationConstant.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/RobotPo.h"
#include "host/anim/Animator.h"
#include "host/anim/ModelTemplate.h"
#include "host/nav/NavMeshAgent.h"
#include "host/widgets/Template.h"
#include "tests/core/net/NotificationCapture.h"
#include "tests/world/SpawnFixture.h"
#include "tests/world/WorldFixture.h"
#include "util/sound/SoundPlayer.h"
#include "world/SceneSeams.h"
#include "world/WorldCombatSeams.h"
#include "world/characters/Hero.h"
#include "world/characters/Horse.h"
#include "world/characters/Knight.h"
#include "world/characters/Monster.h"
#include "world/characters/NPC.h"
#include "world/characters/PatrolNPC.h"
#include "world/characters/Robot.h"
#include "world/characters/RoleType.h"
#include "world/characters/WeddingCar.h"
#include "world/scene/SceneObjectFactory.h"

namespace {

TEST(SceneObjectFactoryTest, WeddingIds) {
    struct Case {
        std::int32_t id;
        bool car, npc;
    };
    // The ids sit on both sides of each limit. The two ranges start together at 201003911; cars
    // end at 201003916 and NPCs at 201003922, so a car counts as a wedding NPC as well.
    for (const Case c :
         {Case{201003910, false, false}, Case{201003911, true, true}, Case{201003916, true, true},
          Case{201003917, false, true}, Case{201003922, false, true}, Case{201003923, false, false}}) {
        EXPECT_EQ(SceneObjectFactory::isWeddingCar(c.id), c.car) << c.id;
        EXPECT_EQ(SceneObjectFactory::isWeddingNPC(c.id), c.npc) << c.id;
    }
}

class LoadModelTest : public WorldTest {
protected:
    // Templates name their components by type, so those types must be registered before a template
    // is built. The destructor takes them out again together with the cached templates.
    LoadModelTest() { host::ModelTemplate::RegisterTemplateComponents(); }
    ~LoadModelTest() override {
        ResourcesMgr::ResetForTests();
        host::Template::ResetComponentsForTests();
    }
    // Stores a template text under a model id. loadModel looks the model up by modelAvatar, so
    // with the same id there the tests get their result without running a frame.
    static void Cache(std::int32_t id, std::string text) {
        ResourcesMgr::getInstance().addTemplate(
            id, std::make_shared<host::TextAsset>(host::TextAsset{"m", std::move(text)}));
    }
};

TEST_F(LoadModelTest, TheCopyBecomesTheCharactersModel) {
    Cache(
        3001,
        R"({"name": "Wolf", "components": [{"type": "Animator", "controller": {"states": [{"name": "Idle"}]}}],
                    "children": [{"name": "Body", "components": [{"type": "SkinnedMeshRenderer"}]}]})");
    Character& npc = Make<NPC>(RoleType::NPC, {-6, 0, -6});
    npc.characterVo->modelAvatar = 3001;
    SceneObjectFactory::loadModel(*npc.characterVo, npc);
    ASSERT_TRUE(npc.modelObj);
    EXPECT_EQ(npc.modelObj->Name(), "Wolf");
    EXPECT_EQ(npc.modelObj->Parent(), &npc.GetGameObject());
    // The copy sits exactly on its character, with no offset of its own.
    EXPECT_EQ(npc.modelObj->GetTransform().Position(), npc.Trans().Position());
    // The template has the animator on its root and the renderer on the child Body, so the two are
    // found at different depths.
    EXPECT_TRUE(npc.animator);
    EXPECT_TRUE(npc.meshRendere);
}

TEST_F(LoadModelTest, DisposedCharactersAndBadTemplatesGetNoModel) {
    // This text cannot be parsed; the load must leave the character without a model and not fail
    // the caller.
    Cache(3002, "{ not a template");
    Character& npc = Make<NPC>(RoleType::NPC, {-6, 0, -6});
    npc.characterVo->modelAvatar = 3002;
    SceneObjectFactory::loadModel(*npc.characterVo, npc);
    EXPECT_FALSE(npc.modelObj);

    // This template is well formed, so the missing model below comes from the disposal alone.
    Cache(3003, R"({"name": "Wolf"})");
    npc.characterVo->modelAvatar = 3003;
    npc.dispose();
    SceneObjectFactory::loadModel(*npc.characterVo, npc);
    EXPECT_FALSE(npc.modelObj);
}

}  // namespace

namespace {

// Stands in for combat's battle entity: what the character held when its object woke.
class WrapProbe : public host::Component {
public:
    host::Handle<Character> owner;
    // Tells whether the object was still inactive when the entity was added to it.
    bool addedAsleep = false;
    bool awoke = false;
    bool recordAtWake = false;
    bool entityAtWake = false;
    glm::vec3 placeAtWake{0, 0, 0};

protected:
    void Awake() override {
        awoke = true;
        // On an active object Awake would run inside AddComponent, before the owner is set. The
        // flags below would then stay false, and the table test would report it.
        if (!owner) return;
        recordAtWake = owner->characterVo != nullptr;
        // The character must already hold its entity when it wakes, so the builder has to store
        // the result of the seam first and activate the object afterwards.
        entityAtWake = static_cast<bool>(owner->characterWrap);
        placeAtWake = owner->Trans().Position();
    }
};

// Gives the builders a battle entity they can make without combat: the seam adds a WrapProbe,
// which notes the state of the character at the moment it wakes. The destructor clears the seam
// and the factory's own statics.
class FactoryTableTest : public SpawnTest {
protected:
    FactoryTableTest() {
        seams.Set(WorldCombatSeams::Instance().createCharacterWrap,
                  [](host::GameObject& object, Character& character) {
                      auto& probe = object.AddComponent<WrapProbe>();
                      probe.owner = &character;
                      // Read right after the component is added, while the builder is still at
                      // work on the object.
                      probe.addedAsleep = !object.ActiveSelf();
                      return static_cast<host::Component*>(&probe);
                  });
    }
    ~FactoryTableTest() override {
        WorldCombatSeams::ResetForTests();
        SceneObjectFactory::ResetForTests();
    }
    // A row with just an id, a name and a model; the name is what the table test expects on the
    // finished object.
    static NewMonsterPo MonsterRow(const std::string& name) {
        NewMonsterPo row;
        row.id = 300;
        row.name = name;
        row.model = 9;
        return row;
    }
    static std::shared_ptr<CharacterVo> Robotic(std::shared_ptr<CharacterVo> record) {
        // The robot id is what separates the robot NPC from the plain one in the table below: the
        // type is the same, but the robot gets a navigation agent.
        record->robotId = 1;
        return record;
    }
};

TEST_F(FactoryTableTest, EachKindGetsItsRootLayerPartsAndEntityAndWakesLast) {
    // Names come from different places: knights and players take theirs from the record, the robot
    // from this row, and the other kinds from the monster row.
    RobotPo robotRow;
    robotRow.name = "铁人";
    struct Case {
        const char* kind;
        std::function<Character*()> build;
        // Null means that the object stands at the top of the scene, without a parent.
        host::GameObject* root;
        int layer;
        const char* name;
        // The parts that are expected to be there. The collider is common to all kinds here, while
        // the entity is for monster, knight, robot and player.
        bool collider, mover, agent, entity;
    };
    host::GameObject* monsters = SceneItemRootController::monsterRoot.Get();
    host::GameObject* players = SceneItemRootController::playerRoot.Get();
    host::GameObject* items = SceneItemRootController::itemRoot.Get();
    // The point is 3 m up, so a finished character at height 0 proves that the builder put it on
    // the ground.
    const glm::vec3 at(2, 3, 2);
    // The builders are kept as functions and run one by one in the loop, so a failure is reported
    // under the name of its own kind.
    const std::vector<Case> cases = {
        {"treasure",
         [&] {
             return &SceneObjectFactory::createNpc(Record(1, RoleType::TREASURE), MonsterRow("钱"), at, {});
         },
         nullptr, 0, "钱", true, false, false, false},
        {"robot npc",
         [&] {
             return &SceneObjectFactory::createNpc(Robotic(Record(2, RoleType::NPC)), MonsterRow("替身"), at,
                                                   {});
         },
         monsters, WorldLayers::CHARACTER, "替身", true, true, true, false},
        {"npc",
         [&] { return &SceneObjectFactory::createNpc(Record(3, RoleType::NPC), MonsterRow("村长"), at, {}); },
         monsters, WorldLayers::CHARACTER, "村长", true, true, false, false},
        {"monster npc",
         [&] {
             // The same record type as the monster further down, but built as an NPC: it goes on
             // the character layer and gets no battle entity.
             return &SceneObjectFactory::createNpc(Record(4, RoleType::MONSTER), MonsterRow("狼"), at, {});
         },
         monsters, WorldLayers::CHARACTER, "狼", true, true, false, false},
        {"collection",
         [&] {
             return &SceneObjectFactory::createNpc(Record(5, RoleType::COLLECTION), MonsterRow("草"), at, {});
         },
         items, WorldLayers::MONSTER, "草", true, false, false, false},
        {"air wall",
         [&] {
             return &SceneObjectFactory::createNpc(Record(6, RoleType::AIRWALL), MonsterRow("墙"), at, {});
         },
         items, WorldLayers::MONSTER, "墙", true, false, false, false},
        {"monster",
         [&] {
             return &SceneObjectFactory::createMonster(Record(7, RoleType::MONSTER), MonsterRow("虎"), at,
                                                       {});
         },
         monsters, WorldLayers::MONSTER, "虎", true, true, false, true},
        {"knight",
         [&] {
             auto record = Record(8, RoleType::KNIGHT);
             record->name("侠");
             return SceneObjectFactory::createKnight(record, at, {});
         },
         monsters, 0, "侠", true, true, false, true},
        {"robot",
         [&] { return SceneObjectFactory::createRobot(Record(9, RoleType::ROBOT), &robotRow, at, {}); },
         monsters, 0, "铁人", true, true, false, true},
        {"player",
         [&] {
             auto record = Record(10, RoleType::PLAYER);
             record->name("甲");
             return SceneObjectFactory::createRole(record, at, {});
         },
         players, WorldLayers::CHARACTER, "甲", true, true, true, true},
        {"wedding car",
         [&] {
             return &SceneObjectFactory::createWeddingCar(Record(11, RoleType::NPC), MonsterRow("花车"), at,
                                                          {});
         },
         monsters, WorldLayers::CHARACTER, "花车", true, true, true, false},
        {"wedding chest",
         [&] {
             // A chest goes through the same builder as the car but is treated differently: no
             // parent, layer 0 and no mover, though it still has an agent.
             return &SceneObjectFactory::createWeddingCar(Record(12, RoleType::CHEST), MonsterRow("喜箱"), at,
                                                          {});
         },
         nullptr, 0, "喜箱", true, false, true, false},
        {"patrol",
         [&] {
             return &SceneObjectFactory::createPatrolNPC(Record(13, RoleType::NPC), MonsterRow("巡逻兵"), at,
                                                         {});
         },
         monsters, WorldLayers::CHARACTER, "巡逻兵", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Character* built = c.build();
        ASSERT_NE(built, nullptr);
        host::GameObject& object = built->GetGameObject();
        EXPECT_EQ(object.Parent(), c.root);
        EXPECT_EQ(object.Layer(), c.layer);
        EXPECT_EQ(object.Name(), c.name);
        EXPECT_EQ(static_cast<bool>(built->collider), c.collider);
        EXPECT_EQ(static_cast<bool>(built->movableComp), c.mover);
        EXPECT_EQ(static_cast<bool>(built->navMeshAgent), c.agent);
        if (built->navMeshAgent) {
            // An agent that was enabled from the start could take hold of the character before its
            // first move.
            EXPECT_FALSE(built->navMeshAgent->IsEnabled()) << "the moves turn it on";
        }
        EXPECT_TRUE(object.ActiveSelf());
        EXPECT_NEAR(built->Trans().Position().y, 0, 1e-4) << "on the ground under the given point";
        // The record has to follow the grounded place, or code that reads the position from it
        // would still see the height of 3.
        EXPECT_EQ(built->characterVo->pos, built->Trans().Position()) << "and the record with it";
        auto* probe = object.GetComponent<WrapProbe>();
        EXPECT_EQ(probe != nullptr, c.entity);
        EXPECT_EQ(static_cast<bool>(built->characterWrap), c.entity);
        // Kinds without a battle entity have no probe, so there is nothing to ask about their
        // waking.
        if (!probe) continue;
        EXPECT_TRUE(probe->addedAsleep);
        EXPECT_TRUE(probe->awoke);
        EXPECT_TRUE(probe->recordAtWake);
        EXPECT_TRUE(probe->entityAtWake);
        // The place seen in Awake equals the final one, so the entity never sees the raw point at
        // height 3.
        EXPECT_EQ(probe->placeAtWake, built->Trans().Position()) << "placed and grounded before it woke";
    }
}

TEST_F(FactoryTableTest, WithoutCombatThereIsNoBattleEntityAndNullRecordsBuildNothing) {
    // Takes out the probe seam set by the fixture, so the builder has nothing to make an entity
    // with. The monster must still be finished and awake.
    WorldCombatSeams::ResetForTests();
    Monster& monster =
        SceneObjectFactory::createMonster(Record(7, RoleType::MONSTER), MonsterRow("虎"), {1, 0, 1}, {});
    EXPECT_FALSE(monster.characterWrap);
    EXPECT_TRUE(monster.GetGameObject().ActiveSelf());
    // Each of these calls has a null where the builder needs data; for the robot the record is
    // good and the row is null. They answer with null instead of an object, so their callers have
    // to check the pointer.
    EXPECT_EQ(SceneObjectFactory::createRole(nullptr, {}, {}), nullptr);
    EXPECT_EQ(SceneObjectFactory::createKnight(nullptr, {}, {}), nullptr);
    EXPECT_EQ(SceneObjectFactory::createHero(nullptr, {}, {}, false), nullptr);
    EXPECT_EQ(SceneObjectFactory::createRobot(Record(9, RoleType::ROBOT), nullptr, {}, {}), nullptr);
    EXPECT_EQ(SceneObjectFactory::createStoryRole(1, nullptr, "Model/a", {}, {}, ""), nullptr);
}

TEST_F(FactoryTableTest, TheHeroWaitsAsleepForItsModelWithoutACollider) {
    auto record = Record(1, RoleType::PLAYER);
    record->name("主角");
    record->modelAvatar = 7999;  // in no table: the model never comes
    Hero* hero = SceneObjectFactory::createHero(record, {2, 0, 2}, {}, false);
    ASSERT_NE(hero, nullptr);
    host::GameObject& object = hero->GetGameObject();
    EXPECT_EQ(object.Parent(), SceneItemRootController::playerRoot.Get());
    EXPECT_EQ(object.Layer(), WorldLayers::CHARACTER);
    EXPECT_FALSE(hero->collider);
    EXPECT_TRUE(hero->movableComp);
    // The parts are attached while the hero is still asleep; just the waking depends on the model.
    EXPECT_TRUE(hero->navMeshAgent);
    EXPECT_TRUE(hero->characterWrap);
    // Its own sound source, for the steps it takes and the hooves of its mount.
    auto* source = dynamic_cast<SoundPlayer*>(hero->audioSource.Get());
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(&source->GetGameObject(), &object);
    EXPECT_EQ(source->source().channel(), host::AudioChannel::Effect);
    // The frames give a model time to arrive and show that the hero is not woken by the mere
    // passing of time.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(object.ActiveSelf());
    // The entity exists already but has not run its Awake, because the object it sits on is
    // inactive.
    EXPECT_FALSE(object.GetComponent<WrapProbe>()->awoke);
}

// A mount whose model never comes stays as it was built, asleep under the players' root, and no
// one is told it has arrived; one whose model comes wakes and is handed over.
TEST_F(FactoryTableTest, AMountWaitsAsleepForItsModelAndIsHandedOverOnlyWhenItComes) {
    // Model 7002 can be built from this text, while 7999 is left without one; the two rounds of
    // the loop differ in nothing else.
    ResourcesMgr::getInstance().addTemplate(
        7002, std::make_shared<host::TextAsset>(host::TextAsset{"m", R"({"name": "HorseBody"})"}));
    for (const std::int32_t model : {7999, 7002}) {
        SCOPED_TRACE(model);
        const bool comes = model == 7002;
        NewMonsterPo row = MonsterRow("马");
        row.model = model;
        int handedOver = 0;
        Horse& horse = SceneObjectFactory::createHorse(Record(1, RoleType::PLAYER), row, {2, 0, 2}, {},
                                                       nullptr, [&handedOver](Horse&) { ++handedOver; });
        // A handle turns empty when its object is destroyed, so it can tell whether the mount is
        // still there, which the plain reference cannot.
        host::Handle<Horse> kept(horse);
        for (int i = 0; i < 10; ++i) Frame();
        ASSERT_TRUE(kept) << "the mount was taken out of the scene";
        EXPECT_FALSE(kept->hasDestroyed);
        EXPECT_EQ(kept->GetGameObject().ActiveSelf(), comes);
        EXPECT_EQ(kept->GetGameObject().Parent(), SceneItemRootController::playerRoot.Get());
        EXPECT_EQ(static_cast<bool>(kept->modelObj), comes);
        // The count also rules out a second handover during the ten frames.
        EXPECT_EQ(handedOver, comes ? 1 : 0);
    }
}

TEST_F(FactoryTableTest, TheHerosModelWakesItForgetsThePatrolsAndTellsTheWorld) {
    NotificationCapture capture({NotificationConstant::ROLE_LOGIN_GAME_SERVER_SUCCESS,
                                 NotificationConstant::UI_QOVACTIVITY_PANEL_ACTIVITY_DETAILS_CLOSE});
    host::Transform* followed = nullptr;
    seams.Set(SceneSeams::Instance().setCameraTarget,
              [&followed](host::Transform& target) { followed = &target; });
    ResourcesMgr::getInstance().addTemplate(
        7001, std::make_shared<host::TextAsset>(host::TextAsset{"m", R"({"name": "HeroBody"})"}));
    // One walking patrol is entered up front, so the empty list after the first hero shows that
    // the waking cleared it.
    SceneObjectFactory::addPatroling(5, 6);
    for (const bool camera : {false, true}) {
        SCOPED_TRACE(camera);
        auto record = Record(1, RoleType::PLAYER);
        record->modelAvatar = 7001;
        Hero* hero = SceneObjectFactory::createHero(record, {2, 0, 3}, {0, 90, 0}, camera);
        ASSERT_NE(hero, nullptr);
        // The model is cached, so the hero is awake when createHero returns, and no frame is
        // needed.
        EXPECT_TRUE(hero->GetGameObject().ActiveSelf());
        EXPECT_TRUE(hero->modelObj);
        EXPECT_TRUE(SceneObjectFactory::listPatrolingNPC.empty());
        // With the camera flag false the seam must not be called, and the pointer stays null.
        EXPECT_EQ(followed, camera ? &hero->Trans() : nullptr);
        SceneSeams::ResetForTests();
        seams.Set(SceneSeams::Instance().setCameraTarget,
                  [&followed](host::Transform& target) { followed = &target; });
        // Cleared between the rounds, so that a target cannot carry over from one hero to the
        // next.
        followed = nullptr;
    }
    // Two kinds of notification for each of the two heroes make four.
    EXPECT_EQ(capture.Heard().size(), 4u);
    SceneSeams::ResetForTests();
}

TEST_F(FactoryTableTest, PlayersWearTheirDressesAndOthersKeepTheirResources) {
    // A dress row leads from the dress id to a resource id, and that resource id becomes the
    // model.
    WriteTables({{"Dress", R"(<R id="2001" resourceId="1101" textureid="1001_1"/>)"
                           R"(<R id="2002" resourceId="5002" textureid="w_1"/>)"}});
    struct Case {
        const char* why;
        int type;
        std::int32_t bodyDress, weaponDress;
        std::int32_t model, weapon;
    };
    // The avatars start at 100 and 200. Dress 2001 turns the body into 1101 and dress 2002 the
    // weapon into 5002. Dress 0 and the unknown 2999 leave the starting value, and a mirror keeps
    // both values although its dresses are in the table.
    for (const Case& c : {Case{"dressed player", RoleType::PLAYER, 2001, 2002, 1101, 5002},
                          Case{"no body dress", RoleType::PLAYER, 0, 2002, 100, 5002},
                          Case{"a dress the table lacks", RoleType::PLAYER, 2999, 0, 100, 200},
                          Case{"a mirror keeps its own", RoleType::MIRROR, 2001, 2002, 100, 200}}) {
        SCOPED_TRACE(c.why);
        auto record = Record(20, c.type);
        record->modelAvatar = 100;
        record->weaponAvatar = 200;
        record->bodyDressId = c.bodyDress;
        record->weaponDressId = c.weaponDress;
        Player* player = SceneObjectFactory::createRole(record, {1, 0, 1}, {});
        ASSERT_NE(player, nullptr);
        // The result is read from the record the test passed in, because the builder changes that
        // record itself.
        EXPECT_EQ(record->modelAvatar, c.model);
        EXPECT_EQ(record->weaponAvatar, c.weapon);
        player->dispose();
    }
}

// Outside the limits the data sets, the builders keep what they have: a record whose dress,
// resource or career row is missing keeps its model in the server load mode, and a career past
// the default-dress list gets dress 0.
TEST_F(FactoryTableTest, MissingRowsKeepTheModelAndUnknownCareersGetNoDress) {
    WriteTables({{"Dress", R"(<R id="2001" resourceId="1101" textureid="1001_1"/>)"},
                 {"Career", R"(<R id="1" defaultModel="9000"/>)"},
                 {"Resource", R"(<R id="1101" profab="Robe" type="1"/>)"},
                 {"SystemParam", R"(<R id="128" param="11|12|21|22"/>)"}});
    // The map is filled from the Resource table, so this has to come after the tables are written.
    ResourcesMgr::getInstance().initResourcePoMap();
    AssetBundleManagerSettings::ResetForTests();
    AssetBundleManagerSettings::GetSettings()->m_LoadMode = AssetBundleLoadMode::Server;
    struct Case {
        const char* why;
        bool hero;
        int type, clan;
        std::int32_t bodyDress;
        std::int32_t model;
    };
    // Traced for a role: dress 2001 gives model 1101, whose bundle is not there, so career 1
    // replaces it with its default 9000. Each missing row stops this earlier. Without a resource
    // row for 100 the model stays 100, and without a career row for 7 it stays 1101. The hero's
    // check depends on its dress row, so with dress 2999 its model stays 100 too.
    for (const Case& c : {
             Case{"role: dressed, its bundle not downloaded", false, RoleType::PLAYER, 1, 2001, 9000},
             Case{"role: no resource row", false, RoleType::PLAYER, 1, 0, 100},
             Case{"role: no career row", false, RoleType::PLAYER, 7, 2001, 1101},
             Case{"hero: dressed, its texture not downloaded", true, RoleType::PLAYER, 1, 2001, 9000},
             Case{"hero: no dress row", true, RoleType::PLAYER, 1, 2999, 100},
             Case{"hero: no career row", true, RoleType::PLAYER, 7, 2001, 1101},
             Case{"hero of another kind: undressed, still checked", true, RoleType::MONSTER, 1, 2001, 9000},
         }) {
        SCOPED_TRACE(c.why);
        auto record = Record(30, c.type);
        // The clan id is the key into the Career table, where 1 has a row and 7 has none.
        record->clanId = c.clan;
        record->modelAvatar = 100;
        record->bodyDressId = c.bodyDress;
        Character* built =
            c.hero ? static_cast<Character*>(SceneObjectFactory::createHero(record, {}, {}, false))
                   : SceneObjectFactory::createRole(record, {}, {});
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(record->modelAvatar, c.model);
        built->dispose();
    }
    // The record below matches the first case above except for the load mode. The undownloaded
    // bundle no longer matters, and the dress model 1101 stays where 9000 was chosen before.
    AssetBundleManagerSettings::GetSettings()->m_LoadMode = AssetBundleLoadMode::StreamingAssets;
    auto streamed = Record(31, RoleType::PLAYER);
    streamed->modelAvatar = 100;
    streamed->bodyDressId = 2001;
    ASSERT_NE(SceneObjectFactory::createRole(streamed, {}, {}), nullptr);
    EXPECT_EQ(streamed->modelAvatar, 1101) << "only the server load mode asks for downloads";
    AssetBundleManagerSettings::ResetForTests();

    // The list 11|12|21|22 holds two entries for each career, and the first of the two is taken,
    // at index 2 × (career - 1). Career 2 reads index 2, which is 21. Career 3 would read index 4,
    // past the last index 3, and gets 0, as do 0 and -1.
    for (auto [career, dress] :
         {std::pair{0, 0}, std::pair{1, 11}, std::pair{2, 21}, std::pair{3, 0}, std::pair{-1, 0}})
        EXPECT_EQ(SceneObjectFactory::getDefaultDressId(career), dress) << career;
}

// A pair is kept per walking patrol, so a task walks while any of its patrols still does.
TEST_F(FactoryTableTest, TwoPatrolsOfOneTaskKeepItWalkingUntilBothArrive) {
    // The route points are in hundredths of a metre: 300|0|300 is the place (3, 0, 3). The quick
    // patrol walks 3 m at speed 400 and the slow one 6 m at speed 200, so the first arrives long
    // before the second.
    WriteTables({{"NewMonster", R"(<R id="212000201" name="巡逻兵" model="9" speed="400" npcType="2" )"
                                R"(guidanceParm="300|0|300,600|0|300"/>)"
                                R"(<R id="212000202" name="巡逻兵" model="9" speed="200" npcType="2" )"
                                R"(guidanceParm="-300|0|300,-300|0|600,-600|0|600"/>)"}});
    PatrolNPC* quick = SceneObjectFactory::addPatrolNPC(212000201, 1007);
    PatrolNPC* slow = SceneObjectFactory::addPatrolNPC(212000202, 1007);
    ASSERT_NE(quick, nullptr);
    ASSERT_NE(slow, nullptr);
    EXPECT_EQ(quick->GetGameObject().Parent(), SceneItemRootController::monsterRoot.Get());
    // The first point of the route is where the patrol starts.
    EXPECT_EQ(quick->characterVo->origPos, glm::vec3(3, 0, 3));
    EXPECT_TRUE(SceneObjectFactory::getPatrolingState(1007));
    EXPECT_FALSE(SceneObjectFactory::getPatrolingState(1008));
    // Patrols are removed from the scene when they arrive, so the raw pointers must not be used
    // after that; the handles turn empty instead.
    host::Handle<PatrolNPC> first(*quick), second(*slow);
    // At most 600 frames of 0.05 s, which is 30 s of walking, so a patrol that never arrives fails
    // the test instead of hanging it.
    for (int i = 0; i < 600 && first; ++i) {
        Frame(0.05);
        // This runs after each frame, including the one in which the quick patrol disappears.
        EXPECT_TRUE(SceneObjectFactory::getPatrolingState(1007));
    }
    ASSERT_FALSE(first) << "the quick patrol has arrived";
    ASSERT_TRUE(second);
    EXPECT_TRUE(SceneObjectFactory::getPatrolingState(1007)) << "the slow one still walks";
    // Just the pair of the slow patrol is left.
    EXPECT_EQ(SceneObjectFactory::listPatrolingNPC.size(), 1u);
    for (int i = 0; i < 600 && second; ++i) Frame(0.05);
    EXPECT_FALSE(second);
    EXPECT_FALSE(SceneObjectFactory::getPatrolingState(1007));
}

TEST(PatrolListTest, ArrivalRemovesOnePairAndLeavesTheOthers) {
    // This test has no fixture, so it empties the shared list itself, before and after.
    SceneObjectFactory::ResetForTests();
    // The pair (1, 10) is entered twice on purpose: the list may hold duplicates, one for each
    // walking patrol.
    for (auto [npc, task] : {std::pair{1, 10}, std::pair{1, 10}, std::pair{2, 10}, std::pair{3, 11}})
        SceneObjectFactory::addPatroling(npc, task);
    // Removes one of the two equal pairs; the other stays and keeps its place at the front.
    SceneObjectFactory::delPatroling(1, 10);
    SceneObjectFactory::delPatroling(9, 10);  // none such: nothing
    EXPECT_EQ(SceneObjectFactory::listPatrolingNPC,
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 10}, {2, 10}, {3, 11}}));
    // With the second (1, 10) and then (2, 10) gone, task 10 has no pair left, while task 11 still
    // has its own.
    SceneObjectFactory::delPatroling(1, 10);
    SceneObjectFactory::delPatroling(2, 10);
    EXPECT_FALSE(SceneObjectFactory::getPatrolingState(10));
    EXPECT_TRUE(SceneObjectFactory::getPatrolingState(11));
    SceneObjectFactory::ResetForTests();
}

}  // namespace
