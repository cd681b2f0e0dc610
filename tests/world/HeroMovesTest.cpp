/*
 * Drives a hero on the test map and reads what the realm hears about it. findRoad starts a
 * navigation walk, on the hero or on its mount. jumpFindRoad sets a point that later frames
 * pursue: walking over flat ground, jumping at a wall, or falling back to a navigation path when
 * an attempt got nowhere. To get into the middle of a jump chain, tests write its fields after
 * jumpFindRoad and then run a frame. Reading the reports up to the marker uses them up, so each
 * read covers what was sent since the one before.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/log/DebugUtil.h"
#include "base/singleton/TestReset.h"
#include "core/wire/ByteArray.h"
#include "host/physics/Physics.h"
#include "host/scene/FrameTime.h"
#include "host/scene/Heading.h"
#include "host/scene/Transform.h"
#include "tests/core/net/NotificationCapture.h"
#include "tests/world/HeroFixture.h"
#include "tests/world/WorldFixture.h"
#include "util/cd/GameCDMgr.h"
#include "world/HeroSeams.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/Hero.h"
#include "world/characters/Horse.h"
#include "world/characters/RoleType.h"
#include "world/movement/PlayerSynchrMachine.h"
#include "world/scene/SceneController.h"

namespace {

using HeroMovesTest = HeroFixture;

TEST_F(HeroMovesTest, SetUpGivesTheAiMachineInIdleAndTheMovementReporter) {
    Hero& hero = MakeHero({1, 0, -6}, 0);
    ASSERT_TRUE(hero.aiFms);
    EXPECT_EQ(hero.aiFms->currentStatus(), AIStatusType::AI_PLAYER_IDLE);
    for (int key : {AIStatusType::AI_NOTHING, AIStatusType::AI_PLAYER_IDLE, AIStatusType::AI_PLAYER_FOLLOW,
                    AIStatusType::AI_PLAYER_AUTOBATTLE})
        EXPECT_NE(hero.aiFms->getStatus(key), nullptr) << key;
    EXPECT_NE(dynamic_cast<PlayerSynchrMachine*>(hero.synchrMachine.get()), nullptr);
}

TEST_F(HeroMovesTest, AScriptedWalkReportsItsStartEachSecondAndOneEnd) {
    Frame(2);  // more than a second of game time: the first moving frame reports
    Hero& hero = MakeHero({1.25f, 0, -2.5f}, 90);
    hero.setSpeed(1);
    // Zero-length frames: the walk's first step, taken as it starts, is zero long.
    for (int i = 0; i < host::FrameTime::kSmoothFrames; ++i) Frame(0);
    hero.findRoad({5, 0, -2.5f}, 0);
    ASSERT_TRUE(loopback.server.WaitForReceived(1, RealmReports::kPatience));
    // The first four bytes are the payload length, high byte first: 0x1E = 30. The payload is low
    // byte first: 18 47 = 18200, the start 125, 0, -250 cm, the float 90, then the target 500, 0,
    // -250 cm. That makes 2 + 12 + 4 + 12 = 30 bytes.
    EXPECT_EQ(loopback.server.ReceivedStream(),
              (realm::Bytes{0x00, 0x00, 0x00, 0x1E, 0x18, 0x47, 0x7D, 0x00, 0x00, 0x00, 0x00, 0x00,
                            0x00, 0x00, 0x06, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xB4, 0x42, 0xF4, 0x01,
                            0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x06, 0xFF, 0xFF, 0xFF}));
    FramesUntil([&hero] { return !hero.isMove; }, 100, 0.25);
    EXPECT_FALSE(hero.isMove);
    EXPECT_NEAR(hero.Trans().Position().x, 5, 0.01);
    // 3.75 m at 1 m/s in quarter-second frames: a report on the first moving frame and each
    // second after it. The hero steps by the smoothed frame time, which starts from the zero
    // frames, so the walk takes a little over four seconds.
    EXPECT_EQ(loopback.ReportIdsUntilMarker(),
              (std::vector<std::int32_t>{18200, 18102, 18102, 18102, 18102, 18102, 18201}));
}

// There are two gates. Death or the joystick turns the call away entirely: no walk, no prompt, no
// mark. A target 0.2 m away passes that gate, so the prompt and the mark still come, but the walk
// and its 18200 do not.
TEST_F(HeroMovesTest, FindRoadGoesOnlyWhenTheHeroMayWalkAndTheTargetIsFarEnough) {
    struct Case {
        const char* what;
        float distance;
        bool dead;
        bool joystick;
        bool autoPath;
        bool walks;
        bool prompt;
    };
    const std::vector<Case> cases{
        {"0.2 m away on an automatic path", 0.2f, false, false, true, false, true},
        {"4 m away on an automatic path", 4, false, false, true, true, true},
        {"4 m away, a tap", 4, false, false, false, true, false},
        {"dead", 4, true, false, true, false, false},
        {"steered by the joystick", 4, false, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hero& hero = MakeHero({-6, 0, -6}, 90);
        int marks = 0;
        seams.Set(HeroSeams::Instance().selfOperateIn15sec, [&marks] { ++marks; });
        if (c.dead) {
            // Dying sends a report of its own. Reading it here also takes it out of the stream, so
            // the list read after findRoad holds what findRoad sent.
            hero.fms->changeStatus(CharacterStatusType::DIE, true);
            EXPECT_EQ(loopback.ReportIdsUntilMarker(), std::vector<std::int32_t>{18304}) << "off the mount";
        }
        seams.Set(WorldSeams::Instance().isJoyStick, [&c] { return c.joystick; });
        if (c.autoPath) SceneController::autoFindVo = std::make_shared<AutoFindVo>();
        facade.ClearHeard();
        hero.findRoad({-6 + c.distance, 0, -6}, 0);
        EXPECT_EQ(hero.isMove, c.walks);
        EXPECT_EQ(loopback.ReportIdsUntilMarker(),
                  c.walks ? std::vector<std::int32_t>{18200} : std::vector<std::int32_t>{});
        EXPECT_EQ(Prompts(),
                  c.prompt ? std::vector<std::string>{"AutoPathFinding"} : std::vector<std::string>{});
        EXPECT_EQ(marks, c.dead || c.joystick ? 0 : 1) << "the team's 15-second mark";
        // Stopping with false sends no 18201, which would otherwise turn up in the next case's
        // list.
        hero.runStop(false);
        SceneController::autoFindVo.reset();
        host::Engine::Destroy(hero.GetGameObject());
        Frame(0);
    }
}

TEST_F(HeroMovesTest, ARidingHeroFindRoadMovesItsMountWhichReports) {
    Hero& hero = MakeHero({-6, 0, -6}, 90);
    auto& mountObject = host::GameObject::Create("mount");
    // Half a metre ahead of the rider, so a start reported at x -550 comes from the mount and not
    // from the hero at -600.
    mountObject.GetTransform().SetPosition({-5.5f, 0, -6});
    Horse& mount = mountObject.AddComponent<Horse>();
    mount.characterVo = hero.characterVo;  // a mount shares its rider's record
    mount.synchrMachine = std::make_unique<PlayerSynchrMachine>(mount);
    hero.isRidingHorse = true;
    hero.horse = &mount;

    hero.findRoad({0, 0, -6}, 0);
    EXPECT_TRUE(mount.isMove);
    EXPECT_FALSE(hero.isMove);
    const auto starts = loopback.ReportsUntilMarker();
    ASSERT_EQ(starts.size(), 1u);
    const MoveStart start = ReadMoveStart(starts[0]);
    EXPECT_EQ(start.x, -550) << "reported from the mount";
    EXPECT_EQ(start.tx, 0);
    EXPECT_EQ(start.tz, -600);

    // A mount gone meanwhile: nothing moves.
    mount.runStop(false);
    host::Engine::Destroy(mountObject);
    Frame(0);
    // The hero still counts as riding, but its mount is gone. findRoad does not fall back to
    // walking the hero itself, and the mount was stopped without a report, so the stream stays
    // empty.
    hero.findRoad({3, 0, -6}, 0);
    EXPECT_FALSE(hero.isMove);
    EXPECT_TRUE(loopback.ReportIdsUntilMarker().empty());
}

TEST_F(HeroMovesTest, AJumpPathOverFlatGroundWalksInThreeMetreSteps) {
    Hero& hero = MakeHero({-8, 0, -6}, 90);
    hero.jumpFindRoad({8, 0, -6});
    EXPECT_EQ(hero.targetPoint, glm::vec3(8, 0, -6));
    FramesUntil([&hero] { return !hero.isJumpFindRoad; });
    EXPECT_FALSE(hero.isJumpFindRoad);
    EXPECT_FALSE(hero.isMove);
    EXPECT_EQ(hero.jumpFindPoint, glm::vec3(0, 0, 0));
    EXPECT_LE(std::abs(hero.Trans().Position().x - 8), Hero::kJumpArrive + 0.01f) << "ends within 2 m";

    const auto reports = loopback.ReportsUntilMarker();
    const auto starts = Only(18200, reports);
    // Walked out in full, the steps start near x -8, -5, -2, 1 and 4. At 4 the point is still 4 m
    // off, so a fifth step is needed; it leads to 7, which is within the 2 m of kJumpArrive.
    ASSERT_EQ(starts.size(), 5u) << "16 m to within 2 m of the point: five steps";
    // Lies below the first start at -800 cm, so the first comparison in the loop holds as well.
    std::int32_t lastStart = -900;
    for (const auto& payload : starts) {
        const MoveStart start = ReadMoveStart(payload);
        EXPECT_GT(start.x, lastStart);
        lastStart = start.x;
        EXPECT_NEAR(start.tx - start.x, 300, 1) << "each step leads 3 m on";
        EXPECT_NEAR(start.tz, -600, 1);
        EXPECT_NEAR(start.direct, 90, 0.01);
    }
    EXPECT_EQ(RealmReports::IdOf(reports.back()), 18201) << "the walk's end is reported";
    for (const auto& payload : reports)
        EXPECT_NE(RealmReports::IdOf(payload), 18103) << "no jump on the flat";
}

TEST_F(HeroMovesTest, AJumpPathFacingAOneMetreWallJumpsTowardsItsPoint) {
    // The wall reaches from x -6.2 to -5.8, so the hero at -7 stands 0.8 m in front of it. It
    // starts out facing 80 rather than 90, so that the turn towards the point can be seen.
    AddWall(-6);
    Hero& hero = MakeHero({-7, 0, -6}, 80);
    hero.jumpFindRoad({8, 0, -6});
    Frame();
    EXPECT_EQ(hero.jumpStartPoint, glm::vec3(-7, 0, -6)) << "the attempt starts here";
    EXPECT_NEAR(host::RotationToHeading(hero.Trans().Rotation()), 90, 0.01) << "faces the point";
    EXPECT_NEAR(hero.characterVo->direct(), 90, 0.01);
    EXPECT_EQ(hero.jumpNum, 1);
    EXPECT_EQ(hero.fms->currentStatus(), CharacterStatusType::JUMP_UP) << "no walk into the wall";
    const auto reports = loopback.ReportsUntilMarker();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], (realm::Bytes{0x80, 0x47, 0, 0, 0, 0})) << "18304: off the mount first";
    // Checked before the next line reads byte 2, the first one after the two-byte id, where 18103
    // carries the number of the jump.
    ASSERT_EQ(RealmReports::IdOf(reports[1]), 18103);
    EXPECT_EQ(reports[1][2], 1) << "the first jump of the chain";
}

TEST_F(HeroMovesTest, AJumpPathCrossesTheWallAndWalksOnToItsPoint) {
    AddWall(-6);
    Hero& hero = MakeHero({-7, 0, -6}, 90);
    hero.jumpFindRoad({4, 0, -6});
    // Waits for both conditions, because the path may be given up while the hero is still in the
    // air and the height check below needs it landed. The limit is 400 frames of 0.05 s, 20 s in
    // all.
    FramesUntil([&hero] { return !hero.isJumpFindRoad && !hero.isJump(); }, 400, 0.05);
    EXPECT_FALSE(hero.isJumpFindRoad);
    EXPECT_FALSE(hero.isJump());
    EXPECT_GT(hero.Trans().Position().x, -5.8f) << "beyond the wall";
    EXPECT_LE(std::abs(hero.Trans().Position().x - 4), 2.5f) << "ends near the point";
    const auto reports = loopback.ReportsUntilMarker();
    int jumps = 0;
    for (const auto& payload : reports) jumps += RealmReports::IdOf(payload) == 18103;
    EXPECT_GE(jumps, 1);
    EXPECT_LE(jumps, 8) << "no jump chain beyond four jumps, and at most two chains";
    EXPECT_EQ(hero.Trans().Position().y, 0) << "back on the ground";
}

TEST_F(HeroMovesTest, AJumpPathBackAtItsStartFallsBackToPathFinding) {
    struct Case {
        const char* what;
        glm::vec3 point;
        bool walks;
    };
    for (const Case& c : {Case{"ground under the point", {8, 2, -6}, true},
                          Case{"no ground under the point", {60, 0, -6}, false}}) {
        SCOPED_TRACE(c.what);
        AddWall(-6);
        Hero& hero = MakeHero({-7, 0, -6}, 90);
        hero.jumpFindRoad(c.point);
        // About 0.36 m from where the hero stands, near enough to count as the same place. It is
        // written after jumpFindRoad and before the frame that compares the two.
        hero.jumpStartPoint = {-7.3f, 0, -6.2f};  // the last attempt started here and got nowhere
        logged.clear();
        // Debug logging is on for this one frame, so the lines searched below are those written
        // while the path gives up.
        DebugUtil::isDebug = true;
        Frame();
        DebugUtil::isDebug = false;
        EXPECT_FALSE(hero.isJumpFindRoad);
        EXPECT_EQ(hero.jumpStartPoint, glm::vec3(0, 0, 0));
        const auto starts = Only(18200, loopback.ReportsUntilMarker());
        if (c.walks) {
            EXPECT_EQ(hero.moveType, 2) << "a navigation path";
            ASSERT_EQ(starts.size(), 1u);
            // The point was 2 m up, yet the walk is reported to y 0: the fallback looks for the
            // ground below the point first. Where it finds none, as at x 60, it starts no walk and
            // logs a line instead.
            const MoveStart start = ReadMoveStart(starts[0]);
            EXPECT_EQ(start.tx, 800);
            EXPECT_EQ(start.ty, 0) << "to the ground under the point";
            EXPECT_EQ(start.tz, -600);
        } else {
            EXPECT_FALSE(hero.isMove);
            EXPECT_TRUE(starts.empty());
            EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [](const std::string& line) {
                return line.find("目标点没有刷寻路 targetPoint:") != std::string::npos;
            }));
        }
        hero.runStop(false);
        host::Engine::Destroy(hero.GetGameObject());
        // Each case adds its own wall. Left standing, it would be doubled in the next case, and
        // ids left in the list would be removed a second time in TearDown.
        for (int wall : walls) host::Physics::Remove(wall);
        walls.clear();
        Frame(0);
    }
}

TEST_F(HeroMovesTest, InTheAirTheChainWaitsMoreThanASecondAndStopsAfterFourJumps) {
    struct Case {
        const char* what;
        int jumpNum;
        float sinceLastJump;
        bool jumps;
    };
    // A further jump needs a wait of more than 1 s and fewer than four jumps so far. 0.5 s fails
    // the first condition and a count of 4 the second; one jump with 1.5 s and three jumps with 2
    // s pass both.
    for (const Case& c :
         {Case{"second jump 0.5 s after the first", 1, 0.5f, false},
          Case{"second jump 1.5 s after the first", 1, 1.5f, true},
          Case{"fourth jump 2 s after the third", 3, 2, true}, Case{"a fifth jump", 4, 2, false}}) {
        SCOPED_TRACE(c.what);
        // Moves the clock on by 3 s, so that a last jump up to 2 s ago still gets a positive time.
        Frame(3);
        Hero& hero = MakeHero({-8, 0, -6}, 90);
        hero.jumpFindRoad({8, 0, -6});
        // A count above 0 makes the path treat the hero as in the air, so no real jump has to be
        // flown first.
        hero.jumpNum = c.jumpNum;
        const float now = static_cast<float>(engine.Time().time);
        hero.jumpTime = now - c.sinceLastJump;
        // A frame of length 0 leaves the clock at now. A jump stamps jumpTime with that same
        // value, so the exact comparison tells a new jump from the older stamp.
        Frame(0);
        EXPECT_EQ(hero.jumpTime == now, c.jumps);
        EXPECT_EQ(hero.jumpNum, c.jumpNum + (c.jumps ? 1 : 0));
        EXPECT_NE(hero.fms->currentStatus(), CharacterStatusType::MOVE) << "no walking in the air";
        host::Engine::Destroy(hero.GetGameObject());
        Frame(0);
    }
}

TEST_F(HeroMovesTest, InTheAirNearThePointTheChainComesDown) {
    // 1.5 m short of the point, inside the 2 m arrival distance, with two jumps counted below. The
    // frame clears both the point and the direction, so the hero is no longer carried onwards,
    // while the jump itself is left to finish.
    Hero& hero = MakeHero({6.5f, 0, -6}, 90);
    hero.jumpFindRoad({8, 0, -6});
    hero.jumpNum = 2;
    hero.moveDirect = {1, 0, 0};
    Frame();
    EXPECT_EQ(hero.jumpFindPoint, glm::vec3(0, 0, 0));
    EXPECT_EQ(hero.moveDirect, glm::vec3(0, 0, 0));
    EXPECT_TRUE(hero.isJump()) << "falling (or landed) near the point";
}

TEST_F(HeroMovesTest, TheJoystickSuspendsTheJumpPath) {
    bool joystick = true;
    // Reads the local by reference, so letting go of the joystick below needs no new seam and
    // takes effect on the next frame.
    seams.Set(WorldSeams::Instance().isJoyStick, [&joystick] { return joystick; });
    Hero& hero = MakeHero({-8, 0, -6}, 90);
    hero.jumpFindRoad({8, 0, -6});
    Frame();
    Frame();
    EXPECT_FALSE(hero.isMove);
    EXPECT_EQ(hero.Trans().Position(), glm::vec3(-8, 0, -6));
    EXPECT_TRUE(hero.isJumpFindRoad) << "suspended, not given up";
    joystick = false;
    Frame();
    EXPECT_TRUE(hero.isMove) << "the walk goes on once the joystick is let go";
}

}  // namespace
