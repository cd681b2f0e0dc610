/*
 * Drives players through the jump statuses frame by frame, at 30 frames a second, and checks what
 * comes out: the requests sent, the effects played, the height and speed reached and the status
 * that follows. doJump raises jumpNum and enters JUMP_UP; frames then carry the player through
 * JUMP_DOWN and JUMP_CUSION back to IDLE, and the landing sets the number to 0 again.
 * PlayerJumpNetTest reads the requests, while the other fixtures replace functions in PlayerSeams
 * to record effects or to feed in state. Several tests set jumpNum or a status directly, so that
 * one stage runs without the earlier ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/constants/MMOSetting.h"
#include "host/anim/Animator.h"
#include "host/physics/Physics.h"
#include "host/scene/Heading.h"
#include "host/scene/Transform.h"
#include "tests/world/PlayerFixture.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/CharacterPlayAnimation.h"
#include "world/characters/Hero.h"
#include "world/movement/CharacterJumpUp.h"
#include "world/movement/PlayerSynchrMachine.h"

namespace {

using Status = CharacterStatusType;

// Reading the requests also takes them away: a second read in the same test sees only what was
// sent after the first.
class PlayerJumpNetTest : public PlayerNetTest {
protected:
    // The hero owns the machine, which is built around that same hero. One frame runs before the
    // test gets the hero, so first-frame work is over before the first jump.
    Hero& MakeReportingHero() {
        Hero& hero = MakePlayer<Hero>(kHeroId);
        hero.synchrMachine = std::make_unique<PlayerSynchrMachine>(hero);
        Frame();
        return hero;
    }
    // Frames until the player stands again (at most ten seconds of them).
    void Land(Player& player) {
        // Running out of frames is not reported here, so a caller has to check the status itself,
        // as the chain test does.
        for (int i = 0; i < 300 && player.fms->currentStatus() != Status::IDLE; ++i) Frame();
    }
};

TEST_F(PlayerJumpNetTest, AChainHasFourJumpsEachReportedWithItsNumberThenTheFallAndTheLanding) {
    Hero& hero = MakeReportingHero();
    const float ground = hero.Trans().Position().y;
    // Five calls for four jumps: the last must leave jumpNum at 4 and send nothing. Three frames
    // are 0.1 s, shorter than the shortest rise measured below (0.6 s), so no landing breaks the
    // chain.
    for (int jump = 1; jump <= 5; ++jump) {
        hero.doJump();
        Frames(3);
    }
    EXPECT_EQ(hero.jumpNum, 4) << "the fifth jump is refused";
    EXPECT_TRUE(hero.isSprint);
    EXPECT_GT(hero.Trans().Position().y, ground);
    // Read before Land, so that the jump requests stay apart from those of the fall and the
    // landing.
    const auto jumps = RequestsUntilMarker();
    ASSERT_EQ(jumps.size(), 4u);
    for (std::size_t i = 0; i < jumps.size(); ++i) {
        EXPECT_EQ(IdOf(jumps[i]), 18103);
        ASSERT_GE(jumps[i].size(), 3u);
        // Bytes 0 and 1 hold the request's id, so index 2 is the first byte of the body: 1 for
        // jumps[0], 4 for jumps[3].
        EXPECT_EQ(jumps[i][2], i + 1) << "the body starts with the jump's number";
    }

    Land(hero);
    EXPECT_EQ(hero.fms->currentStatus(), Status::IDLE);
    EXPECT_EQ(hero.jumpNum, 0);
    EXPECT_FALSE(hero.isSprint);
    EXPECT_FALSE(hero.isMove);
    EXPECT_NEAR(hero.Trans().Position().y, ground, 0.01f);
    // However many jumps the chain had, the fall and the landing are reported once each, in this
    // order.
    EXPECT_EQ(RequestIdsUntilMarker(), (std::vector<std::int32_t>{18107, 18109}));
}

TEST_F(PlayerJumpNetTest, ARiderAsksToDismountBeforeItJumps) {
    Hero& hero = MakeReportingHero();
    hero.isRidingHorse = true;
    hero.doJump();
    const auto requests = RequestsUntilMarker();
    ASSERT_EQ(requests.size(), 2u);
    // 18304 is 0x4780 and goes out low byte first, as 0x80 0x47; the 0 follows as four bytes.
    // Comparing the whole request also fixes its length at six.
    EXPECT_EQ(requests[0], (realm::Bytes{0x80, 0x47, 0, 0, 0, 0})) << "18304 with 0";
    EXPECT_EQ(IdOf(requests[1]), 18103);
}

TEST_F(PlayerJumpNetTest, AnotherPlayersJumpReportsNothing) {
    Player& other = MakePlayer(77);
    // This player has a machine and a mount like the hero in the tests above, so the silence comes
    // from its not being the hero. The jump itself still takes place.
    other.synchrMachine = std::make_unique<PlayerSynchrMachine>(other);
    other.isRidingHorse = true;
    other.doJump();
    EXPECT_EQ(other.jumpNum, 1);
    EXPECT_EQ(other.fms->currentStatus(), Status::JUMP_UP);
    EXPECT_TRUE(RequestsUntilMarker().empty());
}

// In battle the id of the playing action decides: 4 lets the jump through, while 5 or no action at
// all refuses it. A refused jump leaves both jumpNum and the status as they were.
TEST_F(PlayerWorld, AJumpBreaksOnlyIdlingAndRunningActions) {
    struct Case {
        const char* name;
        int status;
        std::optional<std::int32_t> action;
        bool jumps;
    };
    for (const Case c : {Case{"idle", Status::IDLE, std::nullopt, true},
                         Case{"battle, no action", Status::Battle, std::nullopt, false},
                         Case{"battle, a run action", Status::Battle, 4, true},
                         Case{"battle, a skill action", Status::Battle, 5, false}}) {
        Player& player = MakePlayer(77);
        player.fms->changeStatus(c.status, true);
        // The case is captured by value, so the function does not depend on the loop variable;
        // nullopt tells the player that no action is playing.
        seams.Set(PlayerSeams::Instance().playingActionId, [c](Character&) { return c.action; });
        player.doJump();
        EXPECT_EQ(player.jumpNum, c.jumps ? 1 : 0) << c.name;
        EXPECT_EQ(player.fms->currentStatus(), c.jumps ? Status::JUMP_UP : c.status) << c.name;
        player.dispose();
    }
}

// The effects of a chain of four jumps: by the wing dress's row (a 0 column plays nothing), or by
// the clan without wings.
TEST_F(PlayerWorld, JumpEffectsComeFromTheWingRowOrTheClan) {
    // The defaulted comparison lets whole lists be compared, so a missing, extra or swapped effect
    // fails the case.
    struct Played {
        std::string kind;
        std::int32_t id;
        bool operator==(const Played&) const = default;
    };
    struct Case {
        const char* name;
        int wingDress, clan;
        std::vector<std::vector<Played>> jumps;
        bool fly4;
    };
    const auto& xs = MMOSetting::ROLE_JUMP_EFFECT_XS;
    const auto& sl = MMOSetting::ROLE_JUMP_EFFECT_SL;
    // The third jump of the full row adds its trail2 column (150207) as a role effect, and the
    // fourth adds its fifth column (150206). The plain row has 0 in its second column, hence the
    // empty list for jump two.
    for (const Case& c : {
             Case{"wing with every column",
                  kWingDress,
                  1,
                  {{{"scene", 150201}},
                   {{"scene", 150202}},
                   {{"scene", 150203}, {"role", 150207}},
                   {{"scene", 150204}, {"scene", 150206}}},
                  false},
             Case{"wing with 0 columns",
                  kPlainWingDress,
                  1,
                  {{{"scene", 150211}}, {}, {{"scene", 150213}}, {{"scene", 150214}}},
                  false},
             Case{"clan 1 without wings",
                  0,
                  1,
                  {{{"scene", xs[0]}},
                   {{"scene", xs[1]}},
                   {{"scene", xs[2]}, {"role", 150041}},
                   {{"scene", xs[3]}, {"scene", 150040}}},
                  true},
             Case{"clan 2: no follow effect on the third jump",
                  0,
                  2,
                  {{{"scene", sl[0]}},
                   {{"scene", sl[1]}},
                   {{"scene", sl[2]}},
                   {{"scene", sl[3]}, {"scene", 150027}}},
                  true},
         }) {
        std::vector<Played> played;
        PlayerSeams& sources = PlayerSeams::Instance();
        seams.Set(sources.playSceneEffect, [&](std::int32_t id, const glm::vec3&, const glm::vec3&) {
            played.push_back({"scene", id});
        });
        seams.Set(sources.playRoleEffect, [&](std::int32_t id, host::GameObject&) {
            played.push_back({"role", id});
        });
        // The check after the chain compares the whole list of notes, so those of earlier cases
        // have to go first.
        notified.ClearHeard();
        Hero& hero = MakePlayer<Hero>(kHeroId);
        hero.characterVo->wingDressId = c.wingDress;
        hero.characterVo->clanId = c.clan;
        for (std::size_t jump = 0; jump < c.jumps.size(); ++jump) {
            // Emptied before each jump so that the list holds one jump's effects. They are played
            // inside doJump: the comparison comes before any further frame.
            played.clear();
            hero.doJump();
            EXPECT_EQ(played, c.jumps[jump]) << c.name << ", jump " << jump + 1;
            Frames(2);
        }
        // Without wings the whole chain gives exactly one note, not one for each jump.
        EXPECT_EQ(Notes() == std::vector<std::string>{"OnUseJumpfly4"}, c.fly4) << c.name;
        hero.dispose();
    }
}

// A jump path ends where the hero comes near its point: walking within 2 m, landing within 2.5 m (or
// landing after its point was given up); farther off it goes on.
TEST_F(PlayerWorld, AJumpPathEndsNearItsPoint) {
    struct Case {
        const char* name;
        bool walking;
        glm::vec3 point;
        bool ends;
    };
    // The distances run along x from a hero at (2, 0, 2): 3.5 - 2 = 1.5 m ends a walk, 4.4 - 2 =
    // 2.4 m ends a landing. The zero point lies about 2.8 m away, beyond the 2.5 m, so the last
    // case ends only because a zero point counts as given up.
    for (const Case c : {Case{"walking 1.5 m off", true, {3.5f, 0, 2}, true},
                         Case{"walking 3 m off", true, {5, 0, 2}, false},
                         Case{"landing 2.4 m off", false, {4.4f, 0, 2}, true},
                         Case{"landing 4 m off", false, {6, 0, 2}, false},
                         Case{"landing with the point given up", false, {0, 0, 0}, true}}) {
        Hero& hero = MakePlayer<Hero>(kHeroId);
        Frame();
        hero.isJumpFindRoad = true;
        hero.jumpFindPoint = c.point;
        if (c.walking) {
            // A walk compares its distance while frames run, so it needs one here. A landing
            // decides as JUMP_CUSION is entered, which is why the other branch runs none.
            hero.changeMoveStatus();
            Frame();
        } else {
            hero.fms->changeStatus(Status::JUMP_CUSION, true);
        }
        EXPECT_EQ(hero.isJumpFindRoad, !c.ends) << c.name;
        if (c.ends) {
            EXPECT_EQ(hero.jumpFindPoint, glm::vec3(0, 0, 0)) << c.name;
        }
        if (c.walking) {
            EXPECT_EQ(hero.fms->currentStatus(), c.ends ? Status::IDLE : Status::MOVE) << c.name;
        }
        hero.dispose();
        Frame();
    }
}

TEST_F(PlayerWorld, AnotherPlayerSpawnedOnTheMoveWalksOnToItsTarget) {
    Player& walker = MakePlayer(77);
    // State and target are filled in before the first frame, which is when the player acts on
    // them. The second player's target lies far off the ground of the map, so it stays idle and
    // logs the point instead of setting out.
    walker.characterVo->state = RoleType::STATE_MOVE;
    walker.characterVo->targetPos = glm::vec3(5, 0, 2);
    Player& lost = MakePlayer(78);
    lost.characterVo->state = RoleType::STATE_MOVE;
    lost.characterVo->targetPos = glm::vec3(5000, 0, 5000);
    Frame();
    EXPECT_EQ(walker.fms->currentStatus(), Status::MOVE);
    EXPECT_NEAR(walker.targetPoint.x, 5, 0.01f);
    EXPECT_EQ(lost.fms->currentStatus(), Status::IDLE);
    EXPECT_TRUE(Logged("目标点没有刷寻路 characterVo.targetPos:"));
}

TEST_F(PlayerWorld, PlayingAnAnimationPutsTheWeaponsAway) {
    Player& player = MakePlayer(77);
    Dress(player);
    player.addWeapon(kSword);
    ASSERT_TRUE(player.goWeapon);
    // Postures are played by the animator: a model without one plays none.
    player.animator = host::Handle<host::Animator>(&player.modelObj->AddComponent<host::Animator>());
    // The 5 in the argument list arrives as animationSubType. The weapon is hidden on entering
    // this status and shown again on leaving it, both within changeStatus, since no frame runs in
    // between.
    player.fms->changeStatus(Status::PLAY_ANIMATION, false, {5});
    EXPECT_FALSE(player.goWeapon->ActiveSelf());
    auto* playing = dynamic_cast<CharacterPlayAnimation*>(player.fms->getStatus(Status::PLAY_ANIMATION));
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->animationSubType, 5);
    player.fms->changeStatus(Status::IDLE, false);
    EXPECT_TRUE(player.goWeapon->ActiveSelf());
}

}  // namespace

namespace {

using Status = CharacterStatusType;

// Jumps on the open ground of the test map (south of the hole, x -10 to 10), facing +x.
class JumpTest : public PlayerWorld {
protected:
    // The heading is set in characterVo and on the transform, so that the two agree. Starting at x
    // -9 leaves 19 units of ground ahead, enough for the longest run measured here: the sprint's
    // 16 units/s for 1 s.
    Hero& Jumper(glm::vec3 at = {-9, 0, -6}, int clan = 1) {
        Hero& hero = MakePlayer<Hero>(kHeroId, at);
        hero.characterVo->clanId = clan;
        hero.characterVo->direct(90);
        hero.Trans().SetRotation(host::HeadingToRotation(90));
        // The smoothed frame time settles over a few frames.
        Frames(6);
        return hero;
    }
    // An animator on the player with the states the statuses play.
    static host::Animator& Animate(Player& player) {
        host::GameObject& model = host::GameObject::Create("Model", &player.GetGameObject());
        auto controller = std::make_shared<host::AnimatorController>();
        controller->states.push_back({"Idle", 1.0f, true, "", {}, {}});
        controller->states.push_back({"Jump", 1.0f, true, "", {}, {}});
        auto& animator = model.AddComponent<host::Animator>();
        animator.SetRuntimeController(controller);
        // Starting in Jump makes a later check for Idle meaningful: only a change of state can
        // satisfy it.
        animator.Play("Jump");
        player.animator = &animator;
        return animator;
    }
};

// Each jump of a chain, entered from the ground: its rise time by clan, its horizontal speed, and
// its rise (about 5 units for jumps 1 to 3, none for the sprint).
TEST_F(JumpTest, EachJumpRisesForItsClansTimeAtItsSpeed) {
    struct Case {
        int jump, clan;
        float riseTime, speed, rise;
    };
    // Clan 1 rises for 0.6, 0.8, 1.2 and 1.0 s over jumps 1 to 4. Clans 2 and 4 share its third
    // jump; clan 5 takes longer there, and clan 6 is quicker on both the second and the third.
    for (const Case c : {Case{1, 1, 0.6f, 6, 5}, Case{2, 1, 0.8f, 6, 5}, Case{3, 1, 1.2f, 10, 5},
                         Case{3, 2, 1.2f, 10, 5}, Case{3, 4, 1.2f, 10, 5}, Case{3, 5, 1.25f, 10, 5},
                         Case{3, 6, 0.9f, 10, 5}, Case{2, 6, 0.7f, 6, 5}, Case{4, 1, 1.0f, 16, 0}}) {
        SCOPED_TRACE("jump " + std::to_string(c.jump) + ", clan " + std::to_string(c.clan));
        std::vector<std::pair<float, float>> blurs;
        seams.Set(PlayerSeams::Instance().startRadialBlur,
                  [&blurs](float factor, float seconds) { blurs.emplace_back(factor, seconds); });
        Hero& hero = Jumper({-9, 0, -6}, c.clan);
        // doJump adds one before the rise begins, so 3 here makes the next jump the sprint.
        hero.jumpNum = c.jump - 1;
        hero.moveDirect = glm::vec3(1, 0, 0);
        const glm::vec3 start = hero.Trans().Position();
        hero.doJump();
        ASSERT_EQ(hero.fms->currentStatus(), Status::JUMP_UP);
        EXPECT_EQ(hero.isSprint, c.jump == 4);
        int frames = 0;
        float lastY = start.y;
        float peak = start.y;
        // The cap of 90 frames is 3 s: a rise that never ends fails the time check below instead
        // of hanging the test.
        while (hero.fms->currentStatus() == Status::JUMP_UP && frames < 90) {
            Frame();
            ++frames;
            const float y = hero.Trans().Position().y;
            // On the frame that ends the rise another status is already current, so the checks on
            // a single frame leave it out; the peak still takes in its height.
            if (hero.fms->currentStatus() == Status::JUMP_UP) {
                // The rising speed bottoms out at 0.4 units/s; the sprint keeps its height.
                const float lowest = c.jump == 4 ? 0.0f : 0.4f / 30;
                EXPECT_GE(y - lastY, lowest - 1e-4f) << "frame " << frames;
                if (c.jump == 4) {
                    EXPECT_FLOAT_EQ(y, start.y);
                }
                lastY = y;
            }
            peak = std::max(peak, y);
        }
        const float seconds = static_cast<float>(frames) / 30;
        // The margin is one and a half frames: a rise of 0.6 s is 18 frames, and 17 to 19 pass.
        EXPECT_NEAR(seconds, c.riseTime, 1.5f / 30);
        // Frame by frame the rise comes out a little short of the continuous 5.
        EXPECT_NEAR(peak - start.y, c.rise, 0.35f);
        const float travelled = hero.Trans().Position().x - start.x;
        // A tenth either way: jump 1 passes between 5.4 and 6.6 units/s.
        EXPECT_NEAR(travelled / seconds, c.speed, 0.1f * c.speed);
        using Blurs = std::vector<std::pair<float, float>>;
        const Blurs expected = c.jump == 4 ? Blurs{{0.07f, 1.0f}} : Blurs{};
        EXPECT_EQ(blurs, expected);
        hero.dispose();
        Frame();
        // The blur recorder refers to this pass's vector and must not be called once the pass is
        // over, so the seams are reset first.
        PlayerSeams::ResetForTests();
    }
}

TEST_F(JumpTest, AFifthJumpAndAJumpPastTheFourthChangeNothing) {
    Hero& hero = Jumper();
    for (int i = 0; i < 4; ++i) {
        hero.doJump();
        Frames(2);
    }
    ASSERT_EQ(hero.jumpNum, 4);
    ASSERT_EQ(hero.fms->currentStatus(), Status::JUMP_UP);
    auto* rise = dynamic_cast<CharacterJumpUp*>(hero.fms->getStatus(Status::JUMP_UP));
    ASSERT_NE(rise, nullptr);
    // No frame runs between this reading and the comparison, so an equal jumpTime means that the
    // refused call did not start the rise again.
    const float started = rise->jumpTime;
    hero.doJump();
    EXPECT_EQ(hero.jumpNum, 4);
    EXPECT_EQ(rise->jumpTime, started) << "the fourth jump was not entered again";

    Player& standing = MakePlayer(77, {-9, 0, -8});
    // Jumping stops at 4, so the number has to be set by hand. Entering JUMP_UP with it leaves the
    // player idle.
    standing.jumpNum = 5;
    standing.fms->changeStatus(Status::JUMP_UP, true);
    EXPECT_EQ(standing.fms->currentStatus(), Status::IDLE);
}

// A fall keeps 6 units/s whatever jump it ends, and lands once the ground is nearer than 24 frame
// times: at 30 frames a second, below 0.8 units.
TEST_F(JumpTest, AFallMovesAtSixAndLandsBelowTheThreshold) {
    struct Case {
        int jump;
        float height;
        bool landsAtOnce;
    };
    // The first two heights lie on either side of 0.8. The last two cases end jumps that rise at
    // 10 and 16 units/s, so a fall that kept the rising speed would show.
    for (const Case c : {Case{1, 0.79f, true}, Case{3, 0.85f, false}, Case{4, 6, false}}) {
        SCOPED_TRACE("jump " + std::to_string(c.jump) + " from " + std::to_string(c.height));
        Hero& hero = Jumper({-9, c.height, -6});
        hero.jumpNum = c.jump;
        hero.moveDirect = glm::vec3(1, 0, 0);
        hero.fms->changeStatus(Status::JUMP_DOWN, true);
        const float x0 = hero.Trans().Position().x;
        Frame();
        EXPECT_EQ(hero.fms->currentStatus() == Status::JUMP_CUSION, c.landsAtOnce);
        if (!c.landsAtOnce) {
            // 6 units/s over a thirtieth of a second is 0.2 units a frame.
            EXPECT_NEAR(hero.Trans().Position().x - x0, 6.0f / 30, 0.01f);
            for (int frames = 0; hero.fms->currentStatus() == Status::JUMP_DOWN && frames < 120; ++frames) {
                const float x = hero.Trans().Position().x;
                Frame();
                // The landing frame is left out, because the fall's speed holds only while the
                // fall is still the current status.
                if (hero.fms->currentStatus() == Status::JUMP_DOWN) {
                    ASSERT_NEAR(hero.Trans().Position().x - x, 6.0f / 30, 0.01f);
                }
            }
        }
        EXPECT_EQ(hero.fms->currentStatus(), Status::JUMP_CUSION);
        EXPECT_FLOAT_EQ(hero.Trans().Position().y, 0) << "on the ground it found";
        EXPECT_EQ(hero.jumpNum, 0);
        hero.dispose();
        Frame();
    }
}

TEST_F(JumpTest, TheCushionEndsOnTheFirstFrameAfterHalfASecond) {
    Hero& hero = Jumper();
    // The animator has to be there before JUMP_CUSION is entered, since entering it sets the speed
    // and the parameters checked below.
    host::Animator& animator = Animate(hero);
    // A number other than 0, so that the reset on landing can be seen.
    hero.jumpNum = 2;
    hero.fms->changeStatus(Status::JUMP_CUSION, true);
    EXPECT_FLOAT_EQ(animator.speed, 1.8f);
    EXPECT_TRUE(animator.GetBool("JumpCushion"));
    EXPECT_FLOAT_EQ(animator.GetFloat("CushionTo"), 0);
    EXPECT_EQ(animator.GetInteger("JumpNum"), 0);
    EXPECT_EQ(hero.jumpNum, 0);
    // 15 frames are 15/30 = 0.5 s, which still counts as inside the cushion; the sixteenth brings
    // it to about 0.53 s and ends it.
    Frames(15);
    EXPECT_EQ(hero.fms->currentStatus(), Status::JUMP_CUSION) << "0.5 s is not more than 0.5 s";
    Frame();
    EXPECT_EQ(hero.fms->currentStatus(), Status::IDLE);
    EXPECT_FLOAT_EQ(animator.GetFloat("CushionTo"), 1);
    EXPECT_FLOAT_EQ(animator.speed, 1);
    EXPECT_FALSE(animator.GetBool("JumpCushion"));
    EXPECT_TRUE(animator.IsInState("Idle"));
}

// The yard: ground to x 38, a 2 m gap, ground from x 40. A jump that would come down in the gap
// looks ahead, glides over it and lands on the far side, casting at most 20 look-ahead rays in a
// frame besides its probes.
TEST_F(JumpTest, TheGlideCrossesTheGap) {
    // The start is 1.5 units before the edge of the gap.
    Hero& hero = Jumper({36.5f, 0, 26});
    hero.doJump();
    std::uint64_t most = 0;
    bool glided = false;
    for (int i = 0; i < 150 && hero.fms->currentStatus() != Status::IDLE; ++i) {
        // The counter keeps running, so a frame's rays are the difference across it. The ray this
        // test casts itself comes after the loop and is not counted.
        const std::uint64_t before = host::Physics::RaycastCount();
        Frame();
        most = std::max(most, host::Physics::RaycastCount() - before);
        // Remembered over the whole jump, since the flag need not still be set once the hero
        // stands.
        glided = glided || hero.isPrejudge;
    }
    EXPECT_TRUE(glided);
    EXPECT_EQ(hero.fms->currentStatus(), Status::IDLE);
    EXPECT_GE(hero.Trans().Position().x, 40) << "landed across the gap";
    const glm::vec3 at = hero.Trans().Position();
    // The ray starts 5 units above the hero and reaches 5 below, so it finds the ground without
    // the test knowing the far side's height.
    const auto ground = host::Physics::Raycast(at + glm::vec3(0, 5, 0), glm::vec3(0, -1, 0), 10,
                                               host::Physics::LayerMask(WorldLayers::NAV));
    ASSERT_TRUE(ground);
    EXPECT_NEAR(at.y, ground->point.y, 0.01f) << "standing on the far side's ground";
    // 20 look-ahead rays and 2 probes make 22. More than 2 in some frame can therefore only come
    // from a look-ahead.
    EXPECT_LE(most, 22u) << "probes and look-ahead rays of one frame";
    EXPECT_GT(most, 2u) << "a look-ahead ran";
}

}  // namespace
