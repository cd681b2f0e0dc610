/*
 * Places a hero, its captain and its retinue at chosen distances on a test map and checks what one
 * or more AI ticks make of them. Most tests loop over a table of cases: each builds its
 * characters, forces a starting status, runs frames of 0.5 s, compares status, target and
 * position, and removes the characters again. Requests sent to the realm are read back from a
 * loopback connection. Team data and the joystick come in through replaceable functions, which the
 * tests set before the frames run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/scene/Heading.h"
#include "host/scene/Transform.h"
#include "tests/world/NpcFixture.h"
#include "tests/world/RealmReports.h"
#include "world/WorldSeams.h"
#include "world/WorldTeamSeams.h"
#include "world/ai/AIPlayerFollowCaptain.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/Hero.h"
#include "world/characters/NPC.h"
#include "world/scene/SceneObjectFactory.h"

namespace ai_status_test {
namespace {

using Status = CharacterStatusType;
using Ai = AIStatusType;

// The first number identifies the captain as a character in the scene and is what the hero
// follows. The role ids below belong to the team data and the request sent to the realm.
constexpr std::int32_t kCaptainId = 7002;
constexpr std::int64_t kHeroRole = 10001;
constexpr std::int64_t kCaptainRole = 10002;

// Height is ignored, since the follow distances are compared on the ground plane.
double Planar(const glm::vec3& a, const glm::vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

// An angle as a signed turn, -180 to 180.
float Turn(float degrees) {
    const float normal = host::NormalizeHeading(degrees);
    // A heading of 340 becomes -20, while 180 stays 180. Differences close to a full circle thus
    // come out near 0 and can be compared with a small tolerance.
    return normal > 180 ? normal - 360 : normal;
}

// The hero and its retinue on the open ground south of the test map's hole, with row 116 = 300
// (follow distance 5) and the client connected to a loopback realm.
class AiTest : public NpcTest {
protected:
    void SetUp() override {
        WriteTables({{"SystemParam", R"(<R id="116" param="300"/>)"}});
        loopback.Connect(engine);
    }
    // The team function is held in a static instance, so it is reset lest one test's team reach
    // the next.
    void TearDown() override {
        loopback.Disconnect();
        WorldTeamSeams::ResetForTests();
    }

    Hero& HeroAt(glm::vec3 at) {
        Hero& hero = MakeHero(at);
        // The role id is needed to tell the hero's own entry in the team from the captain's.
        hero.characterVo->roleId = kHeroRole;
        return hero;
    }
    Player& CaptainAt(glm::vec3 at) {
        Player& captain = Make<Player>(RoleType::PLAYER, at, kCaptainId);
        captain.characterVo->roleId = kCaptainRole;
        // The captain must be registered with the controller, since following starts from an id
        // and not from a reference.
        controller->addCharacter(captain);
        return captain;
    }
    void SetTeam(std::optional<HeroTeam> team) {
        // The lambda keeps its own copy of the team, because it is called during later frames when
        // the argument is gone.
        seams.Set(WorldTeamSeams::Instance().getMyTeam, [team] { return team; });
    }
    static HeroTeam FollowerTeam() {
        // The hero's entry follows and does not lead; the captain's leads and does not follow. The
        // cases below vary this one valid team.
        return HeroTeam{55, HeroTeamMember{kHeroRole, false, true},
                        HeroTeamMember{kCaptainRole, true, false}};
    }
    void Clear(Character& character) {
        // The character leaves the controller while its record can still be read. The frame of
        // zero length then lets the engine finish the destruction without advancing any timer.
        controller->delCharacter(character.characterVo->id);
        host::Engine::Destroy(character.GetGameObject());
        Frame(0);
    }
    std::vector<realm::Bytes> Queries() {
        std::vector<realm::Bytes> kept;
        // Reading takes everything sent so far, so a call whose result is dropped clears the way
        // for a fresh count.
        for (auto& payload : loopback.ReportsUntilMarker())
            if (RealmReports::IdOf(payload) == 18402) kept.push_back(payload);
        return kept;
    }

    RealmReports loopback;
};

TEST(FollowDistance, IsTheParameterInMetresPlusTwo) {
    struct Case {
        std::string text;
        float distance;
    };
    // The value is divided by 100 and 2 is added: 250.5 gives 4.505. Text that is no finite number
    // counts as 0 and gives 2. A negative value is kept, so -300 gives -1, while a huge one is
    // capped at 1e10 before the 2 is added.
    for (const Case& c :
         {Case{"300", 5}, Case{"250.5", 4.505f}, Case{" 100", 3}, Case{"0", 2}, Case{"", 2}, Case{"abc", 2},
          Case{"nan", 2}, Case{"inf", 2}, Case{"1e400", 2}, Case{"-300", -1}, Case{"1e30", 1e10f + 2}}) {
        EXPECT_FLOAT_EQ(AIPlayerFollowCaptain::followDistance(c.text), c.distance) << '"' << c.text << '"';
    }
}

// One AI tick of the hero by its captain's distance: from idle it starts following only beyond
// D, and following walks a path only beyond D and not against a held joystick; within half a
// metre, or with the captain gone, it is idle again.
TEST_F(AiTest, TheHeroFollowsItsCaptainByDistance) {
    struct Case {
        const char* what;
        int ai;
        float distance;
        bool joystick;
        int aiAfter;
        bool walks;
    };
    // The limit itself does not count as beyond: 5.0 stays idle and 5.1 starts following. That
    // first tick only changes the status; the walk comes from a tick that already begins in
    // following. Between half a metre and 5 the hero keeps following but stands still.
    for (const Case c :
         {Case{"idle, 5.0 m", Ai::AI_PLAYER_IDLE, 5.0f, false, Ai::AI_PLAYER_IDLE, false},
          Case{"idle, 5.1 m", Ai::AI_PLAYER_IDLE, 5.1f, false, Ai::AI_PLAYER_FOLLOW, false},
          Case{"following, 5.1 m", Ai::AI_PLAYER_FOLLOW, 5.1f, false, Ai::AI_PLAYER_FOLLOW, true},
          Case{"following, 3 m", Ai::AI_PLAYER_FOLLOW, 3.0f, false, Ai::AI_PLAYER_FOLLOW, false},
          Case{"following, 0.5 m", Ai::AI_PLAYER_FOLLOW, 0.5f, false, Ai::AI_PLAYER_IDLE, false},
          Case{"following, joystick held", Ai::AI_PLAYER_FOLLOW, 12, true, Ai::AI_PLAYER_FOLLOW, false}}) {
        SCOPED_TRACE(c.what);
        Hero& hero = HeroAt({-8, 0, -6});
        Player& captain = CaptainAt({-8 + c.distance, 0, -6});
        controller->folllowUid = kCaptainId;
        seams.Set(WorldSeams::Instance().isJoyStick, [c] { return c.joystick; });
        // The status is forced, so each case begins in its own state whatever the hero was doing
        // before.
        hero.aiFms->changeStatus(c.ai, true);
        Frame(0.5);
        EXPECT_EQ(hero.aiFms->currentStatus(), c.aiAfter);
        EXPECT_EQ(hero.fms->currentStatus() == Status::MOVE, c.walks);
        if (c.walks) {
            // For 5.1 m the captain stands at x = -2.9, so the hero heads for -3.4.
            EXPECT_NEAR(hero.targetPoint.x, captain.Trans().Position().x - 0.5f, 0.01f)
                << "half a metre short";
            EXPECT_NEAR(hero.targetPoint.y, 0, 0.01f) << "on the ground";
        }
        Clear(captain);
        Clear(hero);
        // The id is cleared along with the characters, so the next hero does not start with a
        // captain that no longer exists.
        controller->folllowUid = 0;
    }
    // A captain that left the scene ends following.
    seams.Set(WorldSeams::Instance().isJoyStick, nullptr);
    Hero& hero = HeroAt({-8, 0, -6});
    // No captain is created here, so the id leads to no character in the scene.
    controller->folllowUid = kCaptainId;
    hero.aiFms->changeStatus(Ai::AI_PLAYER_FOLLOW, true);
    Frame(0.5);
    EXPECT_EQ(hero.aiFms->currentStatus(), Ai::AI_PLAYER_IDLE);
}

// A captain in another scene is asked for on every AI tick (0.5 s): 18402 with its int64 role id,
// as long as the hero's own entry follows a captain that is not the hero and the hero lives.
TEST_F(AiTest, ACaptainElsewhereIsAskedForEveryTick) {
    const HeroTeam follower = FollowerTeam();
    // Each variant changes a single field of the valid team, so a case that sends nothing has just
    // one possible cause.
    HeroTeam notFollowing = follower;
    notFollowing.self->IsFollow = false;
    HeroTeam noCaptain = follower;
    noCaptain.captain.reset();
    HeroTeam selfCaptain = follower;
    selfCaptain.self->IsCaptain = true;
    HeroTeam ownRole = follower;
    ownRole.captain->RoleID = kHeroRole;
    struct Case {
        const char* what;
        std::optional<HeroTeam> team;
        int status;
        std::int32_t captainScene;
        std::size_t asked;
    };
    // Four frames of 0.5 s make four ticks and so four requests. A scene id left from an earlier
    // attempt does not stop the asking while the hero is idle, but it does while an animation
    // plays.
    for (const Case& c :
         {Case{"following", follower, Status::IDLE, -1, 4},
          Case{"after an unreachable scene", follower, Status::IDLE, 1002, 4},
          Case{"busy after an unreachable scene", follower, Status::PLAY_ANIMATION, 1002, 0},
          Case{"dead", follower, Status::DIE, -1, 0}, Case{"no team", std::nullopt, Status::IDLE, -1, 0},
          Case{"not following", notFollowing, Status::IDLE, -1, 0},
          Case{"no captain", noCaptain, Status::IDLE, -1, 0},
          Case{"the hero leads", selfCaptain, Status::IDLE, -1, 0},
          Case{"the captain is the hero's role", ownRole, Status::IDLE, -1, 0}}) {
        SCOPED_TRACE(c.what);
        Hero& hero = HeroAt({-8, 0, -6});
        Frame(0);
        hero.fms->changeStatus(c.status, true, {0});
        SetTeam(c.team);
        controller->captainSceneId = c.captainScene;
        // Throws away what was sent during the setup, so that only the four ticks below are
        // counted.
        Queries();
        for (int i = 0; i < 4; ++i) Frame(0.5);
        const auto asked = Queries();
        ASSERT_EQ(asked.size(), c.asked);
        // Numbers are sent low byte first: 18402 is 0x47E2 and appears as E2 47, and the captain's
        // role 10002 is 0x2712, followed by zeros up to eight bytes.
        for (const auto& payload : asked)
            EXPECT_EQ(payload, (realm::Bytes{0xE2, 0x47, 0x12, 0x27, 0, 0, 0, 0, 0, 0}))
                << "the captain's role";
        Clear(hero);
        controller->captainSceneId = -1;
    }
}

// A retinue npc (robot id set) by its distance to the hero: placed 1 unit short of it beyond 15,
// walking to its slot 2 units from it beyond D, idle within 2.
TEST_F(AiTest, ARetinueNpcKeepsToItsMasterByDistance) {
    struct Case {
        const char* what;
        int ai;
        float distance;
        int slot;
        int aiAfter;
        bool placed, walks;
        float slotTurn;
    };
    // With D at 5, a follower at 3 neither walks nor turns idle, as it is inside the follow
    // distance but outside the idle range of 2. At 16 it is placed directly and does not walk.
    for (const Case c :
         {Case{"idle, 5.0", Ai::AI_NPC_IDLE, 5.0f, 0, Ai::AI_NPC_IDLE, false, false, 0},
          Case{"idle, 5.1", Ai::AI_NPC_IDLE, 5.1f, 0, Ai::AI_NPC_FOLLOW, false, false, 0},
          Case{"following, 16", Ai::AI_NPC_FOLLOW, 16, 0, Ai::AI_NPC_FOLLOW, true, false, 0},
          Case{"following, 10, slot 0", Ai::AI_NPC_FOLLOW, 10, 0, Ai::AI_NPC_FOLLOW, false, true, 0},
          Case{"following, 10, slot 1", Ai::AI_NPC_FOLLOW, 10, 1, Ai::AI_NPC_FOLLOW, false, true, 20},
          Case{"following, 10, slot 2", Ai::AI_NPC_FOLLOW, 10, 2, Ai::AI_NPC_FOLLOW, false, true, -20},
          Case{"following, 3", Ai::AI_NPC_FOLLOW, 3, 0, Ai::AI_NPC_FOLLOW, false, false, 0},
          Case{"following, 1.5", Ai::AI_NPC_FOLLOW, 1.5f, 0, Ai::AI_NPC_IDLE, false, false, 0}}) {
        SCOPED_TRACE(c.what);
        Hero& hero = HeroAt({-8, 0, -6});
        // The speed is set explicitly so that the check below can tell the master's value has been
        // taken over.
        hero.moveSpeed = 7;
        const glm::vec3 start{-8 + c.distance, 0, -6};
        auto record = Record(30001, RoleType::NPC, start);
        // The robot id marks the npc as part of the retinue, and treasureIndex carries its slot,
        // which sets the side of the master it walks to.
        record->robotId = 1;
        record->treasureIndex = c.slot;
        NPC& npc = SceneObjectFactory::createNpc(record, NewMonsterPo{}, start, {0, 0, 0});
        Frame(0);
        // Stops the test here if the npc got no AI or another master, as the steps below rely on
        // both.
        ASSERT_TRUE(npc.aiFms);
        ASSERT_EQ(npc.master.Get(), &hero);
        npc.aiFms->changeStatus(c.ai, true);
        Frame(0.5);
        EXPECT_EQ(npc.aiFms->currentStatus(), c.aiAfter);
        const glm::vec3 master = hero.Trans().Position();
        if (c.placed) {
            EXPECT_NEAR(Planar(npc.Trans().Position(), master), 1, 0.01);
        }
        EXPECT_EQ(npc.fms->currentStatus() == Status::MOVE, c.walks);
        if (c.walks) {
            EXPECT_NEAR(Planar(npc.targetPoint, master), 2, 0.01);
            const float bearing = host::DirectionToHeading(npc.targetPoint - master);
            // The npc stands on the +x side of the hero, which is bearing 90. Slot 1 is therefore
            // expected at 110 and slot 2 at 70, each 2 units from the master.
            EXPECT_NEAR(Turn(bearing - (90 + c.slotTurn)), 0, 0.1f) << "bearing " << bearing;
        }
        // The speed is taken over by the following status itself, so only cases that begin in it
        // are checked, including the one that ends idle.
        if (c.ai == Ai::AI_NPC_FOLLOW) {
            EXPECT_FLOAT_EQ(npc.moveSpeed, 7) << "the master's speed";
        }
        // The npc goes first, while the master it refers to still exists.
        Clear(npc);
        Clear(hero);
    }
}

}  // namespace
}  // namespace ai_status_test
