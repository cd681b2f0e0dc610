// The developers' combat test scene: its camera, light and floor, the test heroes it makes, the
// orbit of its camera and the joystick it steers the leader with.

#if CLIENT_DEV_TOOLS

#include "combat/devtools/ActionTest.h"

#include <functional>
#include <memory>
#include <vector>

#include "combat/entity/BattleMoveState.h"
#include "combat/entity/EntitySeams.h"
#include "host/input/Input.h"
#include "host/nav/NavMeshAgent.h"
#include "host/physics/Colliders.h"
#include "host/physics/Physics.h"
#include "host/scene/Engine.h"
#include "host/scene/Transform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Template.h"
#include "tests/combat/entity/EntityFixture.h"
#include "world/characters/CharacterEvent.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/HeroTest.h"
#include "world/scene/WorldLayers.h"

namespace {

// Runs the developers' combat scene through frames of the engine and reads back what it did. A
// test calls Scene() for a scene component, has createDummyHero build a hero from the parsed
// template, sets input or camera angles, and calls Frame() so the camera and the hero take them
// in. Joystick calls are the exception: they act at once and need a frame beforehand so that the
// camera's angles are current. Mouse state lives in the static host::Input, so it is reset on both
// sides of a test.
class ActionTestTest : public EntityTest {
protected:
    ActionTestTest() {
        host::Input::ResetForTests();
        WorldLayers::Define();
        InstallEntitySeams();
    }
    ~ActionTestTest() override { host::Input::ResetForTests(); }

    // Makes a new object on every call, so calling it twice in one test gives two independent
    // scenes. The engine owns the component; the caller just borrows it.
    ActionTest& Scene() { return host::GameObject::Create("ActionTest").AddComponent<ActionTest>(); }
    static std::shared_ptr<const host::Template> Model() {
        return host::Template::Parse(R"({"name": "Dummy", "children": [{"name": "Bip001"}]})");
    }
    // The orbit and the joystick direction come from angles, and at 90 degrees rounding leaves
    // tiny remainders, so positions are compared within a thousandth of a unit.
    static bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::length(a - b) < 1e-3f; }
};

TEST_F(ActionTestTest, TheSceneHasACameraALightAndAWalkableFloor) {
    ActionTest& scene = Scene();
    ASSERT_NE(scene.camera(), nullptr);
    EXPECT_EQ(scene.camera()->GetGameObject().Name(), "Camera") << "made when the scene has no main camera";
    EXPECT_NE(host::GameObject::Find("light"), nullptr);
    host::GameObject* floor = host::GameObject::Find("Plane");
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->Layer(), WorldLayers::NAV);
    EXPECT_EQ(floor->GetTransform().LocalScale(), glm::vec3(50, 1, 50));
    // 500 metres across: far past the test map, the floor is still underfoot.
    const auto hit =
        host::Physics::Raycast({240, 10, -240}, {0, -1, 0}, 20, host::Physics::LayerMask(WorldLayers::NAV));
    // The ray starts 10 above the floor and is 20 long, so it meets y = 0 halfway. At 240 it is 10
    // inside the floor's edge, which lies at 250.
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 0, 1e-4);

    // A main camera of the scene is used as it is.
    host::GameObject& main = host::GameObject::Create("Main Camera");
    // Tagged before the second Scene() call, because the choice of camera is expected to be
    // settled as soon as the component has been added.
    main.SetTag("MainCamera");
    host::Camera& camera = main.AddComponent<host::Camera>();
    EXPECT_EQ(Scene().camera(), &camera);
}

