// Taps on the world through the pointer and the main camera, the selection markers, and the
// transmit points of the test scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/input/Input.h"
#include "host/nav/NavMesh.h"
#include "host/physics/Colliders.h"
#include "host/physics/Physics.h"
#include "host/scene/Transform.h"
#include "host/widgets/Canvas.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RectTransform.h"
#include "host/widgets/RenderTexture.h"
#include "role/RoleInfoProxy.h"
#include "tests/host/nav/TestMapFixture.h"
#include "tests/world/SceneFixture.h"
#include "ui/operation/GeneralOperationBox.h"
#include "ui/press/UIHelper.h"
#include "ui/tips/PopTips.h"
#include "world/SceneSeams.h"
#include "world/WorldSeams.h"
#include "world/characters/Character.h"
#include "world/characters/Hero.h"
#include "world/characters/Monster.h"
#include "world/characters/NPC.h"
#include "world/characters/Player.h"
#include "world/characters/RoleType.h"
#include "world/movement/AutoFindVo.h"
#include "world/scene/SceneController.h"
#include "world/scene/WorldLayers.h"

namespace {

// The camera looks straight down through this screen point, so a tap here lands on whatever stands
// at (6, 0, -6), or on the bare ground there. Tests put their tap target at that spot.
constexpr glm::vec2 kMiddle{640, 360};

// Everything is built in the constructor and put back in the destructor. A test therefore starts
// with the hero already in scene 1001 at level 10, a nav mesh under it and empty notification
// captures, and drives the controller either by Tap or by calling it directly.
class SceneTapsTest : public SceneFixture {
protected:
    // The order matters: the layers are defined before the nav mask uses one, the map is loaded
    // before its triangles are collected, and the seams and the role model are in place before the
    // hero enters, because the entry already plays scene effects.
    SceneTapsTest() {
        WorldLayers::Define();
        host::Input::ResetForTests();
        LoadTestMap(CLIENT_FIXTURE_DIR);
        // Only triangles on the NAV layer go into the mesh, so the characters that Put adds later
        // on other layers never become part of the walkable ground.
        host::NavMesh::SetActive(
            host::NavMesh::Build(host::Physics::CollectTriangles(1u << WorldLayers::NAV)));
        // Straight down onto the south ground: the middle of the screen is (6, 0, -6).
        host::GameObject& eye = host::GameObject::Create("Main Camera");
        eye.SetTag("MainCamera");
        eye.GetTransform().SetPosition({6, 40, -6});
        eye.GetTransform().SetEulerAngles({90, 0, 0});
        camera = &eye.AddComponent<host::Camera>();
        // Widget hangs its buttons under this object, which it finds by name. The raycaster is
        // what lets the pointer hit a graphic of the canvas.
        host::GameObject& layers = host::GameObject::Create("CanvasLayers");
        layers.AddComponent<host::Canvas>();
        layers.AddComponent<host::GraphicRaycaster>();

        SceneSeams& sources = SceneSeams::Instance();
        // Each battle target that the controller reports is kept with its friend flag. Clearing
        // the selection is reported too, as a null target.
        seams.Set(sources.setBattleTarget,
                  [this](Character* target, bool isFriend) { battleTargets.emplace_back(target, isFriend); });
        // Level writes through RoleInfoProxy::Current(), so the proxy has to be registered before
        // the call that follows.
        taps.RegisterProxy(std::make_unique<RoleInfoProxy>());
        Level(10);
        // Set before the scene entry, since the entry itself places the two transmit effects that
        // one of the tests counts.
        seams.Set(sources.playSceneEffect, [this](std::int32_t resId, const glm::vec3& at, const glm::vec3&,
                                                  bool, float, bool isScene) {
            sceneEffects.emplace_back(resId, at);
            sceneFlags.push_back(isScene);
        });
        SceneController::changeSceneByType(1, 1001);
        controller = &MakeController();
        // The same id as in the record that enters just below.
        SceneController::curUid = 7001;
        CacheHeroModel();
        controller->onHeroEnter(HeroRecord(7001), {1, 0, 2.5f}, {0, 0, 0});
        Frame(0);
        me = controller->hero();
        // The markers' templates, after the scene entry emptied the cache.
        for (std::int32_t marker : {150052, 150061, 150074, 120079})
            ResourcesMgr::getInstance().addTemplate(
                marker, std::make_shared<host::TextAsset>(host::TextAsset{
                            std::to_string(marker), R"({"name": "fx)" + std::to_string(marker) + R"("})"}));
        // The entry may have sent notifications of its own. Both captures are emptied so that the
        // tests can compare whole lists with what a single tap sends.
        facade.ClearHeard();
        taps.ClearHeard();
    }
    // The nav mesh, the input, the seams and the tips are static state, which the next test in the
    // process would otherwise inherit.
    ~SceneTapsTest() override {
        host::NavMesh::SetActive(nullptr);
        host::Input::ResetForTests();
        SceneSeams::ResetForTests();
        WorldSeams::ResetForTests();
        PopTips::ResetForTests();
    }

