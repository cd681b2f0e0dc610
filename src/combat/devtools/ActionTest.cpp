/*
 * Builds a small test scene, compiled only with CLIENT_DEV_TOOLS, in which one hero can be walked
 * about and watched. Awake prepares the camera, light and floor, and createDummyHero assembles a
 * hero from a model and may make it the leader. Update then orbits the camera around that leader,
 * and the joystick methods steer it relative to the camera's heading through its battle
 * controller. Without a leader, both the orbit and the steering do nothing.
 */
#include "combat/devtools/ActionTest.h"

#if CLIENT_DEV_TOOLS

#include <algorithm>
#include <memory>

#include <glm/glm.hpp>

#include "base/random/RandomUtil.h"
#include "combat/entity/BatController.h"
#include "combat/entity/BattleMoveState.h"
#include "combat/entity/CharacterWrap.h"
#include "host/input/Input.h"
#include "host/nav/NavMeshAgent.h"
#include "host/physics/Colliders.h"
#include "host/scene/GameObject.h"
#include "host/scene/Heading.h"
#include "host/scene/Layers.h"
#include "host/scene/Renderer.h"
#include "host/scene/Transform.h"
#include "host/widgets/RenderTexture.h"
#include "host/widgets/Template.h"
#include "world/characters/CharacterEvent.h"
#include "world/characters/CharacterVo.h"
#include "world/characters/HeroTest.h"
#include "world/movement/MovableComp.h"

namespace {

// The mouse turns the orbit by its movement times this.
constexpr float kTurnPerPixel = 80 * 0.02f;
// The distance a wheel step moves the camera.
constexpr float kDistancePerStep = 0.1f;

// A plane of 10 by 10 metres at its object's origin, walkable from above.
void AddFloor() {
    // The scale of 50 stretches the 10 by 10 mesh to 500 by 500, from -250 to 250 on x and z. The
    // index order makes each triangle's normal point up: for 0, 2, 1 the edges (10, 0, 10) and
    // (10, 0, 0) have the cross product (0, 100, 0).
    host::GameObject& floor = host::GameObject::Create("Plane");
    floor.SetLayer(host::Layers::NameToLayer("Nav"));
    auto& ground = floor.AddComponent<host::MeshCollider>();
    ground.vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    ground.triangles = {0, 2, 1, 0, 3, 2};
    floor.GetTransform().SetLocalScale({50, 1, 50});
}

BatController* BattleOf(HeroTest* hero) {
    auto* wrap = hero ? dynamic_cast<CharacterWrap*>(hero->characterWrap.Get()) : nullptr;
    return wrap ? wrap->BatCtrl() : nullptr;
}

}  // namespace

void ActionTest::Awake() {
    host::Camera* main = host::Camera::main();
    if (!main) main = &host::GameObject::Create("Camera").AddComponent<host::Camera>();
    camera_ = main;
    const glm::vec3 angles = main->GetTransform().EulerAngles();
    // The orbit starts from the camera's present angles, so the view does not swing round on the
    // first update.
    yaw = angles.y;
    pitch = angles.x;
    // No pixels are drawn: the light is its object and the way it faces.
    host::GameObject& light = host::GameObject::Create("light");
    light.GetTransform().SetEulerAngles({50, -30, 0});
    AddFloor();
    // Taken here so that the first Update measures movement from now and not from the screen's
    // origin.
    lastMouse_ = host::Input::mousePosition();
}