TEST_F(ActionTestTest, ATestHeroIsADummyRecordOnTheGroundWithItsModelAndItsCombatEntity) {
    ActionTest& scene = Scene();
    const auto model = Model();
    // The 3 comes back twice below, as the record's heroId and as the wrapper's action config id.
    // The last argument makes this hero the one the scene follows.
    HeroTest& hero = scene.createDummyHero(*model, 3, true);
    EXPECT_EQ(scene.leader(), &hero);
    EXPECT_TRUE(hero.isLeader);
    EXPECT_EQ(hero.GetGameObject().Name(), "DummyHero");
    EXPECT_TRUE(hero.GetGameObject().ActiveSelf());
    ASSERT_TRUE(hero.characterVo);
    EXPECT_EQ(hero.characterVo->name(), "DummyHero");
    EXPECT_EQ(hero.characterVo->lv, 1);
    EXPECT_EQ(hero.characterVo->gendar, 0);
    EXPECT_EQ(hero.characterVo->heroId, 3);
    // The hero's own set-up names it by its object once it wakes.
    EXPECT_EQ(hero.characterVo->id,
              static_cast<std::int32_t>(std::hash<const void*>{}(&hero.GetGameObject())));
    // The heading has no fixed value, so the test checks its range and that it is a whole number
    // of degrees, with a little room for rounding.
    const float yaw = hero.Trans().EulerAngles().y;
    EXPECT_GE(yaw, 0);
    EXPECT_LT(yaw, 360);
    EXPECT_NEAR(yaw, std::round(yaw), 1e-3) << "a whole degree";

    ASSERT_NE(hero.collider.Get(), nullptr);
    // A height of 2 around a centre at y = 1 spans 0 to 2, so the capsule's foot is at the hero's
    // own origin, on the ground.
    EXPECT_FLOAT_EQ(hero.collider->height, 2);
    EXPECT_EQ(static_cast<glm::vec3>(hero.collider->center), glm::vec3(0, 1, 0));
    EXPECT_NE(hero.movableComp.Get(), nullptr);
    host::NavMeshAgent* agent = hero.navMeshAgent.Get();
    ASSERT_NE(agent, nullptr);
    EXPECT_FLOAT_EQ(agent->radius, 0.1f);
    EXPECT_FLOAT_EQ(agent->height, 2);
    EXPECT_FLOAT_EQ(agent->speed, hero.moveSpeed);
    // High enough that turning takes no visible time: a half turn at 20000 degrees a second lasts
    // 0.009 s, less than a frame at 60 a second.
    EXPECT_FLOAT_EQ(agent->angularSpeed, 20000);
    EXPECT_FLOAT_EQ(agent->acceleration, 10000);
    EXPECT_TRUE(agent->autoBraking);
    EXPECT_FLOAT_EQ(agent->stoppingDistance, 0);
    EXPECT_EQ(agent->obstacleAvoidanceType, host::ObstacleAvoidance::None);

    host::GameObject* body = hero.modelObj.Get();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Name(), "Dummy");
    EXPECT_EQ(body->Parent(), &hero.GetGameObject());
    EXPECT_TRUE(body->ActiveInHierarchy());
    // The event receiver is on the model's object while the hero is on the parent, so it needs
    // this link back to its character.
    ASSERT_NE(body->GetComponent<CharacterEvent>(), nullptr);
    EXPECT_EQ(body->GetComponent<CharacterEvent>()->character(), &hero);
    EXPECT_EQ(Wrap(hero).ActCfgId(), 3);
    EXPECT_NE(Ctrl(hero).localCtrl(), nullptr) << "combat drives it locally";

    HeroTest& other = scene.createDummyHero(*model, 4, false);
    EXPECT_EQ(scene.leader(), &hero) << "only a leader is followed";
    EXPECT_FALSE(other.isLeader);
}

TEST_F(ActionTestTest, TheCameraOrbitsTheLeaderUnderTheRightMouseButtonAndTheWheel) {
    ActionTest& scene = Scene();
    HeroTest& hero = scene.createDummyHero(*Model(), 3, true);
    hero.Trans().SetPosition({2, 0, 3});
    // Both angles are zeroed so that the expected position rests on the distance alone: (2, 0, 3)
    // plus 1 up and 5 back along z gives (2, 1, -2).
    scene.yaw = 0;
    scene.pitch = 0;
    Frame();
    const host::Transform& camera = scene.camera()->GetTransform();
    EXPECT_TRUE(Near(camera.Position(), glm::vec3(2, 1, -2))) << "5 behind and 1 above";

    // The mouse moves without the button: no turn.
    host::Input::SetMousePosition({10, 0});
    // This frame also uses up the 10 pixels moved so far. Without it the drag below would count
    // from 0, and 66.25 pixels would turn the camera 106 degrees instead of 90.
    Frame();
    EXPECT_FLOAT_EQ(scene.yaw, 0);
    host::Input::SetMouseButton(1, true);
    host::Input::SetMousePosition({66.25f, 0});
    Frame();
    EXPECT_FLOAT_EQ(scene.yaw, 90) << "56.25 pixels at 1.6 degrees each";
    EXPECT_TRUE(Near(camera.Position(), glm::vec3(-3, 1, 3))) << "now 5 to the hero's west";
    // The yaw stays at 90 for the wheel steps, and the last position check relies on that.
    host::Input::SetMouseButton(1, false);

    // Distance is negative, behind the hero, and scrolling up brings it towards zero: 10 wheel
    // units take it from -5 to -4.
    host::Input::Scroll({0, 10});
    Frame();
    EXPECT_FLOAT_EQ(scene.distance, -4);
    // At the same rate this would reach 6, in front of the hero, so the upper limit has to hold
    // it.
    host::Input::Scroll({0, 100});
    Frame();
    EXPECT_FLOAT_EQ(scene.distance, ActionTest::kMaxDistance);
    host::Input::Scroll({0, -1000});
    Frame();
    EXPECT_FLOAT_EQ(scene.distance, ActionTest::kMinDistance);
    // The lower limit puts the camera 20 behind the hero. At yaw 90 that is along negative x: 2 -
    // 20 = -18, with height and z unchanged.
    EXPECT_TRUE(Near(camera.Position(), glm::vec3(-18, 1, 3)));
}

