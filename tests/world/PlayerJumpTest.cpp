#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/constants/MMOSetting.h"
#include "host/anim/Animator.h"
#include "host/scene/Transform.h"
#include "tests/world/PlayerFixture.h"
#include "world/CharacterFms.h"
#include "world/CharacterPlayAnimation.h"
#include "world/Hero.h"
#include "world/PlayerSynchrMachine.h"

namespace {

using Status = CharacterStatusType;

class PlayerJumpNetTest : public PlayerNetTest {
protected:
    Hero& MakeReportingHero() {
        Hero& hero = MakePlayer<Hero>(kHeroId);
        hero.synchrMachine = std::make_unique<PlayerSynchrMachine>(hero);
        Frame();
        return hero;
    }
    // Frames until the player stands again (at most ten seconds of them).
    void Land(Player& player) {
        for (int i = 0; i < 300 && player.fms->currentStatus() != Status::IDLE; ++i) Frame();
    }
};

TEST_F(PlayerJumpNetTest, AChainHasFourJumpsEachReportedWithItsNumberThenTheFallAndTheLanding) {
    Hero& hero = MakeReportingHero();
    const float ground = hero.Trans().Position().y;
    for (int jump = 1; jump <= 5; ++jump) {
        hero.doJump();
        Frames(3);
    }
    EXPECT_EQ(hero.jumpNum, 4) << "the fifth jump is refused";
    EXPECT_TRUE(hero.isSprint);
    EXPECT_GT(hero.Trans().Position().y, ground);
    const auto jumps = RequestsUntilMarker();
    ASSERT_EQ(jumps.size(), 4u);
    for (std::size_t i = 0; i < jumps.size(); ++i) {
        EXPECT_EQ(IdOf(jumps[i]), 18103);
        ASSERT_GE(jumps[i].size(), 3u);
        EXPECT_EQ(jumps[i][2], i + 1) << "the body starts with the jump's number";
    }

    Land(hero);
    EXPECT_EQ(hero.fms->currentStatus(), Status::IDLE);
    EXPECT_EQ(hero.jumpNum, 0);
    EXPECT_FALSE(hero.isSprint);
    EXPECT_FALSE(hero.isMove);
    EXPECT_NEAR(hero.Trans().Position().y, ground, 0.01f);
    EXPECT_EQ(RequestIdsUntilMarker(), (std::vector<std::int32_t>{18107, 18109}));
}

TEST_F(PlayerJumpNetTest, ARiderAsksToDismountBeforeItJumps) {
    Hero& hero = MakeReportingHero();
    hero.isRidingHorse = true;
    hero.doJump();
    const auto requests = RequestsUntilMarker();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0], (realm::Bytes{0x80, 0x47, 0, 0, 0, 0})) << "18304 with 0";
    EXPECT_EQ(IdOf(requests[1]), 18103);
}

TEST_F(PlayerJumpNetTest, AnotherPlayersJumpReportsNothing) {
    Player& other = MakePlayer(77);
    other.synchrMachine = std::make_unique<PlayerSynchrMachine>(other);
    other.isRidingHorse = true;
    other.doJump();
    EXPECT_EQ(other.jumpNum, 1);
    EXPECT_EQ(other.fms->currentStatus(), Status::JUMP_UP);
    EXPECT_TRUE(RequestsUntilMarker().empty());
}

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
        PlayerSources::Instance().playingActionId = [c](Character&) { return c.action; };
        player.doJump();
        EXPECT_EQ(player.jumpNum, c.jumps ? 1 : 0) << c.name;
        EXPECT_EQ(player.fms->currentStatus(), c.jumps ? Status::JUMP_UP : c.status) << c.name;
        player.dispose();
    }
}

// The effects of a chain of four jumps: by the wing dress's row (a 0 column plays nothing), or by
// the clan without wings.
TEST_F(PlayerWorld, JumpEffectsComeFromTheWingRowOrTheClan) {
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
        PlayerSources& sources = PlayerSources::Instance();
        sources.playSceneEffect = [&](std::int32_t id, const glm::vec3&, const glm::vec3&) {
            played.push_back({"scene", id});
        };
        sources.playRoleEffect = [&](std::int32_t id, host::GameObject&) { played.push_back({"role", id}); };
        notes.clear();
        Hero& hero = MakePlayer<Hero>(kHeroId);
        hero.characterVo->wingDressId = c.wingDress;
        hero.characterVo->clanId = c.clan;
        for (std::size_t jump = 0; jump < c.jumps.size(); ++jump) {
            played.clear();
            hero.doJump();
            EXPECT_EQ(played, c.jumps[jump]) << c.name << ", jump " << jump + 1;
            Frames(2);
        }
        EXPECT_EQ(notes == std::vector<std::string>{"OnUseJumpfly4"}, c.fly4) << c.name;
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
    player.fms->changeStatus(Status::PLAY_ANIMATION, false, {5});
    EXPECT_FALSE(player.goWeapon->ActiveSelf());
    auto* playing = dynamic_cast<CharacterPlayAnimation*>(player.fms->getStatus(Status::PLAY_ANIMATION));
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->animation, 5);
    player.fms->changeStatus(Status::IDLE, false);
    EXPECT_TRUE(player.goWeapon->ActiveSelf());
}

}  // namespace