HeroTest& ActionTest::createDummyHero(const host::Template& model, std::int32_t cfgId, bool isLeader) {
    auto record = std::make_shared<CharacterVo>();
    record->id = 1;
    record->name("DummyHero");
    record->lv = 1;
    record->gendar = 0;
    record->heroId = cfgId;

    // The hero is the holder of its model, named after its record and asleep until it is dressed.
    host::GameObject& holder = host::GameObject::Create(record->name());
    // Stays inactive while components are added and linked, so that the hero does not come alive
    // half built.
    holder.SetActive(false);
    holder.GetTransform().SetEulerAngles({0, static_cast<float>(RandomUtil::getRandomInt(0, 359)), 0});
    host::GameObject& body = model.Instantiate(nullptr);
    host::Template::StripClone(body);
    body.SetActive(false);

    HeroTest& hero = holder.AddComponent<HeroTest>();
    hero.isLeader = isLeader;
    auto& capsule = holder.AddComponent<host::CapsuleCollider>();
    capsule.height = 2;
    capsule.center = glm::vec3(0, 1, 0);
    hero.collider = &capsule;
    hero.movableComp = &holder.AddComponent<MovableComp>();
    hero.characterVo = record;
    body.GetOrAddComponent<CharacterEvent>().setCharacter(&hero);
    auto& agent = holder.AddComponent<host::NavMeshAgent>();
    agent.radius = 0.1f;
    agent.height = 2;
    // Read once at creation; a later change of the hero's moveSpeed is not passed on here.
    agent.speed = hero.moveSpeed;
    // Turning and acceleration are set so high that they take next to no time: a speed of 5 is
    // reached in 5 / 10000 = 0.0005 s.
    agent.angularSpeed = 20000;
    agent.acceleration = 10000;
    agent.autoBraking = true;
    agent.stoppingDistance = 0;
    agent.obstacleAvoidanceType = host::ObstacleAvoidance::None;
    hero.navMeshAgent = &agent;
    hero.meshRendere = body.GetComponentInChildren<host::SkinnedMeshRenderer>(true);

    hero.resetRealPoint();
    hero.addModelObj(body, hero.Trans().Position(), hero.Trans().EulerAngles(), false);
    body.SetActive(true);
    // Switched on last, when the collider, agent, record and model are all in place.
    holder.SetActive(true);
    // A later leader replaces an earlier one as the target of camera and joystick.
    if (isLeader) leader_ = &hero;
    return hero;
}

void ActionTest::Update() {
    const glm::vec2 mouse = host::Input::mousePosition();
    const glm::vec2 moved = mouse - lastMouse_;
    // Updated before the early return, so mouse movement made while there is no leader does not
    // arrive later as one big turn.
    lastMouse_ = mouse;
    host::Camera* view = camera_.Get();
    HeroTest* hero = leader_.Get();
    if (!view || !hero) return;
    if (host::Input::GetMouseButton(1)) {
        // Each pixel counts 80 * 0.02 = 1.6 degrees, so a drag of 10 pixels turns the orbit by 16.
        yaw += moved.x * kTurnPerPixel;
        pitch -= moved.y * kTurnPerPixel;
    }
    distance = std::clamp(distance + host::Input::mouseScrollDelta().y * kDistancePerStep, kMinDistance,
                          kMaxDistance);
    const glm::quat rotation = host::EulerToRotation({pitch, yaw, 0});
    host::Transform& camera = view->GetTransform();
    camera.SetRotation(rotation);
    // The offset is turned by the same rotation as the camera, so the view axis keeps passing
    // through a point 1 unit above the hero's position while yaw and pitch change.
    camera.SetPosition(hero->Trans().Position() + rotation * glm::vec3(0, 0, distance) + glm::vec3(0, 1, 0));
}

void ActionTest::OnJoystickMove(const glm::vec2& move) {
    HeroTest* hero = leader_.Get();
    BatController* battle = BattleOf(hero);
    host::Camera* view = camera_.Get();
    if (!battle || !view) return;
    // The stick is read relative to the view: a move of (0, 1) aims one unit ahead of the hero as
    // the camera faces, and (1, 0) one unit to the right.
    const float heading = host::RotationToHeading(view->GetTransform().Rotation());
    const glm::vec3 ahead = host::HeadingToDirection(heading);
    const glm::vec3 right = host::HeadingToDirection(heading + 90);
    auto* wrap = dynamic_cast<CharacterWrap*>(hero->characterWrap.Get());
    // Neither hero nor wrap can be null here, because BattleOf reached the controller through
    // both.
    wrap->MovingPos(hero->Trans().Position() + right * move.x + ahead * move.y);
    // Changed only on the first step, so a held stick does not set the run state again on each
    // call.
    if (battle->battleMoveStatus != BattleMoveStatus::run) battle->ChangeMoveStatus(BattleMoveStatus::run);
}

void ActionTest::OnJoystickMoveEnd() {
    if (BatController* battle = BattleOf(leader_.Get())) battle->ChangeMoveStatus(BattleMoveStatus::none);
}

#endif