TEST_F(ActionTestTest, TheJoystickRunsTheLeaderTheWayTheCameraLooksAndReleasingStopsIt) {
    ActionTest& scene = Scene();
    HeroTest& hero = scene.createDummyHero(*Model(), 3, true);
    hero.Trans().SetPosition({2, 0, 3});
    scene.yaw = 90;
    scene.pitch = 0;
    // Lets the camera take the new yaw before the stick is read, since stick directions are turned
    // by where the camera looks.
    Frame();
    // Stick up means ahead. At yaw 90 that is one unit along positive x, so the target is (3, 0,
    // 3) from a hero at (2, 0, 3).
    scene.OnJoystickMove({0, 1});
    EXPECT_EQ(Ctrl(hero).battleMoveStatus, BattleMoveStatus::run);
    EXPECT_TRUE(Near(Wrap(hero).MovingPos(), glm::vec3(3, 0, 3))) << "ahead of the camera is east";
    scene.OnJoystickMove({1, 0});
    EXPECT_TRUE(Near(Wrap(hero).MovingPos(), hero.Trans().Position() + glm::vec3(0, 0, -1)))
        << "its right is south";
    scene.OnJoystickMoveEnd();
    EXPECT_EQ(Ctrl(hero).battleMoveStatus, BattleMoveStatus::none);
}

// Its combat wrapper ticks it, once a frame like every character's.
TEST_F(ActionTestTest, TheTestHerosFrameTicksItsBattleControllerOnce) {
    ActionTest& scene = Scene();
    HeroTest& hero = scene.createDummyHero(*Model(), 3, true);
    // One tick of 0.2 s leaves 0.3 of the 0.5. A second tick in the same frame would leave 0.1,
    // and none would leave 0.5.
    Ctrl(hero).SetStraight(0.5f);
    Frame(0.2);
    EXPECT_NEAR(Ctrl(hero).StraightTime(), 0.3f, 1e-4);
}

// Combat's battle list: a test hero joins it as it wakes, before it has an entity, once; a destroyed
// one is no longer listed, and clearing the combat helpers empties it.
TEST_F(ActionTestTest, TestHeroesJoinTheBattleListAsTheyWakeAndLeaveItWhenDestroyed) {
    using List = std::vector<Character*>;
    host::GameObject& asleep = host::GameObject::Create("asleep");
    // Switched off before the component is added, because a component added to an active object
    // wakes at once and the unlisted state could not be seen.
    asleep.SetActive(false);
    HeroTest& first = asleep.AddComponent<HeroTest>();
    first.characterVo = std::make_shared<CharacterVo>();
    first.characterVo->type = RoleType::PLAYER;
    EXPECT_EQ(ActBatSysUtils::charactorList(), List{}) << "not before it wakes";
    asleep.SetActive(true);
    EXPECT_EQ(ActBatSysUtils::charactorList(), List{&first});
    EXPECT_EQ(first.characterWrap.Get(), nullptr) << "it joins before its entity exists";

    ActionTest& scene = Scene();
    const auto model = Model();
    HeroTest& leader = scene.createDummyHero(*model, 3, true);
    HeroTest& other = scene.createDummyHero(*model, 4, false);
    // The comparison includes order: characters are listed in the order they woke.
    EXPECT_EQ(ActBatSysUtils::charactorList(), (List{&first, &leader, &other}));
    ActBatSysUtils::AddToCharactorList(leader);
    EXPECT_EQ(ActBatSysUtils::charactorList(), (List{&first, &leader, &other})) << "listed once";

    host::Engine::Destroy(leader.GetGameObject());
    // The list is read after a frame has passed, which gives the destruction time to take effect.
    // The list holds plain pointers, so a destroyed hero must leave it.
    Frame();
    EXPECT_EQ(ActBatSysUtils::charactorList(), (List{&first, &other}));
    host::Engine::Destroy(asleep);
    Frame();
    EXPECT_EQ(ActBatSysUtils::charactorList(), List{&other});
    ActBatSysUtils::AddToCharactorList(other);
    EXPECT_EQ(ActBatSysUtils::charactorList(), List{&other});

    ActBatSysUtils::Clear();
    EXPECT_EQ(ActBatSysUtils::charactorList(), List{});
    // Clearing leaves the hero itself alive but unlisted, and it is put back here by an explicit
    // call.
    ActBatSysUtils::AddToCharactorList(other);
    EXPECT_EQ(ActBatSysUtils::charactorList(), List{&other}) << "a cleared list takes characters again";
}

}  // namespace

#endif
