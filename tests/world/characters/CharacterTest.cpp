/*
 * Runs characters of several kinds through movement, death, visibility and model loading in the
 * simulated world of the WorldTest fixture. A test makes a character, changes its record or calls
 * a method such as runToPoint, die or addModelObj, and then steps time with Frame. Results are
 * read from the state machine, the transform, the renderer and the shared record. Many effects
 * show up only after a further frame, so the number of Frame calls is part of what is checked.
 * Handles tell whether a character still exists after it may have been destroyed. Some tests also
 * set static state of the scene controller, which the scene-change case resets through a local
 * guard.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include <glm/geometric.hpp>

#include "base/log/DebugUtil.h"
#include "core/data/StaticDataManager.h"
#include "core/facts/SharedFactsSeams.h"
#include "core/records/NewMonsterPo.h"
#include "core/records/ScenePo.h"
#include "core/records/TransmitPo.h"
#include "host/anim/Animator.h"
#include "host/anim/ModelTemplate.h"
#include "host/log/Log.h"
#include "host/nav/NavMeshAgent.h"
#include "host/scene/Heading.h"
#include "host/scene/Renderer.h"
#include "tests/world/WorldFixture.h"
#include "world/MonsterRows.h"
#include "world/characters/CharacterStatuses.h"
#include "world/characters/Hero.h"
#include "world/characters/Horse.h"
#include "world/characters/Monster.h"
#include "world/characters/NPC.h"
#include "world/characters/Player.h"
#include "world/characters/RoleType.h"
#include "world/effects/TweenEffectController.h"
#include "world/movement/AutoFindVo.h"
#include "world/movement/MovableComp.h"
#include "world/scene/SceneController.h"

namespace {

// Re-entry is observed through moveType: entering MOVE copies the number in the braces into it, so
// a second enter with another number would show.
TEST_F(WorldTest, ChangeStatusReentersOnlyWithReset) {
    Character& npc = Make(RoleType::NPC, {-6, 0, -6});
    CharacterFms& fms = *npc.fms;
    EXPECT_EQ(fms.currentStatus(), CharacterStatusType::IDLE);
    // A straight move towards a far point (a path move without a path would end at once).
    npc.targetPoint = {20, 0, 20};
    fms.changeStatus(CharacterStatusType::MOVE, false, {0});
    EXPECT_EQ(npc.moveType, 0);
    // The same key without reset: no exit, no enter.
    fms.changeStatus(CharacterStatusType::MOVE, false, {1});
    // Still 0 although 1 was passed, which proves the second call never reached the enter step.
    EXPECT_EQ(npc.moveType, 0);
    // With reset: exit (clears the move type) then enter with the new parameter. The steered step
    // left the target where the character stands: a far one keeps the straight move going.
    npc.targetPoint = {20, 0, 20};
    fms.changeStatus(CharacterStatusType::MOVE, true, {1});
    EXPECT_EQ(npc.moveType, 1);
    EXPECT_TRUE(npc.isMove);
    // Keys without a status stay where the machine is.
    fms.changeStatus(CharacterStatusType::JUMP_UP, true);
    EXPECT_EQ(fms.currentStatus(), CharacterStatusType::MOVE);
    // Registering an unknown key adds nothing, so looking it up gives null rather than an empty
    // status.
    fms.registStatus(999);
    EXPECT_EQ(fms.getStatus(999), nullptr);
    // Leaving MOVE undoes what entering it set: isMove goes from true to false and moveType from 1
    // back to 0.
    fms.changeStatus(CharacterStatusType::IDLE, false);
    EXPECT_FALSE(npc.isMove);
    EXPECT_EQ(npc.moveType, 0);
}

// Hit points are set to 0 after the character is made, so the frame update has to notice it and
// write STATE_DIE into the record. An NPC is exempt and stays alive at 0.
TEST_F(WorldTest, SpawnedWithoutHitPointsStartsDead) {
    struct Case {
        int type;
        bool dead;
    };
    for (const Case c :
         {Case{RoleType::PLAYER, true}, Case{RoleType::MONSTER, true}, Case{RoleType::KNIGHT, true},
          Case{RoleType::ROBOT, true}, Case{RoleType::NPC, false}}) {
        Character& character = Make(c.type, {-6, 0, -6});
        character.characterVo->batHp = 0;
        // An own share of the record keeps it readable after the frame, when the character that
        // held it may already be destroyed.
        const std::shared_ptr<CharacterVo> record = character.characterVo;
        // The handle turns false once the character is gone; the plain reference would dangle
        // then.
        host::Handle<Character> alive(&character);
        Frame();
        EXPECT_EQ(record->state == RoleType::STATE_DIE, c.dead) << c.type;
        // The death runs in full: players stay, other kinds without a slower expression leave.
        if (alive && !alive->hasDestroyed)
            EXPECT_EQ(alive->fms->currentStatus() == CharacterStatusType::DIE, c.dead) << c.type;
        else
            EXPECT_TRUE(c.dead && c.type != RoleType::PLAYER) << c.type;
    }
}

// Probes a column of floors from above and checks which one the character is put on, then what
// happens where there is no floor at all.
TEST_F(WorldTest, GroundProbeTakesTheLowestOfAtMostElevenFloors) {
    Character& npc = Make(RoleType::NPC, {0, 5, 0});
    struct Case {
        float x, z, height;
    };
    // Twelve floors 0..11: the eleventh hit is the floor at 1. Two floors: the lower. Over the
    // hole the current height stays.
    for (const Case c : {Case{20, 0, 1}, Case{-20, 0, 0}, Case{6, 6, 0.3f}, Case{0, 0, 5}}) {
        // The probe takes x and z in hundredths of a world unit: 20 is passed as 2000 and comes
        // back as 20 in the record. The last case expects 5, the height the character was made at,
        // although the case before it left 0.3 in the record.
        npc.setTargetPosByRay(c.x * 100, 150, c.z * 100);
        EXPECT_NEAR(npc.characterVo->pos.y, c.height, 1e-4) << c.x;
        EXPECT_NEAR(npc.characterVo->pos.x, c.x, 1e-4);
    }
    // The query alone has no height to fall back on: without a hit it returns the zero vector.
    EXPECT_EQ(npc.getTargetPosByRay({0, 150, 0}), glm::vec3(0, 0, 0));

    // A player over no ground cannot be dropped: its next path move puts it at the target.
    Character& player = Make(RoleType::PLAYER, {0, 3, 0});
    // The player stands over the hole, so no ground is found and the position is marked invalid
    // instead of being changed.
    player.resetRealPoint();
    EXPECT_TRUE(player.posInvalid);
    // With posInvalid set, the move is a jump: the player is at the target without a single frame,
    // and the flag is cleared.
    player.runToPoint({6, 0, -6}, false, 0);
    EXPECT_EQ(player.Trans().Position(), glm::vec3(6, 0, -6));
    EXPECT_FALSE(player.posInvalid);
}

// Follows a path around the hole from start to stop: the path shrinks corner by corner, becomes
// null at the end, and the state machine returns to IDLE.
TEST_F(WorldTest, PathWalkConsumesItsCorners) {
    Character& player = Make<Player>(RoleType::PLAYER, {-6, 0, 0});
    // The agent a player gets from the factory: it computes, the character walks.
    auto& agent = player.GetGameObject().AddComponent<host::NavMeshAgent>();
    agent.radius = 0.5f;
    agent.angularSpeed = 1200;
    agent.acceleration = 80;
    // Switched off here so that the check after runToPoint shows that the move itself turns the
    // agent on.
    agent.SetEnabled(false);
    player.navMeshAgent = &agent;
    Frame();
    player.moveSpeed = 4;
    player.runToPoint({6, 0, 0}, false, 0);
    EXPECT_TRUE(agent.IsEnabled());
    // The character's moveSpeed of 4 has been handed to the agent.
    EXPECT_EQ(agent.speed, 4);
    ASSERT_TRUE(player.getFindPath());
    EXPECT_EQ(player.fms->currentStatus(), CharacterStatusType::MOVE);
    EXPECT_EQ(player.moveType, 2);
    std::size_t corners = player.getFindPath()->size();
    // The straight line from x = -6 to x = 6 crosses the hole, so the path needs a corner in
    // between besides its end.
    ASSERT_GE(corners, 2u);
    // The walk heads for the front of the list, so the front must stay the next corner as corners
    // are removed.
    EXPECT_EQ(player.nextPos, player.getFindPath()->front());
    bool shrank = false;
    // At most 200 frames of 0.05 s, which is 10 s or 40 units at speed 4: ample for the detour,
    // yet bounded if the walk never ends. A null path ends the loop early.
    for (int i = 0; i < 200 && player.getFindPath(); ++i) {
        Frame(0.05);
        // The path is tested again because the frame just run may have finished it.
        if (player.getFindPath() && player.getFindPath()->size() < corners) {
            shrank = true;
            corners = player.getFindPath()->size();
        }
        const glm::vec3 at = player.Trans().Position();
        // The hole's west border lies near x = -2, so the limit of 1.9 leaves a little slack for
        // walking right along the edge.
        EXPECT_FALSE(std::abs(at.x) < 1.9f && std::abs(at.z) < 1.9f) << "walked into the hole";
    }
    EXPECT_TRUE(shrank);
    EXPECT_EQ(player.getFindPath(), nullptr);
    const glm::vec3 end = player.Trans().Position();
    EXPECT_NEAR(glm::length(glm::vec2(end.x - 6, end.z)), 0, 1e-3);
    EXPECT_NEAR(end.y, 0, 0.1);  // the mesh's height, within its voxels
    // The path is already gone here; one more frame lets the state machine leave MOVE.
    Frame();
    EXPECT_EQ(player.fms->currentStatus(), CharacterStatusType::IDLE);
    EXPECT_FALSE(player.isMove);
    EXPECT_FALSE(agent.IsEnabled());  // the stop switches it off
}

// No frame is run in this test: the state machine must exist as soon as the component is added,
// since an inactive object cannot wait for its first update.
TEST_F(WorldTest, ACharacterOnAnInactiveObjectIsSetUpAtOnce) {
    auto& object = host::GameObject::Create("inactive");
    object.SetActive(false);
    Character& npc = object.AddComponent<NPC>();
    ASSERT_NE(npc.fms, nullptr);
    EXPECT_EQ(npc.fms->currentStatus(), CharacterStatusType::IDLE);
    npc.characterVo = std::make_shared<CharacterVo>();
    npc.characterVo->state = RoleType::STATE_DIE;
    // Attaching the model is the step that reads the record. The state is dead by then, so the
    // character goes from IDLE to DIE in this call.
    npc.addModelObj(host::GameObject::Create("model"), {}, {}, false);
    EXPECT_EQ(npc.fms->currentStatus(), CharacterStatusType::DIE);
}

// The record is the character's reason to exist: once it is dropped, the update has to end the
// character instead of reading through a null pointer.
TEST_F(WorldTest, ACharacterWhoseRecordIsGoneDisposesItself) {
    Character& npc = Make<NPC>(RoleType::NPC, {-6, 0, -6});
    host::Handle<Character> handle(npc);
    Frame();
    npc.characterVo.reset();
    // Two frames leave room for the character to notice the loss and for its object to be removed.
    Frame();
    Frame();
    EXPECT_FALSE(handle);
}

TEST_F(WorldTest, HiddenRecordsAndHiddenMountsStayOutOfSight) {
    // A player's model stays hidden until the animator override of its clan is available, so it is
    // cached before the model is added.
    CacheClanOverride();
    Character& player = Make<Player>(RoleType::PLAYER, {-6, 0, -6});
    auto& model = host::GameObject::Create("model");
    auto& renderer = model.AddComponent<host::SkinnedMeshRenderer>();
    player.addModelObj(model, {}, {}, false);
    player.checkHide();
    EXPECT_TRUE(renderer.IsEnabled());
    player.characterVo->isHide = true;
    // The hidden flag in the record is applied by checkHide, so it is called again after the
    // change.
    player.checkHide();
    EXPECT_FALSE(renderer.IsEnabled());
    EXPECT_TRUE(model.ActiveSelf());  // a player keeps its model object, only the body is off

    Character& horse = Make<Horse>(RoleType::PLAYER, {-6, 0, -6}, 8);
    // A horse is hidden by switching off its whole object, where the player above only loses its
    // renderer.
    horse.setVisibel(false);
    EXPECT_FALSE(horse.GetGameObject().ActiveSelf());
}

// Covers three outcomes of runToPoint for a target that cannot be reached: no move under a roof, a
// partial path in the open, and a detour to a transmit point when an automatic path leads to
// another scene.
TEST_F(WorldTest, UnreachableHeroTargetUnderARoofDoesNotMove) {
    // The same number is given to the hero below, which makes that character the current user's
    // own.
    SceneController::curUid = 7;
    // Under the roof at (-6, 5, 6) the island of floors is out of reach.
    Character& hero = Make<Hero>(RoleType::PLAYER, {-6, 0, 6}, 7);
    Frame();
    // Neither a path nor a move may be left behind, or the hero would run on the spot.
    hero.runToPoint({20, 11, 0}, false, 0);
    EXPECT_EQ(hero.getFindPath(), nullptr);
    EXPECT_FALSE(hero.isMove);
    // Away from the roof the partial path is walked.
    hero.Trans().SetPosition({6, 0, -6});
    hero.runToPoint({20, 11, 0}, false, 0);
    EXPECT_NE(hero.getFindPath(), nullptr);

    // An automatic path to scene 1002 heads for this scene's transmit point that leads there.
    struct Forget {
        // A destructor does the cleanup because a failing ASSERT returns from the test early; the
        // static scene and table data would otherwise leak into later tests.
        ~Forget() {
            SceneController::ResetForTests();
            StaticDataManager::ResetForTests();
        }
    } forget;
    auto& controller = host::GameObject::Create("SceneController").AddComponent<SceneController>();
    // Make hands the hero back as a Character reference here, while the controller wants a Hero.
    controller.setHero(&static_cast<Hero&>(hero));
    ScenePo here;
    here.id = 1001;
    SceneController::curScenePo = here;
    ScenePo there;
    there.id = 1002;
    StaticDataManager::Instance().UseRowsForTests<ScenePo>({here, there});
    TransmitPo other;  // leads elsewhere
    other.id = 1;
    other.sceneId = 1001;
    other.targetSceneId = 1003;
    // Transmit positions are in hundredths of a world unit: 600 stands for 6 and the gate's -600
    // for -6.
    other.posX = 600;
    other.posZ = 600;
    TransmitPo gate;
    gate.id = 2;
    gate.sceneId = 1001;
    gate.targetSceneId = 1002;
    gate.posX = -600;
    gate.posZ = -600;
    StaticDataManager::Instance().UseRowsForTests<TransmitPo>({other, gate});
    // Run once without an automatic path, as a control: the path must end on the positive x side,
    // towards the target and away from the gate at x = -6.
    hero.runToPoint({20, 11, 0}, false, 0);
    ASSERT_NE(hero.getFindPath(), nullptr);
    EXPECT_GT(hero.getFindPath()->back().x, 0.0f) << "no automatic path: no detour";
    // From here the same target is requested, but the wanted scene 1002 differs from the current
    // 1001, so the gate replaces the target.
    SceneController::autoFindVo = std::make_shared<AutoFindVo>();
    SceneController::autoFindVo->sceneId = 1002;
    hero.runToPoint({20, 11, 0}, false, 0);
    ASSERT_NE(hero.getFindPath(), nullptr);
    const glm::vec3 last = hero.getFindPath()->back();
    // The path's end may be off by up to 0.2 where it meets the mesh, while targetPoint below must
    // match the gate closely.
    EXPECT_NEAR(glm::length(glm::vec2(last.x + 6, last.z + 6)), 0, 0.2);
    EXPECT_NEAR(glm::length(glm::vec2(hero.targetPoint.x + 6, hero.targetPoint.z + 6)), 0, 1e-4);
}

// A steered move has no path, so the borders of the walkable area must stop it, each axis on its
// own.
TEST_F(WorldTest, DirectMoveSlidesAlongAnEdgeAndStopsInACorner) {
    Character& player = Make<Player>(RoleType::PLAYER, {-3.5f, 0, -1});
    Frame();
    player.moveSpeed = 2;
    // Towards the hole's west border at a slant: x stops at the border, z goes on.
    player.moveDirect = glm::normalize(glm::vec3(1, 0, 0.5f));
    player.changeMoveStatus();
    EXPECT_EQ(player.moveType, 0);
    // 1.5 s at speed 2 is 3 units along the slant, about 2.7 in x and 1.3 in z. Unhindered, x
    // would go from -3.5 to about -0.8, inside the hole, while z passes 0 as checked.
    for (int i = 0; i < 15; ++i) Frame(0.1);
    glm::vec3 at = player.Trans().Position();
    EXPECT_LT(at.x, -2.0f);
    EXPECT_GT(at.x, -2.6f);
    EXPECT_GT(at.z, 0.0f);

    // Into the north-east corner of the map: held by both borders.
    player.Trans().SetPosition({8, 0, 8});
    // The move is still running, so a new direction is enough and the status needn't be changed
    // again.
    player.moveDirect = glm::normalize(glm::vec3(1, 0, 1));
    // Six units on the diagonal would carry both axes from 8 to about 12.2, well past the border
    // at 10.
    for (int i = 0; i < 30; ++i) Frame(0.1);
    at = player.Trans().Position();
    EXPECT_LT(at.x, 10.0f);
    EXPECT_LT(at.z, 10.0f);
    EXPECT_GT(at.x, 9.2f);
    EXPECT_GT(at.z, 9.2f);
}

// Uses the mover component in place of a path: it is enabled for the trip and disabled again on
// arrival.
TEST_F(WorldTest, StraightLineMoverArrivesAndTakesItsEndHeading) {
    Character& npc = Make<NPC>(RoleType::NPC, {-6, 0, -6});
    auto& mover = npc.GetGameObject().AddComponent<MovableComp>();
    npc.movableComp = &mover;
    npc.characterVo->moveSpeed = 2;
    // The heading stored in the record is the one the character must show once it has arrived.
    npc.characterVo->direct(90);
    Frame();
    EXPECT_FALSE(mover.IsEnabled());
    npc.runToPoint({-2, 0, -6}, false, 0);
    EXPECT_EQ(npc.fms->currentStatus(), CharacterStatusType::MOVE);
    // Type 1 goes with the mover; the path walk above has 2 and the steered walk 0.
    EXPECT_EQ(npc.moveType, 1);
    // Four units at speed 2 take 2 s; 2.5 s are run, so the exact end position also shows that the
    // mover doesn't overshoot.
    for (int i = 0; i < 25; ++i) Frame(0.1);
    EXPECT_EQ(npc.Trans().Position(), glm::vec3(-2, 0, -6));
    EXPECT_NEAR(host::RotationToHeading(npc.Trans().Rotation()), 90, 0.01);
    EXPECT_FALSE(mover.isMove);
    EXPECT_FALSE(mover.IsEnabled());
    Frame();
    EXPECT_EQ(npc.fms->currentStatus(), CharacterStatusType::IDLE);

    int called = 0;
    npc.Trans().SetRotation(host::HeadingToRotation(30));
    // The target is the current position, a trip of length zero. It must still report its arrival,
    // and just once, which the second frame checks.
    mover.moveTo(npc.Trans().Position(), 2, -1, [&] { ++called; });
    Frame();
    Frame();
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(host::RotationToHeading(npc.Trans().Rotation()), 30, 0.01);  // -1 keeps it
}

// Hiding works on the renderer found in the model, so the flag and the renderer must agree after
// each call, also when the requested state is already set.
TEST_F(WorldTest, VisibilityFollowsTheRendererAndIsIdempotent) {
    Character& npc = Make<NPC>(RoleType::NPC, {-6, 0, -6});
    auto& model = host::GameObject::Create("model");
    auto& body = host::GameObject::Create("body", &model);
    auto& renderer = body.AddComponent<host::SkinnedMeshRenderer>();
    npc.addModelObj(model, {}, {}, false);
    EXPECT_EQ(model.Parent(), &npc.GetGameObject());
    // The renderer sits on a child of the model, so the search has to go below the model's root.
    EXPECT_EQ(npc.meshRendere.Get(), &renderer);
    npc.setVisibel(true);
    EXPECT_TRUE(renderer.IsEnabled());
    npc.setVisibel(false);
    EXPECT_FALSE(renderer.IsEnabled());
    EXPECT_FALSE(npc.visibel);

    // A model arriving during a cutscene comes hidden.
    seams.Set(SharedFactsSeams::Instance().isPlayingCG, [] { return true; });
    Character& other = Make<NPC>(RoleType::NPC, {-6, 0, -6}, 8);
    auto& second = host::GameObject::Create("model2");
    auto& secondRenderer = second.AddComponent<host::SkinnedMeshRenderer>();
    other.addModelObj(second, {}, {}, false);
    EXPECT_FALSE(other.visibel);
    EXPECT_FALSE(secondRenderer.IsEnabled());
}

}  // namespace

namespace {

// Measures how long each kind stays after die, with the monster rows choosing between the death
// expressions 1 to 3. Row 0 isn't in the table, and a monster with it leaves at once.
TEST_F(WorldTest, DeathLeavesTheWorldByKindAndDeathShow) {
    // The dissolve waits on the tween controller's delayed call.
    TweenEffectController::CreateKept();
    std::map<int, NewMonsterPo> rows;
    for (int show : {1, 2, 3}) rows[show].deathExpression = show;
    UseMonsterRows(rows);
    struct Case {
        int type;
        int monsterRow;
        double gone;  // seconds after death; -1 stays
    };
    const Case cases[] = {{RoleType::CHEST, 0, 0},   {RoleType::NPC, 0, 2},       {RoleType::MONSTER, 0, 0},
                          {RoleType::MONSTER, 1, 2}, {RoleType::MONSTER, 2, 3.5}, {RoleType::MONSTER, 3, 5},
                          {RoleType::KNIGHT, 0, 2}};
    for (const Case& c : cases) {
        Character& character = Make(c.type, {-6, 0, -6});
        character.characterVo->monsterTemplateId = c.monsterRow;
        auto& model = host::GameObject::Create("model");
        auto& renderer = model.AddComponent<host::SkinnedMeshRenderer>();
        // The dissolve swaps the shader of a material, so the renderer needs one to begin with.
        renderer.materials.push_back({"body", "Standard", {}, {}, {}});
        character.addModelObj(model, {}, {}, false);
        Frame();
        host::Handle<Character> handle(character);
        character.die();
        // Leaving at once means that die itself sets hasDestroyed; the object goes with the next
        // frame.
        if (c.gone == 0) {
            EXPECT_TRUE(character.hasDestroyed) << c.type << " " << c.monsterRow;
            Frame();
            EXPECT_FALSE(handle);
            continue;
        }
        double waited = 0;
        // Stops one step short of the deadline: for 2 s the loop ends at 1.75 s, when the
        // character must still be there.
        while (waited + 0.25 < c.gone) {
            Frame(0.25);
            waited += 0.25;
        }
        ASSERT_TRUE(handle) << c.type << " " << c.monsterRow << " gone before " << c.gone;
        // Expression 2 is the dissolve: before the time is up the material already carries the
        // dissolve shader.
        if (c.monsterRow == 2) {
            EXPECT_EQ(renderer.materials[0].shader, "Unlit/DissolveVF");
        }
        if (c.monsterRow == 3) {
            EXPECT_LT(character.Trans().Position().y, -1.0f);  // sunk on the way
        }
        // Half a second carries the clock past the deadline, from 1.75 to 2.25 s for the 2 s case,
        // and the extra frame completes the removal.
        Frame(0.5);
        Frame();
        EXPECT_FALSE(handle) << c.type << " " << c.monsterRow << " still there after " << c.gone;
    }

    Character& player = Make<Player>(RoleType::PLAYER, {-6, 0, -6}, 9);
    Frame();
    player.die();
    // Far longer than the slowest case above: a dead player is kept.
    Frame(10);
    EXPECT_FALSE(player.hasDestroyed);
}

}  // namespace

namespace {

// Goes from a model file on disk to a playing death: the parsed template is instantiated, the
// clan's override supplies a clip, and die picks the place in the animation.
TEST_F(WorldTest, AModelTemplateGivesTheAnimatorThatPlaysTheDeath) {
    std::ifstream file(std::string(CLIENT_FIXTURE_DIR) + "/world/TestModel.json");
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    auto model = host::ModelTemplate::Parse(text.str(), error);
    ASSERT_TRUE(model) << error;

    // Has to come before addModelObj, which combines the model's controller with the clan's clips.
    CacheClanOverride(R"({"name": "160001", "clips": [{"state": "Run", "length": 0.5}]})");
    Character& player = Make<Player>(RoleType::PLAYER, {-6, 0, -6});
    host::GameObject& body = model->Instantiate();
    player.addModelObj(body, {}, {}, false);
    ASSERT_TRUE(player.animator);
    ASSERT_TRUE(player.meshRendere);
    EXPECT_TRUE(body.ActiveSelf());
    EXPECT_EQ(player.animator->RuntimeController()->FindState("Run")->length, 0.5f);  // the clan's clip
    EXPECT_EQ(player.meshRendere->rootBone, "Bip001");
    player.playAnimation("Run", 0.2f);
    EXPECT_TRUE(player.animator->IsInState("Run"));

    // A second model replaces the first.
    host::Handle<host::GameObject> old(body);
    player.addModelObj(model->Instantiate(), {}, {}, false);
    // The replaced model is removed by the end of a frame, so its handle is read only after one.
    Frame();
    EXPECT_FALSE(old);

    // Dying again (the record already says dead) plays from 1.5 s into the clip.
    player.characterVo->state = RoleType::STATE_DIE;
    player.die();
    EXPECT_TRUE(player.animator->IsInState("Die"));
    // 1.5 s into the clip reads as 0.5 in normalized time, so the clip lasts 3 s.
    EXPECT_NEAR(player.animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f, 1e-4);
}

}  // namespace

namespace {

TEST_F(WorldTest, PlayersWaitForTheirClansAnimatorAndADeadHeroLiesDown) {
    SceneController::curUid = 7;
    // No override for the clan: the model stays hidden and the failure is logged.
    DebugUtil::isDebug = true;
    Character& player = Make<Player>(RoleType::PLAYER, {-6, 0, -6}, 8);
    player.characterVo->clanId = 3;
    auto& first = host::GameObject::Create("model");
    player.addModelObj(first, {}, {}, false);
    EXPECT_FALSE(first.ActiveSelf());
    // Log lines are queued; pumping delivers them to the list that is searched next.
    host::Log::Pump();
    bool logged_failure = false;
    for (const auto& line : logged)
        logged_failure =
            logged_failure || line.find("玩家职业的动画控制器加载失败 clanId:3") != std::string::npos;
    EXPECT_TRUE(logged_failure);
    DebugUtil::isDebug = false;

    CacheClanOverride();
    Character& hero = Make<Hero>(RoleType::PLAYER, {-6, 0, -6}, 7);
    Frame();
    // No frame runs between this and the checks, so addModelObj has to notice the missing hit
    // points and start the death itself.
    hero.characterVo->batHp = 0;
    auto& body = host::GameObject::Create("body");
    hero.addModelObj(body, {}, {}, false);
    EXPECT_TRUE(body.ActiveSelf());
    EXPECT_EQ(hero.characterVo->state, RoleType::STATE_DIE);
    EXPECT_EQ(hero.fms->currentStatus(), CharacterStatusType::DIE);
}

}  // namespace
