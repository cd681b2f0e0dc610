// The rules of the body statuses themselves: what they refuse, how a reset re-enters, what the
// idle, move, posture, death and battle statuses set on the animator, the weapons and the seams,
// all on the manual clock.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "base/singleton/TestReset.h"
#include "core/records/ScenePo.h"
#include "host/anim/Animator.h"
#include "host/anim/AnimatorController.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioSource.h"
#include "host/scene/Transform.h"
#include "tests/core/net/NotificationCapture.h"
#include "tests/world/WorldFixture.h"
#include "util/sound/SoundPlayer.h"
#include "util/sound/SoundSeams.h"
#include "world/PlayerSeams.h"
#include "world/WorldCombatSeams.h"
#include "world/WorldTeamSeams.h"
#include "world/characters/CharacterPlayAnimation.h"
#include "world/characters/CharacterStatuses.h"
#include "world/characters/Hero.h"
#include "world/characters/Horse.h"
#include "world/characters/Monster.h"
#include "world/characters/RoleType.h"
#include "world/scene/SceneController.h"

namespace {

using S = CharacterStatusType;
// SetUp makes this the current user's id, so a character with it stands for the local hero; 7002
// is used for another player.
constexpr int kHeroId = 7001;

// Gives the tests a log of status changes, characters with optional animator and weapons, and a
// capture of the wedding dance notification.
class CharacterStatusesTest : public WorldTest {
protected:
    void SetUp() override {
        SceneController::curUid = kHeroId;
        // The trace is shared by all machines, body and AI alike, so the log mixes them and
        // ChangesOf has to pick one out.
        CharacterFms::SetStatusTrace([this](const CharacterFms& machine, int from, int to) {
            changes.emplace_back(&machine, from, to);
        });
    }
    void TearDown() override {
        // Comes before the resets because the trace lambda points to this fixture; a status change
        // during or after them would otherwise write into it.
        CharacterFms::SetStatusTrace(nullptr);
        SceneController::ResetForTests();
        TestReset::All();
    }

    template <class T = Player>
    T& MakePlayer(int id, glm::vec3 at = {-6, 0, -6}) {
        T& player = Make<T>(RoleType::PLAYER, at, id);
        // A frame of zero length lets the engine take in the new character without moving the
        // clock.
        Frame(0);
        return player;
    }
    // An animator with an idle and a death state on a model under the character.
    static host::Animator& GiveAnimator(Character& character) {
        // Idle and Die are the two states the tests need; the other effects are read from animator
        // parameters.
        auto controller = std::make_shared<host::AnimatorController>();
        controller->states = {{"Idle", 1, true, "", {}}, {"Die", 1.5f, false, "", {}}};
        auto& model = host::GameObject::Create("model", &character.GetGameObject());
        host::Animator& animator = model.AddComponent<host::Animator>();
        animator.SetRuntimeController(controller);
        // The statuses reach the animator through this handle, so adding the component alone would
        // not be enough.
        character.animator = host::Handle<host::Animator>(&animator);
        return animator;
    }
    // Both hands get a weapon, so a posture that puts away just one of them is caught.
    static void GiveWeapons(Player& player) {
        player.goWeapon =
            host::Handle<host::GameObject>(&host::GameObject::Create("sword", &player.GetGameObject()));
        player.goWeaponLeft =
            host::Handle<host::GameObject>(&host::GameObject::Create("dagger", &player.GetGameObject()));
    }
    int ChangesOf(const CharacterFms* machine) const {
        int count = 0;
        // Adds one per matching entry. A re-entry of the same key, where from equals to, counts as
        // a change too.
        for (const auto& [which, from, to] : changes) count += which == machine;
        return count;
    }

