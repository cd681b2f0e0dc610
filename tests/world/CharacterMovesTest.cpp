// How characters stop, step along their paths, slide in straight lines and take a new speed, on
// the manual clock; the hero's stop reports go to a loopback realm and are read back as bytes.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "base/singleton/TestReset.h"
#include "core/net/NetMgr.h"
#include "core/wire/ByteArray.h"
#include "host/anim/Animator.h"
#include "host/nav/NavMeshAgent.h"
#include "host/scene/FrameTime.h"
#include "host/scene/Heading.h"
#include "host/scene/Transform.h"
#include "tests/core/net/NotificationCapture.h"
#include "tests/world/RealmReports.h"
#include "tests/world/WorldFixture.h"
#include "world/WorldCombatSeams.h"
#include "world/characters/CharacterStatuses.h"
#include "world/characters/Hero.h"
#include "world/characters/NPC.h"
#include "world/characters/RoleType.h"
#include "world/movement/MovableComp.h"
#include "world/scene/SceneController.h"

namespace character_moves_test {
namespace {

// SetUp makes this the current uid, so a hero built with it counts as the player's own. The other
// player here gets 7002 and the NPCs 8001 to 8003.
constexpr int kHeroId = 7001;
// Sent by the notification hook, so that the realm hears where in the stop the notification came.
constexpr std::int32_t kNotified = 5001;

// Filter for the stop test's reads. Dropping other ids lets each case expect exactly two payloads
// or none, whatever else was reported while its status was being forced.
bool StopReport(std::int32_t id) { return id == 18201 || id == kNotified; }

class CharacterMovesTest : public WorldTest {
protected:
    // The marker mediator needs the connection when it is notified, not when it is registered, so
    // it can go in first. The uid has to be in place before a test builds its hero.
    void SetUp() override {
        SceneController::curUid = kHeroId;
        facade.RegisterMediator(std::make_unique<ResumeMarker>());
        loopback.Connect(engine);
    }
    void TearDown() override {
        loopback.Disconnect();
        SceneController::ResetForTests();
        TestReset::All();
    }

    // Frames of one length, enough of them for the smoothed frame time to be that length.
    void SteadyFrames(double seconds, int frames = host::FrameTime::kSmoothFrames) {
        // A single frame of a new length would leave older lengths in the smoothed value; the
        // default count replaces them all. A smaller count lets time pass at a length that is
        // already steady, like the three 0.1 s frames of the path test.
        for (int i = 0; i < frames; ++i) Frame(seconds);
    }

    // Sets the facing twice: in the record before the zero-length frame and on the transform after
    // it. Both then hold the same heading, and whatever that frame did to the rotation is
    // overwritten. A test that wants the two to differ has to turn the model afterwards.
    Hero& MakeHero(glm::vec3 at, float facing) {
        Hero& hero = Make<Hero>(RoleType::PLAYER, at, kHeroId);
        hero.characterVo->direct(facing);
        Frame(0);
        hero.Trans().SetRotation(host::HeadingToRotation(facing));
        return hero;
    }

    // A prompt sent without a type is kept as an empty string, so it still breaks the comparison
    // with the expected list.
    std::vector<std::string> ClosedPrompts() const {
        std::vector<std::string> types;
        for (const host::Notification& n : facade.Heard())
            if (n.Name() == "SEND_TO_CLOSE_ARTS_DYNAMIC_PROMPT_VIEW") types.push_back(n.Type().value_or(""));
        return types;
    }

    // No model is loaded in these tests, so the animator is put on a child object and assigned by
    // hand. The character refers to it by handle; the child object is what carries it.
    static host::Animator& GiveAnimator(Character& character) {
        auto& model = host::GameObject::Create("model", &character.GetGameObject());
        host::Animator& animator = model.AddComponent<host::Animator>();
        character.animator = host::Handle<host::Animator>(&animator);
        return animator;
    }

    // The resumed auto attack sends a marker, so that the realm hears where in the stop the
    // notification came.
    class ResumeMarker : public host::Mediator {
    public:
        ResumeMarker() : host::Mediator("ResumeMarker") {}
        std::vector<std::string> ListNotificationInterests() const override {
            return {"ROLE_CONTROL_RESUME_AUTO_ATTACK"};
        }
        // The payload is the bare two-byte id: 5001 is 0x1389, read back low byte first as 89 13.
        // Sending it through the same NetMgr as the stop report puts both into one stream, which
        // is what makes their order visible.
        void HandleNotification(const host::Notification&) override {
            NetMgr::Instance().SendRequest(ByteArray(kNotified));
        }
    };

