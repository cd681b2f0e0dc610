/*
 * Drives the hero's team, teleport, camouflage and battle checks frame by frame and judges them
 * from outside: by the reports that reach the loopback, by folllowUid on the scene controller and
 * by the AI state. Team data, permissions and area checks come in through seams, which the tests
 * fill with lambdas over their own locals. Reading the loopback up to its marker also empties it,
 * so a test reads once to drop the reports of its setup and again for those of the call it checks.
 * Cool-downs that need ticking are updated by hand beside the frames.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "core/wire/ByteArray.h"
#include "host/scene/GameObject.h"
#include "host/scene/Transform.h"
#include "tests/world/HeroFixture.h"
#include "util/cd/GameCDMgr.h"
#include "world/HeroSeams.h"
#include "world/WorldTeamSeams.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/Hero.h"
#include "world/characters/Player.h"
#include "world/characters/RoleType.h"
#include "world/scene/SceneController.h"

namespace hero_team_test {
namespace {

// The captain has two identities: this id is what folllowUid holds once it is followed, while the
// role id below names it in the team data and in the request to the server. As the two differ,
// mixing them up fails a test.
constexpr std::int32_t kCaptainId = 7002;
constexpr std::int64_t kCaptainRole = 10002;
constexpr std::int32_t kTeamId = 55;

class HeroTeamTest : public HeroFixture {
protected:
    // The hero's team: the hero follows (or not) a captain of that role id.
    void SetTeam(std::optional<HeroTeam> team) {
        // Both seams must give the same team, or the hero and the world would disagree about who
        // leads. Each lambda keeps its own copy, so a temporary may be passed, and a later call
        // replaces the earlier team.
        seams.Set(HeroSeams::Instance().team, [team] { return team; });
        seams.Set(WorldTeamSeams::Instance().getMyTeam, [team] { return team; });
    }
    // The first member is the hero's own entry, the second the captain's. With follows false the
    // hero is still in the team, which is a different case from having no team at all.
    static HeroTeam FollowerTeam(bool follows = true) {
        return HeroTeam{kTeamId, HeroTeamMember{kHeroRole, false, follows},
                        HeroTeamMember{kCaptainRole, true, false}};
    }
    Player& AddCaptain(glm::vec3 at) {
        Player& captain = Make<Player>(RoleType::PLAYER, at, kCaptainId);
        // The team names its captain by role id, so without this the player in the scene would not
        // match the team's second member.
        captain.characterVo->roleId = kCaptainRole;
        controller->addCharacter(captain);
        return captain;
    }
};

TEST_F(HeroTeamTest, ACaptainElsewhereIsAskedForOncePerCheck) {
    Hero& hero = MakeHero({-6, 0, -6}, 90);
    SetTeam(FollowerTeam());
    hero.checkFollowCaptain();
    hero.checkFollowCaptain();
    const auto asked = loopback.ReportsUntilMarker();
    ASSERT_EQ(asked.size(), 2u);
    // The payload is little-endian: E2 47 is 0x47E2, or 18402, and 12 27 with six zero bytes is
    // 0x2712, or 10002, as a 64-bit role id. Two checks give two equal payloads, so a repeated
    // request is not held back.
    for (const auto& payload : asked)
        EXPECT_EQ(payload, (realm::Bytes{0xE2, 0x47, 0x12, 0x27, 0, 0, 0, 0, 0, 0}))
            << "18402, the captain's role id";
    EXPECT_FALSE(hero.isCaptain);
    EXPECT_EQ(controller->folllowUid, 0);
}

TEST_F(HeroTeamTest, TheFollowCheckByTeamState) {
    struct Case {
        const char* what;
        std::optional<HeroTeam> team;
        bool captainHere;
        bool walking;
        std::int32_t followed;
        bool isCaptain;
        std::vector<std::int32_t> sent;
    };
    // A leading hero is both members at once: its own entry and the captain's carry the same role
    // id.
    const HeroTeam leading{kTeamId, HeroTeamMember{kHeroRole, true, true},
                           HeroTeamMember{kHeroRole, true, true}};
    const std::vector<Case> cases{
        {"no team: a walk the hero was on stops", std::nullopt, false, true, 0, false, {18201}},
        {"a member that does not follow", FollowerTeam(false), true, true, 0, false, {18201}},
        {"the captain in the scene is followed", FollowerTeam(), true, false, kCaptainId, false, {}},
        {"the hero leads: its walk stops once", leading, false, true, 0, true, {18201}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hero& hero = MakeHero({-6, 0, -6}, 90);
        Player* captain = c.captainHere ? &AddCaptain({2, 0, -6}) : nullptr;
        // Each case begins with a follow that no character matches, so an expected 0 proves that
        // the check cleared it and not that it was never set.
        controller->folllowUid = 99;  // a stale follow
        int resets = 0;
        // The counter lives for one case only, so the seam is set anew in each round; the previous
        // lambda refers to a counter that is gone.
        seams.Set(HeroSeams::Instance().resetActiveCondiAutoExec, [&resets] { ++resets; });
        SetTeam(c.team);
        if (c.walking) hero.findRoad({3, 0, -6}, 0);
        // Starting from AI_NOTHING makes the idle state expected further down a result of the
        // check itself.
        hero.aiFms->changeStatus(AIStatusType::AI_NOTHING, false);
        // Drops the walk's own start report, so that only what the check sends is compared, such
        // as the single 18201 of a stopped walk.
        loopback.ReportsUntilMarker();
        hero.checkFollowCaptain();
        EXPECT_EQ(controller->folllowUid, c.followed);
        EXPECT_EQ(hero.isCaptain, c.isCaptain);
        EXPECT_EQ(loopback.ReportIdsUntilMarker(), c.sent);
        EXPECT_EQ(resets, c.isCaptain ? 1 : 0);
        if (c.followed) {
            EXPECT_EQ(hero.aiFms->currentStatus(), AIStatusType::AI_PLAYER_IDLE);
        }
        // The stop belongs to becoming captain, not to being it: isCaptain is already true here,
        // so a second check must leave the new walk running.
        if (c.isCaptain) {
            hero.findRoad({3, 0, -6}, 0);
            hero.checkFollowCaptain();
            EXPECT_TRUE(hero.isMove) << "a captain already is not stopped again";
            hero.runStop(false);
        }
        // The next case may add a captain under the same id, so this one leaves the controller
        // before its object is destroyed.
        if (captain) {
            controller->delCharacter(kCaptainId);
            host::Engine::Destroy(captain->GetGameObject());
        }
        host::Engine::Destroy(hero.GetGameObject());
        Frame(0);
    }
}

TEST_F(HeroTeamTest, TheIdleAiFollowsAFarCaptainAndStopsNearIt) {
    Hero& hero = MakeHero({-6, 0, -6}, 90);
    Player& captain = AddCaptain({6, 0, -6});
    SetTeam(FollowerTeam());
    int ownMoves = 0;
    seams.Set(HeroSeams::Instance().selfOperateIn15sec, [&ownMoves] { ++ownMoves; });
    hero.checkFollowCaptain();
    ASSERT_EQ(controller->folllowUid, kCaptainId);
    Frame(0.5);
    Frame(0.5);
    EXPECT_EQ(hero.aiFms->currentStatus(), AIStatusType::AI_PLAYER_FOLLOW);
    EXPECT_TRUE(hero.isMove);
    const auto starts = Only(18200, loopback.ReportsUntilMarker());
    ASSERT_FALSE(starts.empty());
    // Positions travel in hundredths: the captain stands at x = 6, half a metre short of it is
    // 5.5, sent as 550.
    EXPECT_EQ(ReadMoveStart(starts.front()).tx, 550) << "walks to half a metre short of the captain";
    // The loop is bounded to 40 frames of 0.25 s, so a follow that never ends fails the next check
    // instead of hanging the test.
    for (int i = 0; i < 40 && hero.aiFms->currentStatus() != AIStatusType::AI_PLAYER_IDLE; ++i) Frame(0.25);
    EXPECT_EQ(hero.aiFms->currentStatus(), AIStatusType::AI_PLAYER_IDLE);
    // The AI may be idle again while the last stretch is still being walked, so up to one more
    // second is given before the distance is measured.
    for (int i = 0; i < 10 && hero.isMove; ++i) Frame(0.1);
    EXPECT_LE(glm::length(hero.Trans().Position() - captain.Trans().Position()), 0.51f)
        << "stops within half a metre";
    EXPECT_FALSE(hero.isMove);
    EXPECT_GT(ownMoves, 0) << "the walk is the hero's own path-finding";
}

// A followed captain that left the scene is asked for on every AI tick while the team follows it.
TEST_F(HeroTeamTest, AFollowedCaptainThatLeavesIsAskedForEveryTick) {
    Hero& hero = MakeHero({-6, 0, -6}, 90);
    Player& captain = AddCaptain({-5, 0, -6});
    SetTeam(FollowerTeam());
    hero.checkFollowCaptain();
    ASSERT_EQ(controller->folllowUid, kCaptainId);
    controller->delCharacter(kCaptainId);
    host::Engine::Destroy(captain.GetGameObject());
    // One tick runs after the captain is gone and its reports are dropped; the six frames that
    // follow then give exactly one 18402 each.
    Frame(0.5);
    loopback.ReportsUntilMarker();
    for (int i = 0; i < 6; ++i) Frame(0.5);
    EXPECT_EQ(loopback.ReportIdsUntilMarker(), std::vector<std::int32_t>(6, 18402));
    EXPECT_EQ(controller->folllowUid, kCaptainId) << "the scene forgets the captain, not the AI";
}

TEST_F(HeroTeamTest, TeleportAsksTheServerUnlessTheMapIsZero) {
    Hero& hero = MakeHero({-6, 0, -6}, 90);
    std::vector<std::pair<bool, std::int32_t>> followRequests;
    seams.Set(
        HeroSeams::Instance().requestTeamAcceptFollow,
        [&followRequests](bool follow, std::int32_t team) { followRequests.emplace_back(follow, team); });
    SetTeam(FollowerTeam());
    hero.findRoad({3, 0, -6}, 0);
    loopback.ReportsUntilMarker();

    // Map 0 must change nothing: the walk goes on, no report leaves and the team's follow is not
    // touched, although the coordinates are not zero.
    hero.teleport(0, 100, 0, 200);
    EXPECT_TRUE(hero.isMove);
    EXPECT_TRUE(loopback.ReportsUntilMarker().empty());
    EXPECT_TRUE(followRequests.empty());

    hero.teleport(1003, 125, -1, -250);
    EXPECT_FALSE(hero.isMove);
    // Little-endian again: F8 47 is 18424, EB 03 00 00 is map 1003, 7D is 125, four FF bytes are
    // -1 and 06 FF FF FF is -250. Comparing the whole list also proves that no 18201 went out.
    EXPECT_EQ(loopback.ReportsUntilMarker(),
              (std::vector<realm::Bytes>{{0xF8, 0x47, 0xEB, 0x03, 0, 0, 0x7D, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF,
                                          0x06, 0xFF, 0xFF, 0xFF}}))
        << "18424 alone: the stop is not reported";
    EXPECT_EQ(followRequests, (std::vector<std::pair<bool, std::int32_t>>{{false, kTeamId}}));
}

TEST_F(HeroTeamTest, AWalkToATransformTicksEachSecondUntilStopped) {
    Hero& hero = MakeHero({-6, 0, -6}, 90);
    auto& post = host::GameObject::Create("post");
    post.GetTransform().SetPosition({3, 0, -6});
    hero.moveToTransform(&post.GetTransform());
    // The cool-down manager does not move with the engine's frame here, so each step updates it as
    // well; six steps make 1.5 s, enough for one tick of a second.
    auto frame = [this] {
        Frame(0.25);
        GameCDMgr::getInstance().update();
    };
    for (int i = 0; i < 6; ++i) frame();
    EXPECT_TRUE(hero.isMove) << "a tick found the way";
    // Ends only the present walk. The repeating cool-down is still there and would start another,
    // which is why stopContinueMove is needed as well.
    hero.runStop(false);
    int ended = 0;
    if (auto cd = GameCDMgr::getInstance().getGameCD(GameCDMgr::moveToTransformCD))
        cd->addTimeEndListener(nullptr, [&ended](GameCD&) { ++ended; });
    hero.stopContinueMove();
    EXPECT_EQ(ended, 1) << "the end listeners fire";
    loopback.ReportsUntilMarker();
    // Eight steps are 2 s, time for two more ticks, so a cool-down left alive would show up as a
    // new 18200.
    for (int i = 0; i < 8; ++i) frame();
    EXPECT_FALSE(hero.isMove);
    EXPECT_TRUE(Only(18200, loopback.ReportsUntilMarker()).empty());
}

TEST_F(HeroTeamTest, CamouflageKeepsTheFirstPartsUntilRecovered) {
    Hero& hero = MakeHero({-6, 0, -6}, 90);
    hero.characterVo->modelAvatar = 1001;
    hero.characterVo->weaponAvatar = 2001;
    hero.characterVo->wingAvatar = 3001;
    hero.characterVo->horseResourceId = 4001;
    hero.SetCamouflageModel(5001, 0, 0, 0);
    // Without this the second call would find 1001 again, and a wrongly renewed cache would look
    // the same as a kept one.
    hero.characterVo->modelAvatar = 5001;  // as the avatar change would
    hero.SetCamouflageModel(6001, 0, 0, 0);
    EXPECT_TRUE(hero.isCamouflageState);
    EXPECT_EQ(hero.heroModelCache.model, 1001) << "a second form keeps the first cache";
    EXPECT_EQ(hero.heroModelCache.weapon, 2001);
    EXPECT_EQ(hero.heroModelCache.wing, 3001);
    EXPECT_EQ(hero.heroModelCache.horse, 4001);
    hero.RecoverModel();
    EXPECT_FALSE(hero.isCamouflageState);
}

TEST_F(HeroTeamTest, PeriodicChecksRunEvery150thAnd10thFrame) {
    Hero& hero = MakeHero({-6, 0, -6}, 90);
    int botArea = 0, descArea = 0, npcArea = 0;
    HeroSeams& sources = HeroSeams::Instance();
    seams.Set(sources.validateHeroInBotArea, [&botArea](Hero&) { ++botArea; });
    seams.Set(sources.validateHeroInSceneDescArea, [&descArea](Hero&) { ++descArea; });
    seams.Set(sources.validateHeroInSceneCloseToNpcArea, [&npcArea](Hero&) { ++npcArea; });
    auto bottles = [this] {
        int count = 0;
        for (const host::Notification& n : facade.Heard()) count += n.Name() == "USE_HP_BOTTLE";
        return count;
    };
    // Runs up to the frame before a multiple of 150 and then drops the counts made on the way. The
    // 300 frames that follow hold two multiples of 150 and thirty of 10, hence the expected 2 and
    // 30.
    const long long start = engine.Time().frameCount;
    while (engine.Time().frameCount % 150 != 149) Frame(0.01);
    botArea = descArea = npcArea = 0;
    facade.ClearHeard();
    for (int i = 0; i < 300; ++i) Frame(0.01);
    EXPECT_GT(engine.Time().frameCount, start);
    EXPECT_EQ(botArea, 2);
    EXPECT_EQ(descArea, 2);
    EXPECT_EQ(npcArea, 30);
    EXPECT_EQ(bottles(), 2);

    // The bottle waits for its cool-down and for a living hero.
    GameCDMgr::getInstance().startCDTimer(GameCDMgr::HPBottleCD, 15, 1);
    facade.ClearHeard();
    for (int i = 0; i < 150; ++i) Frame(0.01);
    EXPECT_EQ(bottles(), 0);
    // With the cool-down gone, zero health is the only thing left that can hold the bottle back.
    // The notifications are not cleared in between, so the last count covers both stretches of 150
    // frames.
    GameCDMgr::getInstance().removeCD(GameCDMgr::HPBottleCD, false);
    hero.characterVo->batHp = 0;
    for (int i = 0; i < 150; ++i) Frame(0.01);
    EXPECT_EQ(bottles(), 0);
}

TEST_F(HeroTeamTest, BattleFinishAsksTheBattleControllerOnlyInBattle) {
    Hero& hero = MakeHero({-6, 0, -6}, 90);
    bool movesInAct = true;
    bool canRun = false;
    // The lambdas read the locals by reference, so changing a flag below changes the answer
    // without setting the seam again. In battle the result is true only with movesInAct false and
    // canRun true; outside it neither matters.
    seams.Set(HeroSeams::Instance().moveInAct, [&movesInAct] { return movesInAct; });
    seams.Set(HeroSeams::Instance().canRun, [&canRun] { return canRun; });
    EXPECT_TRUE(hero.BattleFinish()) << "not in battle";
    hero.fms->changeStatus(CharacterStatusType::Battle, true);
    EXPECT_FALSE(hero.BattleFinish());
    movesInAct = false;
    EXPECT_FALSE(hero.BattleFinish()) << "running is not allowed";
    canRun = true;
    EXPECT_TRUE(hero.BattleFinish());
}

}  // namespace
}  // namespace hero_team_test