    // A selectable character with a capsule on the layer, registered with the controller.
    template <class T>
    T& Put(std::int32_t id, std::int32_t type, glm::vec3 at, int layer = WorldLayers::CHARACTER) {
        host::GameObject& object = host::GameObject::Create("c" + std::to_string(id));
        object.SetLayer(layer);
        object.GetTransform().SetPosition(at);
        T& character = object.AddComponent<T>();
        character.characterVo = std::make_shared<CharacterVo>();
        character.characterVo->id = id;
        character.characterVo->type = type;
        // The template id is derived from the world id but differs from it: 8001 gives 212008001.
        // A test can thus tell which of the two a request carries.
        character.characterVo->monsterTemplateId = 212000000 + id;
        character.characterVo->isCanSelect = true;
        character.characterVo->batHp = 100;
        auto& capsule = object.AddComponent<host::CapsuleCollider>();
        // With height 2 and the centre at 1 the capsule stands on its position and reaches from 0
        // to 2 m. Two radii make 0.8 m, so characters set 0.9 m apart do not overlap and a tap
        // from above hits just one of them.
        capsule.height = 2;
        capsule.center = {0, 1, 0};
        capsule.radius = 0.4f;
        controller->addCharacter(character);
        return character;
    }

    // The screen point of a world point (the middle of the screen is (6, 0, -6)).
    glm::vec2 ScreenOf(glm::vec3 world) const {
        // The third component is the depth, which a tap has no use for.
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // A mouse tap: down in one frame, up in the next, then a frame for what follows.
    void Tap(glm::vec2 screen) {
        host::Input::ClickMouse(0, screen);
        for (int i = 0; i < 3; ++i) Frame(0);
    }
    // The image is the graphic that the pointer hits. The button covers the middle of the screen
    // until the caller destroys it, so a test that goes on tapping there must remove it first.
    host::GameObject& Widget() {
        host::GameObject& button = host::GameObject::Create("Button", host::GameObject::Find("CanvasLayers"));
        button.AddComponent<host::RectTransform>().SetSizeDelta({100, 100});
        button.AddComponent<host::Image>();
        return button;
    }
    // The names keep the order in which they were heard, so comparing the whole list checks order
    // and count as well as presence.
    std::vector<std::string> TapNames() const {
        std::vector<std::string> names;
        for (const host::Notification& n : taps.Heard()) names.push_back(n.Name());
        return names;
    }
    // Gives the first notification of that name, or null when none was heard. The pointer leads
    // into the capture, so use it before the next ClearHeard.
    const host::Notification* Find(const std::string& name) const {
        for (const host::Notification& n : taps.Heard())
            if (n.Name() == name) return &n;
        return nullptr;
    }

    // These three are borrowed pointers, set in the constructor and not deleted by the fixture.
    host::Camera* camera = nullptr;
    SceneController* controller = nullptr;
    Hero* me = nullptr;
    // The hero's level, as the role model holds it.
    static void Level(std::int32_t level) { RoleInfoProxy::Current()->roleBaseInfo().level = level; }
    std::vector<std::pair<Character*, bool>> battleTargets;
    // Filled by the same callback as sceneFlags, so equal indexes in the two lists belong to the
    // same effect.
    std::vector<std::pair<std::int32_t, glm::vec3>> sceneEffects;
    std::vector<bool> sceneFlags;
    // Only these four names are captured. An empty list, or an exact one, says nothing about other
    // notifications the controller may send.
    NotificationCapture taps{{"ROLE_OPERATION_VIEW_TIP_SHOW", "INTERRUPT_TASK_AUTO_EXECUTION",
                              "POINTER_ON_NONE_UI", "SWITCH_BOSS_INFO_BAR"}};
};

// One tap on free ground does three things: it interrupts the automatic task, reports a pointer
// press outside the widgets, and sends the hero to the point hit.
TEST_F(SceneTapsTest, AGroundTapWalksTheHeroThereAndMovesTheGroundMarker) {
    ASSERT_NE(me, nullptr);
    Tap(kMiddle);
    EXPECT_TRUE(me->isMove);
    EXPECT_NEAR(glm::distance(me->targetPoint, glm::vec3(6, 0, -6)), 0, 0.05);
    EXPECT_EQ(TapNames(), (std::vector<std::string>{"INTERRUPT_TASK_AUTO_EXECUTION", "POINTER_ON_NONE_UI"}));
    EXPECT_EQ(std::any_cast<std::string>(Find("INTERRUPT_TASK_AUTO_EXECUTION")->Body()),
              "scenecontroller609");
    // The press sets this flag, as the camera drag test asserts after its first frame. The release
    // uses it up, so the walk is not repeated in later frames.
    EXPECT_FALSE(controller->rayIsMove) << "one walk per press";

    // The first tap asked for the marker; the next one puts it on its point.
    ASSERT_TRUE(controller->m_clickEffect);
    // A different point from the first tap, so that both the marker and the walk target have to
    // change for the checks to pass.
    Tap(ScreenOf({7, 0, -7}));
    EXPECT_NEAR(glm::distance(controller->m_clickEffect->GetTransform().Position(), glm::vec3(7, 0, -7)), 0,
                0.05);
    EXPECT_NEAR(glm::distance(me->targetPoint, glm::vec3(7, 0, -7)), 0, 0.05);
}

// Each case spoils the tap in another way and must leave both the capture and the hero untouched.
// The lone finger at the end is the counter-check.
TEST_F(SceneTapsTest, APressOverAWidgetOrWithTwoFingersDoesNothingAndSendsNothing) {
    enum class Press { OverAWidget, AWidgetAtTheRelease, TwoFingers };
    for (Press press : {Press::OverAWidget, Press::AWidgetAtTheRelease, Press::TwoFingers}) {
        // UIHelper keeps static state, so it is reset before each kind of press.
        UIHelper::reSet();
        switch (press) {
            case Press::OverAWidget: {
                host::GameObject& button = Widget();
                Tap(kMiddle);
                host::Engine::Destroy(button);
                break;
            }
            case Press::AWidgetAtTheRelease: {
                // The steps of Tap written out, because the widget has to appear between the two:
                // the press falls on free ground and only the release lies over the button.
                host::Input::ClickMouse(0, kMiddle);
                Frame(0);
                host::GameObject& button = Widget();
                Frame(0);
                Frame(0);
                host::Engine::Destroy(button);
                break;
            }
            case Press::TwoFingers:
                // The first finger presses the same ground point that a valid tap would use, while
                // the second one lies far from it at (100, 100).
                host::Input::SetTouches(
                    {{0, kMiddle, host::TouchPhase::Began}, {1, {100, 100}, host::TouchPhase::Began}});
                Frame(0);
                // The first finger lifts while the second still rests on the screen, so the
                // release also happens with two touches present.
                host::Input::SetTouches(
                    {{0, kMiddle, host::TouchPhase::Ended}, {1, {100, 100}, host::TouchPhase::Stationary}});
                Frame(0);
                host::Input::SetTouches({});
                break;
        }
        // One more frame, so that a late reaction would still show up in the checks below.
        Frame(0);
        EXPECT_TRUE(taps.Heard().empty()) << static_cast<int>(press);
        EXPECT_FALSE(me->isMove) << static_cast<int>(press);
        taps.ClearHeard();
    }
    // A lone finger walks.
    host::Input::SetTouches({{0, kMiddle, host::TouchPhase::Began}});
    Frame(0);
    host::Input::SetTouches({{0, kMiddle, host::TouchPhase::Ended}});
    Frame(0);
    // Same point, same touch input, one finger less: this shows that the silence above came from
    // the second finger and not from touches being ignored.
    EXPECT_TRUE(me->isMove);
}

// The tap still counts as a press on the world, hence POINTER_ON_NONE_UI, but neither the walk,
// nor the task interruption, nor the ground marker may follow.
TEST_F(SceneTapsTest, AfterACameraDragOrWithTheJoystickHeldAGroundTapSendsButDoesNotWalk) {
    struct Case {
        const char* name;
        bool drag;
        bool joystick;
    };
    for (const Case& c : {Case{"camera drag", true, false}, Case{"joystick", false, true}}) {
        seams.Set(WorldSeams::Instance().isJoyStick, [&c] { return c.joystick; });
        // A pending request is planted in each round, otherwise the check that the tap resets it
        // would pass on a pointer that was empty all along.
        SceneController::autoFindVo = std::make_shared<AutoFindVo>();
        SceneController::autoFindVo->findType = 2;
        host::Input::ClickMouse(0, kMiddle);
        Frame(0);
        // Looked at between press and release: the press alone has armed the walk.
        ASSERT_TRUE(controller->rayIsMove) << c.name;
        // Stands in for a camera drag, which takes the flag back before the release. In the
        // joystick round the flag stays true, so there the seam alone has to hold the hero.
        if (c.drag) controller->rayIsMove = false;
        Frame(0);
        Frame(0);
        EXPECT_FALSE(me->isMove) << c.name;
        EXPECT_FALSE(SceneController::autoFindVo) << c.name << ": the pending path is reset";
        EXPECT_EQ(TapNames(), std::vector<std::string>{"POINTER_ON_NONE_UI"}) << c.name;
        EXPECT_FALSE(controller->m_clickEffect) << c.name;
        taps.ClearHeard();
    }
}

// A tap on an NPC with no other candidate near it skips the chooser and goes straight to a path
// request that names the NPC.
TEST_F(SceneTapsTest, ATapOnALoneNpcWalksToItAsATypeTwoRequest) {
    NPC& npc = Put<NPC>(8001, RoleType::NPC, {6, 0, -6});
    // From z = -6 to z = -8.5 is 2.5 m, just outside the reach of 2 m, so the tapped NPC still
    // counts as alone.
    Put<NPC>(8002, RoleType::NPC, {6, 0, -8.5f});  // beyond 2 m
    Tap(kMiddle);
    const std::shared_ptr<AutoFindVo>& request = SceneController::autoFindVo;
    ASSERT_TRUE(request);
    EXPECT_EQ(request->findType, 2);
    EXPECT_EQ(request->sceneId, 1001);
    // Here the template id, 212008001, while targetUid below holds the world id 8001.
    EXPECT_EQ(request->monsterId, npc.characterVo->monsterTemplateId);
    EXPECT_EQ(request->targetUid, 8001);
    EXPECT_EQ(request->taskId, 0);
    EXPECT_NEAR(glm::distance(request->targetPos, glm::vec3(6, 0, -6)), 0, 1e-4);
    EXPECT_TRUE(me->isMove) << "the hero walks to it";
    EXPECT_EQ(Find("ROLE_OPERATION_VIEW_TIP_SHOW"), nullptr);
    EXPECT_NE(Find("POINTER_ON_NONE_UI"), nullptr);
}

// When several characters stand close together the tap opens a chooser instead of acting on the
// one that was hit.
TEST_F(SceneTapsTest, ATapOnAnNpcAmongOthersOffersAtMostFourNpcsFirst) {
    // Registry order is world id order: an atmosphere NPC and the hero never count, a player and
    // an NPC 3 m away neither, and of the five within 2 m the first four are taken.
    NPC& atmosphere = Put<NPC>(8100, RoleType::NPC, {6, 0, -5});
    // It stands 1 m from the tap, so its subtype is the only thing that keeps it out.
    atmosphere.monsterPo.subType = RoleType::ATMOSPHERE_NPC;
    Put<Player>(8101, RoleType::PLAYER, {6.9f, 0, -6});
    Put<NPC>(8102, RoleType::NPC, {5.1f, 0, -6});
    Put<Player>(8103, RoleType::PLAYER, {6, 0, -7});
    Put<NPC>(8104, RoleType::NPC, {7, 0, -7});
    Put<NPC>(8105, RoleType::NPC, {6, 0, -6});
    Put<NPC>(8106, RoleType::NPC, {6, 0, -9});
    // The hero is 1.2 m from the tap, near enough to be offered if it were not left out on
    // purpose.
    me->Trans().SetPosition({6, 0, -4.8f});
    Tap(kMiddle);
    const host::Notification* chooser = Find("ROLE_OPERATION_VIEW_TIP_SHOW");
    ASSERT_NE(chooser, nullptr) << ::testing::PrintToString(TapNames());
    std::vector<std::int32_t> offered;
    // The body is cast to exactly this vector type; std::any_cast throws for any other.
    for (const auto& vo : std::any_cast<std::vector<std::shared_ptr<CharacterVo>>>(chooser->Body()))
        offered.push_back(vo->id);
    // Within 2 m stand 8101 and 8102 at 0.9 m, 8103 at 1 m, 8104 at about 1.41 m and 8105 at the
    // tap itself. The cut to four comes first and takes 8101 to 8104, so the tapped 8105 drops
    // out. Then the NPCs 8102 and 8104 move ahead of the players 8101 and 8103, each group keeping
    // its id order.
    EXPECT_EQ(offered, (std::vector<std::int32_t>{8102, 8104, 8101, 8103}));
    EXPECT_EQ(TapNames(), (std::vector<std::string>{"ROLE_OPERATION_VIEW_TIP_SHOW", "POINTER_ON_NONE_UI"}));
    EXPECT_FALSE(me->isMove) << "a character tap walks nobody";
}

// The same player is tapped three times, and only the answer of the isEnemy seam or the robot id
// changes in between.
TEST_F(SceneTapsTest, ALonePlayerIsSelectedWhenHostileElseOffered) {
    Player& other = Put<Player>(8201, RoleType::PLAYER, {6, 0, -6});
    for (bool enemy : {true, false}) {
        seams.Set(SceneSeams::Instance().isEnemy, [enemy](Character&) { return std::optional<bool>(enemy); });
        battleTargets.clear();
        taps.ClearHeard();
        Tap(kMiddle);
        if (enemy) {
            ASSERT_EQ(battleTargets.size(), 1u);
            EXPECT_EQ(battleTargets[0].first, &other);
            // The flag says whether the target is a friend, so it is false for a hostile player.
            EXPECT_FALSE(battleTargets[0].second);
            EXPECT_EQ(controller->selectCharacter.Get(), &other);
            EXPECT_EQ(TapNames(), std::vector<std::string>{"POINTER_ON_NONE_UI"});
        } else {
            EXPECT_TRUE(battleTargets.empty());
            EXPECT_EQ(TapNames(),
                      (std::vector<std::string>{"ROLE_OPERATION_VIEW_TIP_SHOW", "POINTER_ON_NONE_UI"}));
        }
    }
    // A robot the client made selects nothing and offers nothing.
    other.characterVo->robotId = 20001;
    battleTargets.clear();
    taps.ClearHeard();
    Tap(kMiddle);
    EXPECT_TRUE(battleTargets.empty());
    EXPECT_EQ(TapNames(), std::vector<std::string>{"POINTER_ON_NONE_UI"});
}

TEST_F(SceneTapsTest, AMonsterTapSelectsItAndABossSwitchesTheBossBar) {
    // Put on the MONSTER layer, so this tap also shows that the ray reaches more than the
    // CHARACTER layer.
    Monster& monster = Put<Monster>(8301, RoleType::MONSTER, {6, 0, -6}, WorldLayers::MONSTER);
    Tap(kMiddle);
    ASSERT_EQ(battleTargets.size(), 1u);
    EXPECT_EQ(battleTargets[0].first, &monster);
    EXPECT_EQ(TapNames(), std::vector<std::string>{"POINTER_ON_NONE_UI"}) << "an ordinary monster is no boss";

    struct Case {
        std::int32_t subType;
        bool boss;
    };
    for (const Case& c : {Case{RoleType::MONSTER_BOSS, true}, Case{RoleType::MONSTER_CLAN_BOSS, true},
                          Case{RoleType::MONSTER_ELITE, false}}) {
        monster.monsterPo.subType = c.subType;
        taps.ClearHeard();
        // Selected directly and not by a tap. It is the same monster in each round, so the bar
        // notification must not depend on the selection having changed.
        controller->setSelectTarger(&monster, false);
        const host::Notification* bar = Find("SWITCH_BOSS_INFO_BAR");
        // Checked in both directions: the two boss subtypes have to send it and the elite one must
        // not.
        EXPECT_EQ(bar != nullptr, c.boss) << c.subType;
        if (bar) {
            // The body carries the world id, not the template id.
            EXPECT_EQ(std::any_cast<std::int32_t>(bar->Body()), 8301);
        }
    }
}

// Walks one marker through its whole life: requested, attached, parked, left behind by a cleared
// selection, and destroyed together with the monster it hangs on.
TEST_F(SceneTapsTest, TheEnemyMarkerFollowsTheSelectionAndIsAskedForAgainWhenItsTargetGoes) {
    Monster& monster = Put<Monster>(8401, RoleType::MONSTER, {6, 0, -6}, WorldLayers::MONSTER);
    controller->setSelectTarger(&monster, false);
    Frame(0);
    ASSERT_TRUE(controller->selectEnemyEffect) << "the first selection only asks for the marker";
    EXPECT_NE(controller->selectEnemyEffect->Parent(), &monster.GetGameObject());
    // The marker exists by now, so this second selection is the one that attaches it to the
    // monster.
    controller->setSelectTarger(&monster, false);
    EXPECT_EQ(controller->selectEnemyEffect->Parent(), &monster.GetGameObject());
    // Slightly above the feet, relative to the monster, so the marker moves along with its parent.
    EXPECT_EQ(controller->selectEnemyEffect->GetTransform().LocalPosition(), glm::vec3(0, 0.02f, 0));
    // Clearing neither destroys nor detaches the marker. It is parked at a far local position and
    // remains a child of the monster, which is why it can later be lost with it.
    controller->ClearSelectEffect(false);
    EXPECT_EQ(controller->selectEnemyEffect->GetTransform().LocalPosition(), glm::vec3(1000, 1000, 1000));
    EXPECT_EQ(controller->selectEnemyEffect->Parent(), &monster.GetGameObject());

    // A record that may not be selected changes nothing, not even the battle target.
    Monster& guarded = Put<Monster>(8402, RoleType::MONSTER, {8, 0, -6}, WorldLayers::MONSTER);
    // The record is checked before anything else happens: the previous monster stays selected and
    // the battle seam is not called.
    guarded.characterVo->isCanSelect = false;
    battleTargets.clear();
    controller->setSelectTarger(&guarded, false);
    EXPECT_TRUE(battleTargets.empty());
    EXPECT_EQ(controller->selectCharacter.Get(), &monster);
    // None clears the selection and the target, and moves no marker.
    controller->setSelectTarger(nullptr, false);
    ASSERT_EQ(battleTargets.size(), 1u);
    EXPECT_EQ(battleTargets[0].first, nullptr);
    EXPECT_FALSE(controller->selectCharacter);
    EXPECT_EQ(controller->selectEnemyEffect->Parent(), &monster.GetGameObject());

    // The marker goes with its target; the next selection asks for a new one.
    host::Engine::Destroy(monster.GetGameObject());
    Frame(0);
    EXPECT_FALSE(controller->selectEnemyEffect);
    // The same two-step sequence as at the start: one selection to request the marker, a frame,
    // and another selection to attach it.
    Monster& next = Put<Monster>(8403, RoleType::MONSTER, {7, 0, -6}, WorldLayers::MONSTER);
    controller->setSelectTarger(&next, false);
    Frame(0);
    ASSERT_TRUE(controller->selectEnemyEffect);
    controller->setSelectTarger(&next, false);
    EXPECT_EQ(controller->selectEnemyEffect->Parent(), &next.GetGameObject());
}

// The showFriendSelectFrame seam decides about the friend marker. A refusal must not fall back to
// the enemy marker either.
TEST_F(SceneTapsTest, AFriendIsMarkedOnArrivalWhenItsFrameIsAllowed) {
    Player& friendly = Put<Player>(8501, RoleType::PLAYER, {6, 0, -6});
    SceneSeams& sources = SceneSeams::Instance();
    seams.Set(sources.isEnemy, [](Character&) { return std::optional<bool>(false); });
    // The seam captures this by reference, so changing the variable below changes its answer
    // without setting the seam again.
    bool allowed = false;
    seams.Set(sources.showFriendSelectFrame,
              [&allowed](Character&, std::int32_t, std::int32_t) { return allowed; });
    controller->setSelectTarger(&friendly, true);
    Frame(0);
    EXPECT_FALSE(controller->selectFriendEffect);
    EXPECT_FALSE(controller->selectEnemyEffect);
    allowed = true;
    controller->setSelectTarger(&friendly, true);
    Frame(0);
    ASSERT_TRUE(controller->selectFriendEffect);
    // Unlike the enemy marker, this one is attached as soon as it arrives: a single allowed
    // selection and one frame are enough.
    EXPECT_EQ(controller->selectFriendEffect->Parent(), &friendly.GetGameObject());
    EXPECT_EQ(controller->selectFriendEffect->GetTransform().LocalPosition(), glm::vec3(0, 0.02f, 0));
    controller->ClearSelectEffect(true);
    EXPECT_EQ(controller->selectFriendEffect->GetTransform().LocalPosition(), glm::vec3(1000, 1000, 1000));
}

// The constructor has already entered the scene, so the list and the effects are there before the
// test makes its first call.
TEST_F(SceneTapsTest, TheSceneTransmitPointsComeFromTheTableOnEntryOnce) {
    ASSERT_EQ(controller->sceneTransmitList.size(), 2u);
    EXPECT_EQ(controller->sceneTransmitList[0].id, 1);
    EXPECT_EQ(controller->sceneTransmitList[1].id, 2);
    ASSERT_EQ(sceneEffects.size(), 2u);
    EXPECT_EQ(sceneEffects[0].first, 120080);
    EXPECT_NEAR(glm::distance(sceneEffects[0].second, glm::vec3(32, 0, 24)), 0, 1e-4);
    EXPECT_NEAR(glm::distance(sceneEffects[1].second, glm::vec3(32, 0, 28)), 0, 1e-4);
    EXPECT_EQ(sceneFlags, (std::vector<bool>{true, true})) << "the scene's own transmit effects";
    // Calling it again by hand must not place the effects a second time.
    controller->addTransmitList();
    EXPECT_EQ(sceneEffects.size(), 2u) << "once per scene";
    // The effect player hands back what it placed: the first effect at a point is its effect.
    host::GameObject& first = host::GameObject::Create("gate1");
    host::GameObject& second = host::GameObject::Create("gate1again");
    // An effect is matched to a point by its position. The first one at (32, 0, 24) is stored
    // under point 1, the second at the same place is ignored, and (5, 0, 5) belongs to no point,
    // so one entry remains.
    controller->addTransmitEffect(glm::vec3(32, 0, 24), first);
    controller->addTransmitEffect(glm::vec3(32, 0, 24), second);
    controller->addTransmitEffect(glm::vec3(5, 0, 5), second);
    ASSERT_EQ(controller->sceneTransmitObjectDic.size(), 1u);
    EXPECT_EQ(controller->sceneTransmitObjectDic.at(1).Get(), &first);
    // Only objects in the dictionary are switched. The second object was never stored and
    // therefore stays active.
    controller->HideOrShowSceneTransmit(false);
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_TRUE(second.ActiveSelf());
}

TEST_F(SceneTapsTest, TwoTransmitPointsInReachAreTestedInTableOrder) {
    // Each point, at (32, 0, 24) and (32, 0, 28), is about 2.24 m away, so distance gives neither
    // of them preference.
    me->Trans().SetPosition({33, 0, 26});
    struct Case {
        std::int32_t level;
        std::optional<std::int32_t> target;
        std::size_t tips;
    };
    // Scene 1002 and 1001 need level 1.
    for (const Case& c : {Case{10, 2, 0}, Case{0, std::nullopt, 2}}) {
        Level(c.level);
        // The target, the tips and the operation box are static, so they are emptied before each
        // round.
        SceneController::targetTransmitPo.reset();
        PopTips::ResetForTests();
        GeneralOperationBox::ResetForTests();
        controller->checkHerTransmitPos();
        EXPECT_EQ(SceneController::targetTransmitPo
                      ? std::optional<std::int32_t>(SceneController::targetTransmitPo->id)
                      : std::nullopt,
                  c.target)
            << c.level;
        EXPECT_EQ(PopTips::waiting().size(), c.tips) << c.level;
        for (const PoptipData& tip : PopTips::waiting()) EXPECT_EQ(tip.text, "您的等级不足，无法传送");
    }
    // The transmit effect comes under the hero.
    Level(10);
    GeneralOperationBox::ResetForTests();
    controller->checkHerTransmitPos();
    Frame(0);
    ASSERT_TRUE(me->otherEffect);
    EXPECT_EQ(me->otherEffect->Parent(), &me->GetGameObject());

    // Out of reach, nothing.
    me->Trans().SetPosition({37.5f, 0, 26});
    SceneController::targetTransmitPo.reset();
    controller->checkHerTransmitPos();
    EXPECT_FALSE(SceneController::targetTransmitPo);
}

TEST_F(SceneTapsTest, TheNearestPointAndThePointTowardsAScene) {
    // Point 1 is about 1.12 m away and point 2 about 3.04 m.
    me->Trans().SetPosition({32.5f, 0, 25});
    ASSERT_TRUE(controller->GetNearestTransmitPo());
    EXPECT_EQ(controller->GetNearestTransmitPo()->id, 1);
    Level(0);
    EXPECT_FALSE(controller->GetNearestTransmitPo()) << "the target scene needs a higher level";
    Level(10);

    struct Case {
        glm::vec3 hero;
        std::int32_t scene;
        std::optional<std::int32_t> point;
    };
    // From (34, 0, 26) both points are equally far, so only the destination scene can decide:
    // point 1 leads to 1002, point 2 to 1001 and none to 1003.
    for (const Case& c :
         {Case{{34, 0, 26}, 1002, 1}, Case{{34, 0, 26}, 1001, 2}, Case{{34, 0, 26}, 1003, std::nullopt},
          // From the main ground no path reaches the yard.
          Case{{6, 0, -6}, 1002, std::nullopt}}) {
        me->Trans().SetPosition(c.hero);
        const std::optional<TransmitPo> found = controller->toTransmitPoBySceneId(c.scene);
        EXPECT_EQ(found ? std::optional<std::int32_t>(found->id) : std::nullopt, c.point) << c.scene;
        // The target is not reset between the rounds. The 1003 round follows a successful one, so
        // a search without a result has to clear the old target itself.
        EXPECT_EQ(SceneController::targetTransmitPo.has_value(), c.point.has_value()) << c.scene;
    }
}

}  // namespace