    // Gives one entry per notification heard, so comparing with a list of one also catches a
    // second send.
    std::vector<std::string> Notes() const {
        std::vector<std::string> names;
        for (const host::Notification& heard : facade.Heard())
            if (heard.Name() == "ROLE_CONTROL_RESUME_AUTO_ATTACK") names.push_back(heard.Name());
        return names;
    }

    RealmReports loopback;
    NotificationCapture facade{{"SEND_TO_CLOSE_ARTS_DYNAMIC_PROMPT_VIEW", "ROLE_CONTROL_RESUME_AUTO_ATTACK"}};
};

// Runs runStop against several statuses with the same move set up by hand. A report needs three
// things together: the MOVE status, isSyn, and the player's own hero. MOVE falls back to IDLE,
// while JUMP_CUSION, DIE and Battle stay as they were.
TEST_F(CharacterMovesTest, AStopClearsTheMoveAndOnlyTheHerosOwnStopOfAMoveIsReported) {
    struct Case {
        const char* what;
        int status;
        bool isSyn;
        bool hero;
        bool autoPath;
        int after;
        bool reported;
    };
    using S = CharacterStatusType;
    const std::vector<Case> cases{
        {"the hero's own stop of a move", S::MOVE, true, true, false, S::IDLE, true},
        {"the same on an automatic path", S::MOVE, true, true, true, S::IDLE, true},
        {"a stop of the hero's move from elsewhere", S::MOVE, false, true, true, S::IDLE, false},
        {"another player's stop of a move", S::MOVE, true, false, true, S::IDLE, false},
        {"the hero standing", S::IDLE, true, true, false, S::IDLE, false},
        {"the hero in a jump", S::JUMP_CUSION, true, true, false, S::JUMP_CUSION, false},
        {"the hero dead", S::DIE, true, true, false, S::DIE, false},
        {"the hero fighting", S::Battle, true, true, false, S::Battle, false},
    };
    std::vector<bool> handedToBattle;
    // Records the flag of each hand-over to the battle side: an empty list means it was not
    // called, {true} means one call with isSyn passed on.
    seams.Set(WorldCombatSeams::Instance().onRunStop,
              [&handedToBattle](Character&, bool isSyn) { handedToBattle.push_back(isSyn); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both branches are cast to Player& because the conditional operator needs one common
        // type. The uid 7002 differs from curUid, which makes the second one somebody else's
        // player.
        Player& player = c.hero ? static_cast<Player&>(MakeHero({2, 0, -6}, 90))
                                : Make<Player>(RoleType::PLAYER, {2, 0, -6}, 7002);
        player.characterVo->direct(90);
        player.fms->changeStatus(c.status, true, {CharacterMoveType::MOVE_DIRECT});
        ASSERT_EQ(player.fms->currentStatus(), c.status);
        if (c.autoPath) SceneController::autoFindVo = std::make_shared<AutoFindVo>();
        // Building the character and forcing its status may already have sent something. All three
        // records are emptied here, so that what they hold later comes from runStop.
        loopback.UntilMarker(&StopReport);
        facade.ClearHeard();
        handedToBattle.clear();
        // Filled in for every status, also those that are not moving, so that each field cleared
        // by the stop is seen to change.
        player.moveDirect = {1, 0, 0};
        player.targetPoint = player.nextPos = {4, 0, -6};
        player.path = std::vector<glm::vec3>{{4, 0, -6}};
        player.isMove = true;

        player.runStop(c.isSyn);

        EXPECT_FALSE(player.isMove);
        // A move stopped into IDLE steers along the facing again.
        const glm::vec3 facing = host::HeadingToDirection(host::RotationToHeading(player.Trans().Rotation()));
        // Facing 90 is +x, so after a MOVE the direction is about (1, 0, 0); in the other cases it
        // is zero. The difference is measured by its length because the facing has gone through a
        // rotation and back to an angle and need not be exact.
        EXPECT_NEAR(glm::length(player.moveDirect - (c.status == S::MOVE ? facing : glm::vec3(0, 0, 0))), 0,
                    1e-5);
        EXPECT_EQ(player.targetPoint, glm::vec3(0, 0, 0));
        EXPECT_EQ(player.nextPos, glm::vec3(0, 0, 0));
        EXPECT_EQ(player.getFindPath(), nullptr);
        EXPECT_EQ(player.fms->currentStatus(), c.after);
        // 18201 from (2, 0, -6) facing 90, and only then the notification.
        const std::vector<realm::Bytes> expected =
            c.reported ? std::vector<realm::Bytes>{{0x19, 0x47, 0xC8, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                                    0x00, 0xA8, 0xFD, 0xFF, 0xFF, 0x00, 0x00, 0xB4, 0x42},
                                                   {0x89, 0x13}}
                       : std::vector<realm::Bytes>{};
        // Low byte first, the report reads 19 47 = 18201, C8 00 00 00 = 200 cm, 0, A8 FD FF FF =
        // -600 cm, then 00 00 B4 42, the float 90. The marker behind it shows that the stop went
        // out before the auto attack was resumed.
        EXPECT_EQ(loopback.UntilMarker(&StopReport), expected);
        EXPECT_EQ(Notes(), c.reported ? std::vector<std::string>{"ROLE_CONTROL_RESUME_AUTO_ATTACK"}
                                      : std::vector<std::string>{});
        // An automatic path alone does not close the prompt: the two unreported cases that have
        // autoPath set expect an empty list.
        EXPECT_EQ(ClosedPrompts(), c.reported && c.autoPath ? std::vector<std::string>{"AutoPathFinding"}
                                                            : std::vector<std::string>{});
        EXPECT_EQ(handedToBattle, c.status == S::Battle ? std::vector<bool>{true} : std::vector<bool>{});
        // autoFindVo is static and would carry the automatic path into the next case. The
        // character is forced back to IDLE before its object goes, and the empty frame lets the
        // engine finish the destruction.
        SceneController::autoFindVo.reset();
        player.fms->changeStatus(S::IDLE, true);
        host::Engine::Destroy(player.GetGameObject());
        Frame(0);
    }
}

// The rate is speed / 5, cut at 2: 5 gives 1.0 and 8 gives 1.6, while 12 would give 2.4 but plays
// at 2.0. The case of 2.5, giving 0.5, shows that a slow run is not raised to the normal rate.
TEST_F(CharacterMovesTest, TheHerosRunAnimationPlaysAtAFifthOfItsSpeedAtMostTwice) {
    struct Case {
        float speed;
        float animatorSpeed;
    };
    for (const Case c : {Case{5, 1.0f}, Case{8, 1.6f}, Case{12, 2.0f}, Case{2.5f, 0.5f}}) {
        SCOPED_TRACE(c.speed);
        Hero& hero = MakeHero({2, 0, -6}, 90);
        host::Animator& animator = GiveAnimator(hero);
        // Set before MOVE is entered, so the status finds the new speed from its first frame.
        // After one frame the rate is read in two places, the animator and the status object,
        // which have to agree.
        hero.setSpeed(c.speed);
        hero.fms->changeStatus(CharacterStatusType::MOVE, true, {CharacterMoveType::MOVE_DIRECT});
        Frame();
        EXPECT_FLOAT_EQ(animator.speed, c.animatorSpeed);
        const auto* move = dynamic_cast<const CharacterMove*>(hero.fms->getStatus(CharacterStatusType::MOVE));
        ASSERT_NE(move, nullptr);
        EXPECT_FLOAT_EQ(move->animatorSpeed, c.animatorSpeed);
        hero.runStop(false);
        host::Engine::Destroy(hero.GetGameObject());
        Frame(0);
    }
}

// The MOVE status ends a move by the planar distance to its target: a straight move at 0.1 m, the
// hero's automatic path at 1.5 m; height does not count.
TEST_F(CharacterMovesTest, AMoveEndsWithinItsReachOfTheTarget) {
    // Each limit is probed 1 cm to either side: 0.09 and 0.11 m around 0.1, 1.49 and 1.51 m around
    // 1.5. The offset {1, -4, 0} is about 4.12 m long but 1 m on the plane, so it still ends the
    // move.
    struct Case {
        const char* what;
        bool hero;
        int moveType;
        glm::vec3 offset;
        bool ends;
    };
    const std::vector<Case> cases{
        {"straight, 0.09 m", false, CharacterMoveType::MOVE_TO, {0.09f, 0, 0}, true},
        {"straight, 0.11 m", false, CharacterMoveType::MOVE_TO, {0.11f, 0, 0}, false},
        {"straight, 0.05 m and 3 m above", false, CharacterMoveType::MOVE_TO, {0, 3, 0.05f}, true},
        {"automatic path, 1.49 m", true, CharacterMoveType::FIND_TO, {0, 0, 1.49f}, true},
        {"automatic path, 1.51 m", true, CharacterMoveType::FIND_TO, {0, 0, 1.51f}, false},
        {"automatic path, 1 m and 4 m below", true, CharacterMoveType::FIND_TO, {1, -4, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const glm::vec3 at{-6, 0, -6};
        Character& character =
            c.hero ? static_cast<Character&>(MakeHero(at, 0)) : Make(RoleType::NPC, at, 8001);
        if (c.hero) {
            SceneController::autoFindVo = std::make_shared<AutoFindVo>();
            // A corner far ahead, so that only the reach ends the walk.
            character.path = std::vector<glm::vec3>{{8, 0, 8}};
            character.nextPos = {8, 0, 8};
            // At speed 0 the hero stays put. Walking towards the corner from 1.51 m would soon
            // bring it inside 1.5 m and end the move in a case that expects it to go on.
            character.moveSpeed = 0;
        }
        // Written before the status changes, because MOVE can judge the distance as soon as it is
        // entered.
        character.targetPoint = at + c.offset;
        character.fms->changeStatus(CharacterStatusType::MOVE, true, {c.moveType});
        Frame();
        EXPECT_EQ(character.fms->currentStatus(),
                  c.ends ? CharacterStatusType::IDLE : CharacterStatusType::MOVE);
        EXPECT_EQ(character.isMove, !c.ends);
        SceneController::autoFindVo.reset();
        character.runStop(false);
        host::Engine::Destroy(character.GetGameObject());
        Frame(0);
    }
}

// A move that reaches its target keeps the final facing: the hero writes its yaw into its record,
// another player turns upright to the yaw its record holds.
TEST_F(CharacterMovesTest, AnArrivalSettlesTheFacingBetweenRecordAndModel) {
    // Record and model start apart: the record says 45, the model is pitched by 10 and turned to
    // 120. For the hero the model wins, so the record becomes 120 and the pitch stays. For the
    // other player the record wins, so the model goes to 45 and loses its pitch.
    struct Case {
        const char* what;
        bool hero;
        float recordYaw;  // after the arrival
        glm::vec3 euler;  // after the arrival
    };
    for (const Case& c :
         {Case{"the hero", true, 120, {10, 120, 0}}, Case{"another player", false, 45, {0, 45, 0}}}) {
        SCOPED_TRACE(c.what);
        const glm::vec3 at{-6, 0, -6};
        Player& player =
            c.hero ? static_cast<Player&>(MakeHero(at, 45)) : Make<Player>(RoleType::PLAYER, at, 7002);
        player.characterVo->direct(45);
        // Has to come after the record and MakeHero have set their heading; with 45 on both sides
        // the test could not tell which one was copied to the other.
        player.Trans().SetEulerAngles({10, 120, 0});
        player.targetPoint = at;
        player.fms->changeStatus(CharacterStatusType::MOVE, true, {CharacterMoveType::MOVE_TO});
        // No frame has run since changeStatus: the distance is 0, under the 0.1 m reach, so
        // entering MOVE already ends it.
        EXPECT_EQ(player.fms->currentStatus(), CharacterStatusType::IDLE) << "arrived where it stands";
        EXPECT_NEAR(player.characterVo->direct(), c.recordYaw, 1e-3);
        const glm::vec3 euler = player.Trans().EulerAngles();
        EXPECT_NEAR(euler.x, c.euler.x, 1e-3);
        EXPECT_NEAR(euler.y, c.euler.y, 1e-3);
        host::Engine::Destroy(player.GetGameObject());
        Frame(0);
    }
}

// 2 m at 4 m/s take 0.5 s, four frames of 0.125 s. Binary floating point holds that length
// exactly, so rounding does not push the arrival into a fifth frame. A move of length 0 still
// waits for a frame: its callback does not run inside moveTo.
TEST_F(CharacterMovesTest, AStraightMoveArrivesExactlyOnceAndTakesItsEndHeading) {
    struct Case {
        const char* what;
        glm::vec3 target;
        float endDirect;
        int frames;          // steady 0.125 s frames until it arrives
        glm::vec3 endEuler;  // the facing once it has arrived
    };
    const std::vector<Case> cases{
        {"length 0: arrives on the first frame", {1, 0, 1}, -1, 1, {10, 30, 0}},
        {"2 m at 4 m/s, end heading -1 keeps the facing", {3, 0, 1}, -1, 4, {10, 30, 0}},
        {"2 m at 4 m/s, turned upright to 135 on arrival", {1, 0, 3}, 135, 4, {0, 135, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SteadyFrames(0.125);
        auto& object = host::GameObject::Create("mover");
        object.GetTransform().SetPosition({1, 0, 1});
        object.GetTransform().SetEulerAngles({10, 30, 0});
        MovableComp& mover = object.AddComponent<MovableComp>();
        int arrivals = 0;
        mover.moveTo(c.target, 4, c.endDirect, [&arrivals] { ++arrivals; });
        EXPECT_TRUE(mover.IsEnabled());
        // Runs all but the arriving frame: none for length 0, three for the others.
        for (int i = 1; i < c.frames; ++i) Frame(0.125);
        EXPECT_EQ(arrivals, 0) << "not before its time";
        Frame(0.125);
        EXPECT_EQ(arrivals, 1);
        // Compared exactly, so the arrival has to put the object on the target itself; the sum of
        // its steps would not be good enough.
        EXPECT_EQ(object.GetTransform().Position(), c.target);
        const glm::vec3 euler = object.GetTransform().EulerAngles();
        EXPECT_NEAR(euler.x, c.endEuler.x, 1e-3);
        EXPECT_NEAR(euler.y, c.endEuler.y, 1e-3);
        EXPECT_FALSE(mover.isMove);
        EXPECT_FALSE(mover.IsEnabled());
        // The finished mover goes back to speed 1, end heading -1 and a zero target, so a later
        // moveTo does not inherit anything from this one.
        EXPECT_EQ(mover.moveSpeed, 1);
        EXPECT_EQ(mover.endDirect, -1);
        EXPECT_EQ(mover.targetPoint, glm::vec3(0, 0, 0));
        SteadyFrames(0.125);
        EXPECT_EQ(arrivals, 1) << "called once";
        EXPECT_EQ(object.GetTransform().Position(), c.target) << "stays where it arrived";
        host::Engine::Destroy(object);
    }
}

// A robot NPC walks its corners: a step that would pass a corner lands on it and turns to the next
// one in the same frame; a corner where it stands is used up at once; the last one ends the walk.
TEST_F(CharacterMovesTest, APathStepLandsOnItsCornerAndHeadsForTheNextAtOnce) {
    // The corner {0.4, 0, -6} is in the path twice on purpose: the second copy lies where the NPC
    // stands after its first step, which gives a leg of length 0.
    NPC& npc = Make<NPC>(RoleType::NPC, {0, 0, -6}, 8002);
    npc.characterVo->robotId = 3;
    npc.moveSpeed = 5;
    npc.path = std::vector<glm::vec3>{{0.4f, 0, -6}, {0.4f, 0, -6}, {0.4f, 0, -3}};
    npc.checkPath();
    EXPECT_EQ(npc.nextPos, glm::vec3(0.4f, 0, -6));
    // These frames let the NPC turn but do not walk it, as it was not put into MOVE. Each step
    // below is taken by calling isFindRoadOver by hand, and its length is 5 m/s times the smoothed
    // 0.1 s.
    SteadyFrames(0.1);  // the turn towards it is over; frames of 0.1 s

    EXPECT_FALSE(npc.isFindRoadOver(true)) << "a check takes no step";
    EXPECT_EQ(npc.Trans().Position(), glm::vec3(0, 0, -6));

    EXPECT_FALSE(npc.isFindRoadOver(false));
    EXPECT_EQ(npc.Trans().Position(), glm::vec3(0.4f, 0, -6)) << "0.5 m step, 0.4 m to go: on the corner";
    ASSERT_NE(npc.getFindPath(), nullptr);
    // Landing removed one corner of three, which leaves the duplicate and the last one. The next
    // call drops the duplicate without moving and makes {0.4, 0, -3} the new nextPos.
    EXPECT_EQ(npc.getFindPath()->size(), 2u);
    EXPECT_FALSE(npc.isFindRoadOver(false));
    EXPECT_EQ(npc.Trans().Position(), glm::vec3(0.4f, 0, -6)) << "the corner underfoot is used up";
    EXPECT_EQ(npc.nextPos, glm::vec3(0.4f, 0, -3));
    SteadyFrames(0.1, 3);  // the 0.2 s turn
    EXPECT_NEAR(host::RotationToHeading(npc.Trans().Rotation()), 0, 0.5) << "faces the next corner (+z)";

    // The last leg is 3 m, six steps of 0.5 m. The bound of ten leaves room for rounding and ends
    // the loop if the path never runs out.
    for (int i = 0; i < 10 && npc.getFindPath(); ++i) npc.isFindRoadOver(false);
    EXPECT_EQ(npc.getFindPath(), nullptr);
    EXPECT_EQ(npc.Trans().Position(), glm::vec3(0.4f, 0, -3));
    EXPECT_TRUE(npc.isFindRoadOver(false)) << "no path left";
}

// The speed is kept in four places that have to agree. The agent and the mover are reached through
// handles on the character, so both are attached by hand before setSpeed is called.
TEST_F(CharacterMovesTest, ASpeedGoesToTheRecordTheCharacterTheAgentAndTheMover) {
    NPC& npc = Make<NPC>(RoleType::NPC, {0, 0, -6}, 8003);
    npc.characterVo->robotId = 3;
    auto& agent = npc.GetGameObject().AddComponent<host::NavMeshAgent>();
    npc.navMeshAgent = host::Handle<host::NavMeshAgent>(&agent);
    auto& mover = npc.GetGameObject().AddComponent<MovableComp>();
    npc.movableComp = host::Handle<MovableComp>(&mover);
    npc.setSpeed(8);
    EXPECT_EQ(npc.characterVo->moveSpeed, 8);
    EXPECT_EQ(npc.moveSpeed, 8);
    EXPECT_EQ(agent.speed, 8);
    EXPECT_EQ(mover.moveSpeed, 8);

    // Without a record nothing changes.
    npc.characterVo.reset();
    // The missing record stops the whole call, not just the write to the record: the speed of 3
    // reaches none of the other three places, which keep 8.
    npc.setSpeed(3);
    EXPECT_EQ(npc.moveSpeed, 8);
    EXPECT_EQ(agent.speed, 8);
    EXPECT_EQ(mover.moveSpeed, 8);
}

// changeMoveStatus goes over to steering. From a FIND_TO walk it drops the path first, yet the
// status still reads MOVE afterwards, because steering is itself a MOVE, of the type MOVE_DIRECT.
TEST_F(CharacterMovesTest, SteeringStopsAPathWalkAndKeepsARunningMove) {
    Hero& hero = MakeHero({-6, 0, -6}, 90);
    hero.path = std::vector<glm::vec3>{{6, 0, -6}};
    hero.nextPos = {6, 0, -6};
    hero.targetPoint = {6, 0, -6};
    hero.fms->changeStatus(CharacterStatusType::MOVE, true, {CharacterMoveType::FIND_TO});
    ASSERT_EQ(hero.moveType, CharacterMoveType::FIND_TO);
    hero.changeMoveStatus();
    EXPECT_EQ(hero.getFindPath(), nullptr) << "the walk is stopped";
    EXPECT_EQ(hero.fms->currentStatus(), CharacterStatusType::MOVE);
    EXPECT_EQ(hero.moveType, CharacterMoveType::MOVE_DIRECT);

    // Already steering: the move goes on as it is.
    hero.moveDirect = {0, 0, 1};
    // +z differs from the hero's facing, which is +x at 90. A stop and restart would have put
    // moveDirect back to the facing, so finding +z unchanged shows that the second call left the
    // move running.
    hero.changeMoveStatus();
    EXPECT_EQ(hero.moveDirect, glm::vec3(0, 0, 1));
    EXPECT_EQ(hero.moveType, CharacterMoveType::MOVE_DIRECT);
}

}  // namespace
}  // namespace character_moves_test
