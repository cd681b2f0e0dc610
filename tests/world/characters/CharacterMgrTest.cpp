/*
 * Feeds spawn records to CharacterMgr and SceneObjectFactory and checks what comes out: which
 * class is built, under which root and on which layer, who is refused, who is shown and when a
 * model arrives. A record passes through two places, the scene's table of characters and the
 * manager's waiting list, and the tests look at both, since a refused record is in neither while a
 * record without a table row is in the list alone. The queue tests swap in a model loader that
 * just stores its callback, so the state between request and completion can be inspected. The
 * manager is a singleton with class-wide flags, so settings changed in a test act on whatever that
 * test does afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include "core/constants/NotificationConstant.h"
#include "host/nav/NavMeshAgent.h"
#include "host/scene/Layers.h"
#include "tests/core/net/NotificationCapture.h"
#include "tests/world/SpawnFixture.h"
#include "world/CharacterMgrSeams.h"
#include "world/characters/Knight.h"
#include "world/characters/Monster.h"
#include "world/characters/MonsterInMapAttr.h"
#include "world/characters/NPC.h"
#include "world/characters/PetPo.h"
#include "world/characters/Robot.h"
#include "world/characters/WeddingCar.h"
#include "world/movement/MovableComp.h"
#include "world/scene/SceneObjectFactory.h"
#include "world/scene/WorldLayers.h"

namespace {

// A root with one child, enough for a delivered load to leave modelObj set.
constexpr const char* kModel = R"({"name": "Body", "children": [{"name": "Mesh"}]})";

// Queued models wait here until the test delivers them.
class QueueTest : public SpawnTest {
protected:
    // The loader returns without calling back, so a load stays in flight until the test runs
    // Deliver. That gap is where the tests remove characters, clear the queue or ask for a second
    // load.
    QueueTest() {
        CharacterMgr::UseModelLoaderForTests(
            [this](std::int32_t modelId, std::function<void(AssetObject)> loaded) {
                pending.push_back({modelId, std::move(loaded)});
            });
    }
    // Delivers the oldest pending load: the model, or none for a failed load.
    void Deliver(bool ok = true) {
        // ASSERT_ leaves just this helper when nothing is pending; the calling test carries on
        // with the failure recorded.
        ASSERT_FALSE(pending.empty());
        // The entry is moved out and erased before its callback runs. Erasing destroys the stored
        // function, and a callback that asked for another load would push into this same vector.
        auto [modelId, loaded] = std::move(pending.front());
        pending.erase(pending.begin());
        // A failed load reaches the manager as a null asset through the same callback, not as a
        // missing call.
        loaded(ok ? std::make_shared<host::TextAsset>(host::TextAsset{"m", kModel}) : nullptr);
    }
    // A character in the table with no model, its record queued as the registry queues it.
    Character& Queued(std::int32_t id, glm::vec3 at) {
        auto record = Record(id, RoleType::PLAYER, at);
        // The model id encodes the character, so a pending request shows whose it is: character 12
        // asks for model 5012, and 5012 - 5000 gives 12 back.
        record->modelAvatar = 5000 + id;
        CharacterMgr::getInstance().addInScene(record);
        Character* character = scene.getCharacter(id);
        // The ASSERT_ macros return without a value, which does not compile in a function
        // returning a reference, so the check is an EXPECT_.
        EXPECT_NE(character, nullptr);
        return *character;
    }
    // Model id and completion callback of the requests not yet answered, oldest at the front.
    std::vector<std::pair<std::int32_t, std::function<void(AssetObject)>>> pending;
};

// Queue order and distance order differ on purpose: 11, 12 and 13 are queued in that order but
// stand 5, 1 and 3 from the hero, so a first-in, first-out queue would fail here.
TEST_F(QueueTest, ModelsLoadNearestFirstOneAtATime) {
    PlaceHero({0, 0, 0});
    Character& far = Queued(11, {5, 0, 0});
    Character& near = Queued(12, {0, 0, 1});
    Character& middle = Queued(13, {-3, 0, 0});
    // The factory drops characters onto the test map's ground; distances stay 5, 1 and 3 apart.
    far.Trans().SetPosition({5, 0, 0});
    near.Trans().SetPosition({0, 0, 1});
    middle.Trans().SetPosition({-3, 0, 0});
    CharacterMgr& manager = CharacterMgr::getInstance();

    std::vector<std::int32_t> order;
    for (int round = 0; round < 3; ++round) {
        manager.updateQueue();
        ASSERT_EQ(pending.size(), 1u);
        EXPECT_TRUE(manager.isLoading());
        manager.updateQueue();  // a load in flight: no second one
        EXPECT_EQ(pending.size(), 1u);
        order.push_back(pending.front().first - 5000);
        Deliver();
        EXPECT_FALSE(manager.isLoading());
    }
    // Nearest first: 12 at distance 1, 13 at 3, 11 at 5.
    EXPECT_EQ(order, (std::vector<std::int32_t>{12, 13, 11}));
    EXPECT_TRUE(far.modelObj && near.modelObj && middle.modelObj);
    // A loaded record leaves the waiting list; one left behind would be considered again by the
    // next updateQueue.
    EXPECT_TRUE(manager.listCharacter().empty());
}

// Takes one queue through three endings: 11 is removed while loading, 12 while waiting, and 13
// gets a failed load. After each, the queue must be able to go on.
TEST_F(QueueTest, RemovalMidLoadOrWhileQueuedNeverStallsTheQueue) {
    PlaceHero({0, 0, 0});
    Queued(11, {1, 0, 0});
    Queued(12, {2, 0, 0});
    Queued(13, {3, 0, 0});
    CharacterMgr& manager = CharacterMgr::getInstance();
    manager.updateQueue();
    ASSERT_EQ(pending.size(), 1u);
    // Removed while its model loads: the completion still ends the load.
    manager.delSceneCharacter(pending.front().first - 5000);
    Deliver();
    // If the flag stayed set here, updateQueue would take a load to be in flight and 13 would not
    // get its turn.
    EXPECT_FALSE(manager.isLoading());
    // Removed while queued: dropped without a load.
    manager.delSceneCharacter(12);
    manager.updateQueue();
    // A single updateQueue passes over 12 and starts 13, so a removed character does not cost a
    // step of the queue.
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending.front().first, 5013);
    // A failed load ends the load too; the character stays without a model.
    Deliver(false);
    EXPECT_FALSE(manager.isLoading());
    EXPECT_FALSE(scene.getCharacter(13)->modelObj);
    EXPECT_TRUE(manager.listCharacter().empty());
}

// Clearing resets the loading flag, but the request already handed out cannot be called back. Its
// late completion must not be mistaken for the end of a load started after the clearing, or two
// loads could run at once.
TEST_F(QueueTest, ClearingTheQueueMidLoadLeavesTheNextLoadGuarded) {
    PlaceHero({0, 0, 0});
    Queued(11, {1, 0, 0});
    CharacterMgr& manager = CharacterMgr::getInstance();
    manager.updateQueue();
    manager.clearQueueList();
    EXPECT_FALSE(manager.isLoading());
    Queued(12, {2, 0, 0});
    manager.updateQueue();
    // Both 5011 and 5012 are pending: the cleared flag let 12 start although 11 was unanswered.
    ASSERT_EQ(pending.size(), 2u);
    Deliver();  // the forgotten load of 11 ends: 12's load is still in flight
    EXPECT_TRUE(manager.isLoading());
    // The late model is still put on its character, since clearing the queue did not take 11 out
    // of the scene.
    EXPECT_TRUE(scene.getCharacter(11)->modelObj);
    Deliver();
    EXPECT_FALSE(manager.isLoading());
}

TEST_F(QueueTest, TheSettingsNumberOfShownPlayersHidesTheRestAsTheyLoad) {
    PlaceHero({0, 0, 0});
    CharacterMgr& manager = CharacterMgr::getInstance();
    // One player may be shown. 11 stands nearer, loads first and takes that place, so 12 is hidden
    // once its model is in.
    seams.Set(CharacterMgrSeams::Instance().peopleNum, [] { return 1; });
    Character& first = Queued(11, {1, 0, 0});
    Character& second = Queued(12, {2, 0, 0});
    manager.updateQueue();
    Deliver();
    manager.updateQueue();
    Deliver();
    EXPECT_TRUE(first.visibel);
    EXPECT_FALSE(second.visibel);
    EXPECT_EQ(manager.getRoleNumByType(RoleType::PLAYER), 2);

    CharacterMgr::isShowOtherRoles = false;
    Character& third = Queued(13, {3, 0, 0});
    manager.updateQueue();
    Deliver();
    EXPECT_FALSE(third.visibel);
}

// The limit is tested with the count before adding: at 120 a player still gets in, which makes
// 121, and from there players and knights are turned away. The table can therefore hold one more
// than the limit.
TEST_F(SpawnTest, PlayersAndCompanionsAreRefusedPastOneHundredAndTwentyCharacters) {
    // Ids 100 to 219 make exactly 120 characters, put straight into the scene and so not subject
    // to the manager's own check.
    for (int id = 100; id < 220; ++id) scene.addCharacter(Make<NPC>(RoleType::NPC, {0, 0, 0}, id));
    CharacterMgr& manager = CharacterMgr::getInstance();
    ASSERT_EQ(scene.characterCount(), 120u);
    manager.addInScene(Record(300, RoleType::PLAYER));  // 120 in the table: still admitted
    ASSERT_NE(scene.getCharacter(300), nullptr);
    ASSERT_EQ(scene.characterCount(), 121u);
    manager.addInScene(Record(301, RoleType::PLAYER));  // 121: refused
    manager.addInScene(Record(302, RoleType::KNIGHT));
    EXPECT_EQ(scene.getCharacter(301), nullptr);
    // A refused record is not queued either, otherwise a model load could later be spent on a
    // character that does not exist.
    EXPECT_EQ(manager.checkListCharacter(301), nullptr);
    EXPECT_EQ(manager.checkListCharacter(302), nullptr);
    manager.addInScene(Record(303, RoleType::MONSTER));  // monsters at any count (no row: queued only)
    EXPECT_NE(manager.checkListCharacter(303), nullptr);

    // A known id changes nothing and is not queued again.
    const std::size_t queued = manager.listCharacter().size();
    manager.addInScene(Record(300, RoleType::PLAYER));
    EXPECT_EQ(manager.listCharacter().size(), queued);
}

// SystemParam row 126 sets the limit to 3, and the hero's gatherDic tells how often chest 300 was
// gathered. Counts of 3 and 4 stop the chest, 2 lets it be built, so reaching the limit is already
// enough.
TEST_F(SpawnTest, AChestAtItsGatherLimitIsNotBuilt) {
    WriteTables({{"NewMonster", R"(<R id="300" name="宝箱" model="9" lv="4"/>)"},
                 {"SystemParam", R"(<R id="126" name="chest" param="3"/>)"}});
    Character& hero = PlaceHero({0, 0, 0});
    CharacterMgr& manager = CharacterMgr::getInstance();
    struct Case {
        int gathered;
        bool built;
    };
    // Raised before use, so the cases get ids 51, 52 and 53. The case that is built must stay
    // last, because the checks after the loop read the chest under the final id.
    int id = 50;
    for (const Case c : {Case{3, false}, Case{4, false}, Case{2, true}}) {
        // The count is read from the hero's record when the chest is added, so it has to be in
        // place before addInScene.
        hero.characterVo->gatherDic = std::map<std::int32_t, std::int32_t>{{300, c.gathered}};
        manager.addInScene(Record(++id, RoleType::CHEST, {1, 150, 1}, 300));
        EXPECT_EQ(scene.getCharacter(id) != nullptr, c.built) << c.gathered;
        EXPECT_EQ(manager.checkListCharacter(id) != nullptr, c.built) << c.gathered;
    }
    Character* chest = scene.getCharacter(id);
    ASSERT_NE(chest, nullptr);
    // A chest shares the monsters' layer but hangs under the item root, so layer and root are
    // chosen separately.
    EXPECT_EQ(chest->GetGameObject().Layer(), WorldLayers::MONSTER);
    EXPECT_EQ(chest->GetGameObject().Parent(),
              SceneItemRootController::getRootByType(SceneItemRootType::Item));
    // Name and level come from row 300 of NewMonster.
    EXPECT_EQ(chest->characterVo->name(), "宝箱");
    EXPECT_EQ(chest->characterVo->lv, 4);
}

// One record of each kind goes through addInScene, then class, root, layer and the fields filled
// from the tables are checked. Kinds look up their rows by different keys: monsters and NPCs by
// the base id, knights by heroId, pets by petId, robots by robotId.
TEST_F(SpawnTest, EachKindIsBuiltAsItsClassUnderItsRoot) {
    WriteTables(
        {{"NewMonster",
          R"(<R id="300" name="狼" model="9" debutType=""/><R id="301" name="王" model="9" debutType="1"/>)"
          R"(<R id="201003911" name="花车" model="9" debutType=""/>)"},
         {"Hero", R"(<R id="40" name="侠客" model="41"/>)"},
         {"Pet", R"(<R id="50" name="宠物" model="51"/>)"},
         {"Robot", R"(<R id="60" name="机器人" model="61" weaponAvatar="62" careerId="2"/>)"},
         {"SystemParam", R"(<R id="128" param="1|2|3|4"/>)"}});
    CharacterMgr& manager = CharacterMgr::getInstance();
    auto knight = Record(2, RoleType::KNIGHT);
    knight->heroId = 40;
    auto pet = Record(3, RoleType::PET);
    pet->petId = 50;
    auto robot = Record(4, RoleType::ROBOT);
    robot->robotId = 60;
    auto lostKnight = Record(5, RoleType::KNIGHT);
    lostKnight->heroId = 99;
    // Record 13 is an ordinary NPC by role type; the base id 201003911 is what makes it a
    // WeddingCar.
    for (auto record : {Record(10, RoleType::MONSTER, {}, 300), Record(11, RoleType::NPC, {}, 300),
                        Record(12, RoleType::COLLECTION, {}, 300), Record(13, RoleType::NPC, {}, 201003911),
                        Record(14, RoleType::PLAYER), knight, pet, robot, lostKnight,
                        Record(15, RoleType::MONSTER, {}, 999), Record(16, 8, {}, 300)}) {
        manager.addInScene(record);
    }
    auto* monster = dynamic_cast<Monster*>(scene.getCharacter(10));
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->GetGameObject().Parent(), SceneItemRootController::monsterRoot.Get());
    EXPECT_EQ(monster->GetGameObject().Layer(), WorldLayers::MONSTER);
    EXPECT_TRUE(monster->movableComp);
    EXPECT_TRUE(monster->collider);
    EXPECT_TRUE(monster->GetGameObject().ActiveSelf());
    // The row's model number is written into the record, which the model loading later reads.
    EXPECT_EQ(monster->characterVo->modelAvatar, 9);
    EXPECT_NE(dynamic_cast<NPC*>(scene.getCharacter(11)), nullptr);
    EXPECT_EQ(scene.getCharacter(12)->GetGameObject().Layer(), WorldLayers::MONSTER);
    EXPECT_NE(dynamic_cast<WeddingCar*>(scene.getCharacter(13)), nullptr);
    ASSERT_TRUE(scene.getCharacter(13)->navMeshAgent);
    // The car has an agent, but it is built switched off.
    EXPECT_FALSE(scene.getCharacter(13)->navMeshAgent->IsEnabled());
    EXPECT_NE(dynamic_cast<Player*>(scene.getCharacter(14)), nullptr);
    EXPECT_EQ(scene.getCharacter(14)->GetGameObject().Parent(), SceneItemRootController::playerRoot.Get());
    EXPECT_NE(dynamic_cast<Knight*>(scene.getCharacter(2)), nullptr);
    // The factory writes the model into the shared record itself, so the test can read it through
    // the pointer it kept.
    EXPECT_EQ(knight->modelAvatar, 41);
    // Pets have no class of their own here; they are built as Knight with the model of their Pet
    // row.
    EXPECT_NE(dynamic_cast<Knight*>(scene.getCharacter(3)), nullptr);
    EXPECT_EQ(pet->modelAvatar, 51);
    auto* robotCharacter = dynamic_cast<Robot*>(scene.getCharacter(4));
    ASSERT_NE(robotCharacter, nullptr);
    EXPECT_EQ(robot->modelAvatar, 61);
    EXPECT_EQ(robot->weaponAvatar, 62);
    EXPECT_EQ(robot->clanId, 2);
    // Career 2 became clanId 2, and the element at index 2 of 1|2|3|4, counted from zero, is 3.
    EXPECT_EQ(robot->bodyDressId, 3);
    EXPECT_FALSE(robotCharacter->navMeshAgent) << "robots walk straight, without an agent";
    EXPECT_EQ(robotCharacter->GetGameObject().Parent(), SceneItemRootController::monsterRoot.Get());
    // No table row, or a kind nothing builds: no character, but queued (the queue step drops it).
    for (const std::int32_t id : {5, 15, 16}) {
        EXPECT_EQ(scene.getCharacter(id), nullptr) << id;
        EXPECT_NE(manager.checkListCharacter(id), nullptr) << id;
    }
    EXPECT_NE(std::find(logged.begin(), logged.end(), "Error: 未找到角色的HeroPo heroId：99"), logged.end());

    // A monster with an entrance show goes first and cannot be selected until it ran.
    auto debut = Record(17, RoleType::MONSTER, {}, 301);
    // Starts out true, so that the false below shows it was written while adding.
    debut->isCanSelect = true;
    manager.addInScene(debut);
    EXPECT_FALSE(debut->isCanSelect);
    // Row 301 has a debutType, row 300 an empty one; that puts this record ahead of those queued
    // before it.
    EXPECT_EQ(manager.listCharacter().front(), debut);
}

TEST_F(SpawnTest, GroupQuestions) {
    Character& hero = PlaceHero({0, 0, 0});
    Character& a = Make<NPC>(RoleType::COLLECTION, {3, 0, 0}, 20);
    // Lies 3.5 away on the ground and about 6.1 with its height, so it is outside the range of 3
    // by either measure.
    Character& b = Make<NPC>(RoleType::COLLECTION, {0, 5, 3.5f}, 21);
    Character& c = Make<Player>(RoleType::PLAYER, {0, 0, 1}, 22);
    for (Character* character : {&a, &b, &c}) scene.addCharacter(*character);
    CharacterMgr& manager = CharacterMgr::getInstance();
    // The range is inclusive: a stands exactly 3 away and is found with 3, but not with 2.9.
    EXPECT_EQ(manager.getNearbyCharacter({0, 0, 0}, RoleType::COLLECTION, 3), &a);
    EXPECT_EQ(manager.getNearbyCharacter({0, 0, 0}, RoleType::COLLECTION, 2.9f), nullptr);
    EXPECT_EQ(manager.getNearbyCharacter({0, 0, 1}, RoleType::PLAYER, 10), &c);
    // The hero takes part in the search as a player: from here it is 1 away and c is 2.
    EXPECT_EQ(manager.getNearbyCharacter({0, 0, -1}, RoleType::PLAYER, 10), &hero);

    // The second argument names the kind to leave out. -1 matches no kind, so everyone but the
    // hero is hidden, and the class-wide flag follows.
    manager.setRolesVisibel(false, -1);
    EXPECT_FALSE(a.visibel || b.visibel || c.visibel);
    EXPECT_TRUE(hero.visibel);
    EXPECT_FALSE(CharacterMgr::isShowOtherRoles);
    // PLAYER is the kind left out this time: the two collection objects return while c stays
    // hidden.
    manager.setRolesVisibel(true, RoleType::PLAYER);
    EXPECT_TRUE(a.visibel && b.visibel);
    EXPECT_FALSE(c.visibel);
    // Works by id, not by kind, so it brings back c.
    manager.setRoleListIsShow({22, 1}, true);
    EXPECT_TRUE(c.visibel);

    // Without an avatar the result is 0 whatever the dress; without a dress the avatar is returned
    // as it is.
    EXPECT_EQ(CharacterMgr::ParseAvatarAndDressId(0, 5), 0);
    EXPECT_EQ(CharacterMgr::ParseAvatarAndDressId(7, 0), 7);
    // Root types outside the range give null at both ends, and 5 is still valid.
    EXPECT_EQ(SceneItemRootController::getRootByType(6), nullptr);
    EXPECT_EQ(SceneItemRootController::getRootByType(-1), nullptr);
    ASSERT_NE(SceneItemRootController::getRootByType(5), nullptr);
    EXPECT_EQ(SceneItemRootController::getRootByType(5)->Name(), "NpcSpeeker");

    // With false the hero survives and other players go; with true the hero goes as well. The
    // collection objects outlast both calls, which leaves two characters.
    manager.removeAllRoles(false);
    EXPECT_EQ(scene.getCharacter(1), &hero);
    EXPECT_EQ(scene.getCharacter(20), &a);
    EXPECT_EQ(scene.getCharacter(21), &b);
    EXPECT_EQ(scene.getCharacter(22), nullptr);
    manager.removeAllRoles(true);
    EXPECT_EQ(scene.getCharacter(1), nullptr);
    EXPECT_EQ(scene.characterCount(), 2u);
}

// Five players each carry a model with one part. The first three on the character layer keep their
// part's layer and the fourth has it moved to layer 20.
TEST_F(SpawnTest, PlayersAfterTheThirdMoveToTheCheaperLayer) {
    host::Layers::Define(20, "Character1");
    std::vector<Character*> players;
    for (int id = 30; id < 35; ++id) {
        Character& player = Make<Player>(RoleType::PLAYER, {0, 0, 0}, id);
        player.GetGameObject().SetLayer(WorldLayers::CHARACTER);
        auto& model = host::GameObject::Create("model");
        host::GameObject::Create("part", &model);
        player.modelObj = &model;
        scene.addCharacter(player);
        players.push_back(&player);
    }
    // Off the character layer, the fifth player is passed over, so its part keeps layer 0 although
    // it comes after the third.
    players[4]->GetGameObject().SetLayer(0);
    CharacterMgr::getInstance().checkPlayerNum();
    const std::vector<int> expected{0, 0, 0, 20, 0};
    for (std::size_t i = 0; i < players.size(); ++i) {
        EXPECT_EQ(players[i]->modelObj->GetChild(0).Layer(), expected[i]) << i;
    }
    // Layer names are shared by the whole process, so the definition is taken back for later
    // tests.
    host::Layers::ResetForTests();
}

// Eleven parameters of one type can be swapped without the compiler noticing. Distinct texts
// joined in the expected order reveal such a swap.
TEST(MonsterInMapAttrTest, KeepsItsElevenTextsInOrder) {
    MonsterInMapAttr attr;
    attr.setBaseAttr("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11");
    EXPECT_EQ(attr.groupId + attr.priority + attr.dalayEnter + attr.directTrigger + attr.monsterid +
                  attr.rotate + attr.interval + attr.tag + attr.x + attr.y + attr.z,
              "1234567891011");
    EXPECT_EQ(attr.z, "11");
}

}  // namespace

namespace {

TEST_F(SpawnTest, TheHeroShowsOnceItsModelHasLoaded) {
    NotificationCapture capture({NotificationConstant::ROLE_LOGIN_GAME_SERVER_SUCCESS});
    // Registered beforehand, so the load finishes inside createHero and ready is already 1 when it
    // returns.
    ResourcesMgr::getInstance().addTemplate(
        7001, std::make_shared<host::TextAsset>(host::TextAsset{"m", R"({"name": "HeroBody"})"}));
    auto record = Record(1, RoleType::PLAYER);
    record->modelAvatar = 7001;
    int ready = 0;
    Hero& hero =
        *SceneObjectFactory::createHero(record, {2, 0, 3}, {0, 90, 0}, true, [&ready](Hero&) { ++ready; });
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(hero.GetGameObject().ActiveSelf());
    EXPECT_TRUE(hero.modelObj);
    EXPECT_NEAR(hero.Trans().Position().x, 2.0f, 1e-4);
    EXPECT_EQ(capture.Heard().size(), 1u);

    // No template: logged, and the hero stays hidden.
    auto lost = Record(2, RoleType::PLAYER);
    lost->modelAvatar = 7999;
    Hero& hidden =
        *SceneObjectFactory::createHero(lost, {0, 0, 0}, {0, 0, 0}, false, [&ready](Hero&) { ++ready; });
    EXPECT_FALSE(hidden.GetGameObject().ActiveSelf());
    // Both heroes share the counter, so staying at 1 means the second callback was not run.
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(capture.Heard().size(), 1u);
}

// The camera sits at the origin looking along +z with a 60 degree view and a depth from 0.3 to
// 100. At depth 10 half the view is 10 * tan(30) = 5.77 wide. A centre at x = 6.2 is outside, but
// a box reaching half a unit back gets to 5.7 and counts as visible. The others lie behind the
// camera, far to the side and beyond the far plane.
TEST(CharacterMgrVisibilityTest, BoxesInsideAndOutsideTheFrustum) {
    const glm::mat4 viewProjection = glm::perspective(glm::radians(60.0f), 1.0f, 0.3f, 100.0f) *
                                     glm::lookAt(glm::vec3(0, 0, 0), glm::vec3(0, 0, 10), glm::vec3(0, 1, 0));
    struct Case {
        glm::vec3 center;
        bool visible;
    };
    for (const Case c : {Case{{0, 0, 10}, true}, Case{{0, 0, -10}, false}, Case{{50, 0, 10}, false},
                         Case{{0, 0, 200}, false}, Case{{6.2f, 0, 10}, true}}) {
        EXPECT_EQ(CharacterMgr::IsVisible(host::Bounds{c.center, {1, 1, 1}}, viewProjection), c.visible)
            << c.center.x << "," << c.center.z;
    }
}

}  // namespace