    // The machine pointers serve as identities and are compared, not followed. Tests clear the log
    // right before the step they count, which also drops entries of destroyed characters.
    std::vector<std::tuple<const CharacterFms*, int, int>> changes;
    NotificationCapture facade{{"MARRY_DANCING"}};
};

// Both statuses take exactly one int. Nothing, a float, a text or two ints are refused, and a
// refusal leaves the machine in IDLE without a trace entry, not halfway between two statuses.
TEST_F(CharacterStatusesTest, MoveAndPostureAreEnteredOnlyWithOneIntAndUnknownKeysAreIgnored) {
    struct Case {
        const char* what;
        int key;
        StatusParameters parameters;
        bool entered;
    };
    const std::vector<Case> cases{
        {"move without its type", S::MOVE, {}, false},
        {"move with a float", S::MOVE, {1.5f}, false},
        {"move with two values", S::MOVE, {1, 2}, false},
        {"move with a text", S::MOVE, {std::string("1")}, false},
        {"a straight move", S::MOVE, {CharacterMoveType::MOVE_TO}, true},
        {"posture without its sub-type", S::PLAY_ANIMATION, {}, false},
        {"posture with a float", S::PLAY_ANIMATION, {5.0f}, false},
        {"meditation", S::PLAY_ANIMATION, {CharacterAnimationSubType::Meditation}, true},
        {"a key no status has", 42, {}, false},
    };
    Player& player = MakePlayer(7002);
    // Far from the start at (-6, 0, -6), so the straight move has a way to go.
    player.targetPoint = {20, 0, 20};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        changes.clear();
        // With reset set, a refusal cannot come from the rule about the current key; it has to
        // come from the parameters or the unknown key.
        player.fms->changeStatus(c.key, true, c.parameters);
        EXPECT_EQ(player.fms->currentStatus(), c.entered ? c.key : S::IDLE);
        EXPECT_EQ(ChangesOf(player.fms.get()), c.entered ? 1 : 0);
        // Back to IDLE, so the next case starts from the status its refusal is measured against.
        player.fms->changeStatus(S::IDLE, true);
    }
    // A monster never registered the jumps or the postures.
    Monster& monster = Make<Monster>(RoleType::MONSTER, {-4, 0, -6}, 8001);
    // The parameter would be valid for a posture, so what stops the monster is the missing
    // registration and not the argument check.
    for (int key : {S::JUMP_UP, S::JUMP_DOWN, S::JUMP_CUSION, S::PLAY_ANIMATION}) {
        EXPECT_EQ(monster.fms->getStatus(key), nullptr) << key;
        monster.fms->changeStatus(key, true, {CharacterAnimationSubType::Meditation});
        EXPECT_EQ(monster.fms->currentStatus(), S::IDLE) << key;
    }
    for (int key : {S::IDLE, S::MOVE, S::DIE, S::Battle})
        EXPECT_NE(monster.fms->getStatus(key), nullptr) << key;
    // Disposal empties the registry: nothing is entered any more.
    monster.fms->destory();
    EXPECT_EQ(monster.fms->getStatus(S::IDLE), nullptr);
    monster.fms->changeStatus(S::MOVE, true, {CharacterMoveType::MOVE_TO});
    // The current key still reads IDLE after disposal although its status is gone, so
    // currentStatus does not prove that a status object exists.
    EXPECT_EQ(monster.fms->currentStatus(), S::IDLE);
}

// Two changes to the same key differ just in the reset flag. Without it the call is dropped whole,
// its new parameters included; with it the status is left and entered again with them.
TEST_F(CharacterStatusesTest, TheCurrentKeyIsEnteredAgainOnlyWithReset) {
    Player& player = MakePlayer(7002);
    host::Animator& animator = GiveAnimator(player);
    player.fms->changeStatus(S::PLAY_ANIMATION, false, {CharacterAnimationSubType::Meditation});
    // Drops the first entry into the posture, so the log holds what the two calls below cause.
    changes.clear();
    player.fms->changeStatus(S::PLAY_ANIMATION, false, {CharacterAnimationSubType::Dancing});
    EXPECT_TRUE(changes.empty());
    // Dancing was asked for, but the animator still shows Meditation: the ignored call did not
    // slip its parameter through.
    EXPECT_EQ(animator.GetInteger("MoveSubType"), CharacterAnimationSubType::Meditation);
    player.fms->changeStatus(S::PLAY_ANIMATION, true, {CharacterAnimationSubType::Dancing});
    ASSERT_EQ(changes.size(), 1u);
    // A re-entry is traced with the same key on both sides.
    EXPECT_EQ(changes[0], std::make_tuple(static_cast<const CharacterFms*>(player.fms.get()),
                                          S::PLAY_ANIMATION, S::PLAY_ANIMATION));
    EXPECT_EQ(animator.GetInteger("MoveSubType"), CharacterAnimationSubType::Dancing)
        << "exited, entered anew";
}

// A posture writes its sub-type to MoveSubType and may hide both weapons. Whether it does depends
// on the sub-type: meditation, gathering and the wedding dance do, dancing and ZuoGuYouPan do not.
// The wedding dance also notifies, but for the hero alone.
TEST_F(CharacterStatusesTest, APostureSetsTheSubTypePutsSomeWeaponsAwayAndEndsWithTheNextChange) {
    struct Case {
        const char* what;
        int subType;
        bool hero;
        bool hidesWeapons;
        bool tellsTheScreens;
    };
    using A = CharacterAnimationSubType;
    const std::vector<Case> cases{
        {"meditation", A::Meditation, false, true, false},
        {"gathering", A::Collection, true, true, false},
        {"dancing", A::Dancing, false, false, false},
        {"ZuoGuYouPan", A::ZuoGuYouPan, true, false, false},
        {"the hero's wedding dance", A::MarryDancing, true, true, true},
        {"another player's wedding dance", A::MarryDancing, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player& player = c.hero ? MakePlayer<Hero>(kHeroId) : MakePlayer(7002);
        host::Animator& animator = GiveAnimator(player);
        GiveWeapons(player);
        // The capture lives as long as the test, so notifications of earlier cases are dropped
        // first.
        facade.ClearHeard();
        player.fms->changeStatus(S::PLAY_ANIMATION, false, {c.subType});
        EXPECT_EQ(animator.GetInteger("MoveSubType"), c.subType);
        EXPECT_EQ(player.goWeapon->ActiveSelf(), !c.hidesWeapons);
        EXPECT_EQ(player.goWeaponLeft->ActiveSelf(), !c.hidesWeapons);
        Frame();
        EXPECT_EQ(player.fms->currentStatus(), S::PLAY_ANIMATION) << "lasts until a change from outside";

        player.fms->changeStatus(S::IDLE, false);
        // Whatever the posture set is undone by the next change: the sub-type returns to 0 and the
        // weapons come back, also where they had not been hidden.
        EXPECT_EQ(animator.GetInteger("MoveSubType"), 0);
        EXPECT_TRUE(player.goWeapon->ActiveSelf());
        EXPECT_TRUE(player.goWeaponLeft->ActiveSelf());
        std::vector<bool> told;
        // The notification's body is a bool, true on entering and false on leaving, so the hero's
        // dance gives {true, false}. A body of another type would throw here.
        for (const host::Notification& n : facade.Heard()) told.push_back(std::any_cast<bool>(n.Body()));
        const std::vector<bool> expected =
            c.tellsTheScreens ? std::vector<bool>{true, false} : std::vector<bool>{};
        EXPECT_EQ(told, expected);
        // The next case builds a character under the same id, so this one is destroyed and a zero
        // frame run before going on.
        host::Engine::Destroy(player.GetGameObject());
        Frame(0);
    }
}

// The status is entered all the same, but its effects depend on the animator: with none, even the
// weapons stay in hand.
TEST_F(CharacterStatusesTest, WithoutAnAnimatorAPostureChangesNothing) {
    Player& player = MakePlayer(7002);
    GiveWeapons(player);
    player.fms->changeStatus(S::PLAY_ANIMATION, false, {CharacterAnimationSubType::Meditation});
    EXPECT_EQ(player.fms->currentStatus(), S::PLAY_ANIMATION);
    EXPECT_TRUE(player.goWeapon->ActiveSelf());
}

// Battle itself delegates to two seams, one called each frame while it runs and one on leaving.
// Recording both as text in one list also fixes their order.
TEST_F(CharacterStatusesTest, BattleTicksTheRunningActionEachFrameAndLeavesWithoutABlend) {
    std::vector<std::string> calls;
    WorldCombatSeams& combat = WorldCombatSeams::Instance();
    seams.Set(combat.tickRunningAction,
              [&calls](Character& c) { calls.push_back("tick " + std::to_string(c.characterVo->id)); });
    seams.Set(combat.exitBattleState,
              [&calls](Character&, float blend) { calls.push_back("exit " + std::to_string(blend)); });
    Monster& monster = Make<Monster>(RoleType::MONSTER, {-4, 0, -6}, 8001);
    host::Animator& animator = GiveAnimator(monster);
    // A leftover sub-type from before the fight, which entering battle has to clear.
    animator.SetInteger("MoveSubType", 2);
    monster.fms->changeStatus(S::Battle, false);
    EXPECT_EQ(animator.GetInteger("MoveSubType"), 0);
    EXPECT_TRUE(calls.empty()) << "entering ticks nothing";
    Frame();
    Frame();
    monster.fms->changeStatus(S::IDLE, false);
    Frame();
    // Two frames in battle give two ticks and leaving gives one exit with blend 0. The frame after
    // that adds nothing, so the ticking ended with the status.
    EXPECT_EQ(calls, (std::vector<std::string>{"tick 8001", "tick 8001", "exit 0.000000"}));

    // With action combat absent, battle is entered, run and left all the same.
    seams.Set(combat.tickRunningAction, nullptr);
    seams.Set(combat.exitBattleState, nullptr);
    Monster& other = Make<Monster>(RoleType::MONSTER, {-2, 0, -6}, 8002);
    other.fms->changeStatus(S::Battle, false);
    Frame();
    other.fms->changeStatus(S::IDLE, false);
    EXPECT_EQ(other.fms->currentStatus(), S::IDLE);
    // Still the three calls of the first monster: it stands in IDLE and the second one had no
    // recorder.
    EXPECT_EQ(calls.size(), 3u);
}

// The player is running when it dies, so the test also covers the cleanup of an interrupted move.
TEST_F(CharacterStatusesTest, DeathPlaysTheFallAndHasNoWayOutButFromOutside) {
    Player& player = MakePlayer(7002);
    host::Animator& animator = GiveAnimator(player);
    player.targetPoint = {20, 0, 20};
    player.fms->changeStatus(S::MOVE, false, {CharacterMoveType::MOVE_TO});
    player.fms->changeStatus(S::DIE, false);
    EXPECT_TRUE(animator.IsInState("Die"));
    EXPECT_FALSE(player.isMove) << "the move ended with the death";
    // Neither a stop nor twenty frames may lift the player out of DIE; the explicit change below
    // does.
    player.runStop(true);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(player.fms->currentStatus(), S::DIE) << "a player lies where it fell";
    player.fms->changeStatus(S::IDLE, false);  // the scene's resurrection
    EXPECT_EQ(player.fms->currentStatus(), S::IDLE);
}

// Standing on foot returns the sub-type and the jump parameters to rest. A rider's are left alone,
// so the values set by hand must survive there.
TEST_F(CharacterStatusesTest, IdleSetsTheStandingPoseByKind) {
    struct Case {
        const char* what;
        bool riding;
        bool reset;  // jump parameters back to rest
    };
    for (const Case c : {Case{"on foot", false, true}, Case{"riding", true, false}}) {
        SCOPED_TRACE(c.what);
        Player& player = MakePlayer(7002);
        host::Animator& animator = GiveAnimator(player);
        player.isRidingHorse = c.riding;
        // IDLE is the starting status and would be ignored without reset, so the player first goes
        // to MOVE. The parameters are set after that, out of reach of what entering the move
        // writes.
        player.fms->changeStatus(S::MOVE, false, {CharacterMoveType::MOVE_DIRECT});
        animator.SetInteger("MoveSubType", 2);
        animator.SetInteger("JumpNum", 3);
        animator.SetBool("JumpDown", true);
        animator.SetBool("JumpCushion", true);
        player.fms->changeStatus(S::IDLE, false);
        // On foot 2 and 3 turn to 0 and both flags to false; riding, 2, 3 and both true flags
        // remain.
        EXPECT_EQ(animator.GetInteger("MoveSubType"), c.reset ? 0 : 2);
        EXPECT_EQ(animator.GetInteger("JumpNum"), c.reset ? 0 : 3);
        EXPECT_EQ(animator.GetBool("JumpDown"), !c.reset);
        EXPECT_EQ(animator.GetBool("JumpCushion"), !c.reset);
        EXPECT_FALSE(player.isMove);
        host::Engine::Destroy(player.GetGameObject());
        Frame(0);
    }
}

// The changes go to the mount's machine, and the rider's animator is expected to follow through
// setRider. The rider's own machine is not touched.
TEST_F(CharacterStatusesTest, AMountRunsAndStandsWithItsRider) {
    Player& rider = MakePlayer(7002);
    host::Animator& riderAnimator = GiveAnimator(rider);
    rider.ridingType = 2;
    auto& mountObject = host::GameObject::Create("mount");
    // The mount is the parent and the rider its child, so the seat is a local rotation of the
    // rider.
    rider.GetGameObject().SetParent(&mountObject, false);
    Horse& mount = mountObject.AddComponent<Horse>();
    mount.characterVo = rider.characterVo;
    mount.setRider(&rider);
    host::Animator& animator = GiveAnimator(mount);
    auto& dust = host::GameObject::Create("dust", &mountObject);
    // Starts hidden, so that being active later shows the run switched it on.
    dust.SetActive(false);
    mount.dustEffect = host::Handle<host::GameObject>(&dust);
    Frame(0);

    mount.fms->changeStatus(S::MOVE, false, {CharacterMoveType::MOVE_DIRECT});
    EXPECT_TRUE(animator.GetBool("Run"));
    EXPECT_FALSE(animator.GetBool("Idle"));
    EXPECT_TRUE(riderAnimator.GetBool("RidingRun"));
    EXPECT_FALSE(riderAnimator.GetBool("RidingIdle"));
    EXPECT_EQ(riderAnimator.GetInteger("RidingType"), 2);
    host::GameObject& probe = host::GameObject::Create("probe");
    // The probe turns the same angles into a rotation through the engine's own Transform, so the
    // comparison does not rest on a hand-computed quaternion.
    probe.GetTransform().SetLocalEulerAngles({179, 90, 0});
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(std::abs(glm::dot(rider.Trans().LocalRotation(), probe.GetTransform().LocalRotation())), 1,
                1e-5)
        << "seated at (179, 90, 0)";
    EXPECT_TRUE(dust.ActiveSelf());

    mount.fms->changeStatus(S::IDLE, false);
    EXPECT_TRUE(animator.GetBool("Idle"));
    EXPECT_FALSE(animator.GetBool("Run"));
    EXPECT_TRUE(riderAnimator.GetBool("RidingIdle"));
    EXPECT_FALSE(riderAnimator.GetBool("RidingRun"));
    EXPECT_FALSE(dust.ActiveSelf());
    // Standing, the mount keeps its rider's pose in step.
    riderAnimator.SetBool("RidingIdle", false);
    rider.ridingType = 3;
    Frame();
    EXPECT_TRUE(riderAnimator.GetBool("RidingIdle"));
    EXPECT_EQ(riderAnimator.GetInteger("RidingType"), 3);
}

// The hero's footsteps (80066) loop on its own source while it moves, and its mount's hooves
// (110015) on the same source while the mount runs under it; another player's moves play nothing,
// and with the sound effects off nothing plays at all.
TEST_F(CharacterStatusesTest, TheHerosMovesLoopItsStepsAndItsMountsHoovesOnItsOwnSource) {
    // Captured by reference below, so flipping it later changes what the settings seam answers
    // without setting the seam again.
    bool effectsOn = true;
    seams.Set(SoundSeams::Instance().settings, [&effectsOn]() -> std::optional<SoundUtil::Settings> {
        SoundUtil::Settings settings;
        settings.blSoundEffect = effectsOn;
        return settings;
    });
    // Answers at once, so the clip is on the source before changeStatus returns. The clip is named
    // after its resource id, which is how the test tells steps from hooves.
    seams.Set(SoundSeams::Instance().getTemplateAsync,
              [](std::int32_t resId, bool, SoundUtil::ClipCallback done) {
                  done(host::AudioClip::Silent(std::to_string(resId), 0.5f));
              });
    // Gives the character a sound player and hands back the source under it, the one the checks
    // listen to.
    const auto withSource = [](Character& character) -> host::AudioSource& {
        auto& player = character.GetGameObject().AddComponent<SoundPlayer>();
        character.audioSource = &player;
        return player.source();
    };
    const auto clipOn = [](const host::AudioSource& source) {
        // A source without a clip yields a readable text, so a missing sound fails the comparison
        // and is not a null access.
        return source.clip() ? source.clip()->name() : std::string("<none>");
    };
    Hero& hero = MakePlayer<Hero>(kHeroId);
    host::AudioSource& steps = withSource(hero);
    hero.fms->changeStatus(S::MOVE, false, {CharacterMoveType::MOVE_DIRECT});
    EXPECT_TRUE(steps.isPlaying());
    EXPECT_TRUE(steps.loop());
    EXPECT_EQ(clipOn(steps), "80066");
    hero.fms->changeStatus(S::IDLE, false);
    EXPECT_FALSE(steps.isPlaying());
    EXPECT_FALSE(steps.loop());

    Player& other = MakePlayer(7002, {-4, 0, -6});
    // Set up with a source just like the hero's, so its silence comes from not being the hero and
    // not from missing equipment.
    host::AudioSource& otherSource = withSource(other);
    other.fms->changeStatus(S::MOVE, false, {CharacterMoveType::MOVE_DIRECT});
    EXPECT_FALSE(otherSource.isPlaying());

    auto& mountObject = host::GameObject::Create("mount");
    hero.GetGameObject().SetParent(&mountObject, false);
    Horse& mount = mountObject.AddComponent<Horse>();
    mount.characterVo = hero.characterVo;
    mount.setRider(&hero);
    Frame(0);
    mount.fms->changeStatus(S::MOVE, false, {CharacterMoveType::MOVE_DIRECT});
    // Still the hero's source: the mount was given none, and its hooves replace the 80066 clip
    // with 110015.
    EXPECT_TRUE(steps.isPlaying());
    EXPECT_TRUE(steps.loop());
    EXPECT_EQ(clipOn(steps), "110015");
    mount.fms->changeStatus(S::IDLE, false);
    EXPECT_FALSE(steps.isPlaying());

    // The mount is standing again, so the next move is entered anew and has to ask the settings
    // again.
    effectsOn = false;
    mount.fms->changeStatus(S::MOVE, false, {CharacterMoveType::MOVE_DIRECT});
    EXPECT_FALSE(steps.isPlaying());
}

// Whether a stop touches the AI depends on the hero's own team entry. The first two teams differ
// just in the last flag of that entry; the other cases have no own entry or no team, and there the
// AI must stay as it is.
TEST_F(CharacterStatusesTest, TheHeroFollowingItsCaptainHandsItsAiToTheIdleWatchEachTimeItStops) {
    struct Case {
        const char* what;
        std::optional<HeroTeam> team;
        int aiChanges;  // over two stops
    };
    HeroTeam follows{1, HeroTeamMember{10001, false, true}, HeroTeamMember{10002, true, false}};
    HeroTeam stays{1, HeroTeamMember{10001, false, false}, HeroTeamMember{10002, true, false}};
    HeroTeam selfless{1, std::nullopt, HeroTeamMember{10002, true, false}};
    for (const Case& c : {Case{"follows", follows, 2}, Case{"does not follow", stays, 0},
                          Case{"no own entry", selfless, 0}, Case{"no team", std::nullopt, 0}}) {
        SCOPED_TRACE(c.what);
        // The team is copied into the lambda, so the seam's answer does not depend on the loop
        // variable.
        seams.Set(WorldTeamSeams::Instance().getMyTeam, [team = c.team] { return team; });
        Hero& hero = MakePlayer<Hero>(kHeroId);
        GiveAnimator(hero);
        hero.aiFms->changeStatus(AIStatusType::AI_PLAYER_FOLLOW, false);
        // Moves the clock on before the stops, so the time compared below is one they took from
        // it. What the AI does in this frame is cleared from the log next.
        Frame(1.5);
        changes.clear();
        // Two rounds without a frame between them. The second stop finds the AI already on the
        // idle watch and must still give a change, hence 2 and not 1.
        for (int stop = 0; stop < 2; ++stop) {
            hero.fms->changeStatus(S::MOVE, false, {CharacterMoveType::MOVE_DIRECT});
            hero.runStop(false);
        }
        // The body's own move and idle changes are in the same log, so just the AI machine's
        // entries are counted.
        EXPECT_EQ(ChangesOf(hero.aiFms.get()), c.aiChanges);
        if (c.aiChanges > 0) {
            EXPECT_EQ(hero.aiFms->currentStatus(), AIStatusType::AI_PLAYER_IDLE);
        }
        // The stop time is noted in all four cases, also where the AI is left alone. No frame has
        // passed since, so it equals the engine's time.
        EXPECT_FLOAT_EQ(hero.idle2Time, static_cast<float>(engine.Time().time));
        host::Engine::Destroy(hero.GetGameObject());
        Frame(0);
    }
}

// On an automatic path the hero asks for its mount after two seconds, unless something rules
// riding out.
TEST_F(CharacterStatusesTest, TheMountTimerStartsOnlyWhenTheHeroMayRide) {
    struct Case {
        const char* what;
        std::int32_t mount;
        bool chosen;
        std::int32_t closed;  // the scene's funtionClose bits
        bool dungeon;
        bool riding;
        bool camouflaged;
        bool timer;
    };
    // The first row may ride, and each later row alters a single condition of it, so a failing row
    // names its cause. Riding is closed by bit 2 of closed: 1 | 16 = 17 leaves that bit unset and
    // the timer starts, 2 sets it.
    const std::vector<Case> cases{
        {"may ride", 9005, true, 0, false, false, false, true},
        {"other bits closed", 9005, true, 1 | 16, false, false, false, true},
        {"no mount", 0, true, 0, false, false, false, false},
        {"riding not chosen", 9005, false, 0, false, false, false, false},
        {"riding closed in the scene", 9005, true, 2, false, false, false, false},
        {"in a dungeon", 9005, true, 0, true, false, false, false},
        {"already riding", 9005, true, 0, false, true, false, false},
        {"disguised", 9005, true, 0, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerSeams& fashion = PlayerSeams::Instance();
        seams.Set(fashion.getHorse, [&c] { return c.mount; });
        seams.Set(fashion.isChooseOnHorse, [&c] { return c.chosen; });
        // A new record per case, so no scene setting carries over from the one before.
        SceneController::curScenePo = ScenePo{};
        SceneController::curScenePo->funtionClose = c.closed;
        SceneController::isInDungeon = c.dungeon;
        // Stands for the automatic path in progress, which goes together with the FIND_TO move
        // below.
        SceneController::autoFindVo = std::make_shared<AutoFindVo>();
        Hero& hero = MakePlayer<Hero>(kHeroId);
        hero.isRidingHorse = c.riding;
        hero.isCamouflageState = c.camouflaged;
        // A path of a single point, with next position and target on it, gives the move somewhere
        // to go.
        hero.path = std::vector<glm::vec3>{{8, 0, 8}};
        hero.nextPos = hero.targetPoint = {8, 0, 8};
        hero.fms->changeStatus(S::MOVE, true, {CharacterMoveType::FIND_TO});
        // The status object belongs to the machine and stays registered after it is left, so the
        // pointer can be read again after the stop.
        const auto* move = dynamic_cast<const CharacterMove*>(hero.fms->getStatus(S::MOVE));
        ASSERT_NE(move, nullptr);
        // Looks at the timer itself, so the two seconds need not pass and the mount need not be
        // asked for.
        EXPECT_EQ(move->timer() != nullptr, c.timer);
        hero.runStop(false);
        EXPECT_EQ(move->timer(), nullptr) << "a stop drops the timer";
        // Static members of SceneController, which outlive the hero, are put back before the next
        // case.
        SceneController::autoFindVo.reset();
        SceneController::isInDungeon = false;
        host::Engine::Destroy(hero.GetGameObject());
        Frame(0);
    }
}

}  // namespace
