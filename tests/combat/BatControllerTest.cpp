// Casts through the battle controllers as they leave over the loopback: the hero's 18401 and the
// companion's 18421, and the refusals that send nothing.

#include <gtest/gtest.h>

#include <optional>

#include "combat/ActBatBehavior.h"
#include "combat/ActBatSysUtils.h"
#include "combat/BatController.h"
#include "combat/CharacterWrap.h"
#include "combat/CombatNeighbours.h"
#include "core/net/NetRoad.h"

namespace {

constexpr int kHero = 7001;
constexpr int kPet = 7100;
// This is 8080, seen in the packets below as the bytes 90 1F 00 00.
constexpr int kEnemy = 0x1F90;

class BatControllerTest : public NetRoad {
protected:
    void SetUp() override {
        NetRoad::SetUp();
        CombatNeighbours& world = CombatNeighbours::Get();
        world.heroUid = [] { return std::optional<std::int32_t>(kHero); };
        // The lambdas read enemyThere and selected at each call, so a test changes the world just
        // by setting a member.
        world.characterPosition = [this](std::int32_t id) -> std::optional<glm::vec3> {
            if (id == kHero) return glm::vec3(1.5f, 0, -2.257f);
            if (id == kPet) return glm::vec3(1, 0, 1);
            if (id == kEnemy && enemyThere) return glm::vec3(4.25f, 0, 3.5f);
            return std::nullopt;
        };
        world.selectedTarget = [this]() -> std::optional<std::int32_t> {
            if (selected) return kEnemy;
            return std::nullopt;
        };
        StartServer();
        Connect();
    }
    void TearDown() override {
        ActBatSysUtils::Clear();
        // The world's callbacks capture this fixture and would dangle if they outlived it.
        CombatNeighbours::ResetForTests();
        ActBatBehavior::ResetForTests();
        NetRoad::TearDown();
    }
    // The entity is dereferenced unchecked, so the id must have a position in the world.
    BatController& Controller(int id) { return *ActBatSysUtils::GetEntityById(id, false)->BatCtrl(); }
    // Waits for `count` received pieces, then returns the whole stream, so an extra packet already
    // in it would break the comparison.
    realm::Bytes Heard(std::size_t count) {
        EXPECT_TRUE(server.WaitUntil([count](const auto& got) { return got.size() >= count; }, kPatience));
        return server.ReceivedStream();
    }

    bool selected = false;
    bool enemyThere = true;
};

TEST_F(BatControllerTest, TheHeroCastsAtItsOwnPointOrAtTheSelectedEnemy) {
    int done = 0;
    EXPECT_EQ(Controller(kHero).control(), BatController::Control::Local);
    EXPECT_TRUE(Controller(kHero).TryRequestCastSkill(
        10101, [&done] { ++done; }, nullptr, false));
    selected = true;
    EXPECT_TRUE(Controller(kHero).TryRequestCastSkill(
        10102, [&done] { ++done; }, nullptr, false));
    EXPECT_EQ(done, 2);
    // 18401: target -1, 10101, (150, -225) twice; then 8080 at (425, 350) from (150, -225).
    EXPECT_EQ(Heard(2), (realm::Bytes{0x00, 0x00, 0x00, 0x1A, 0xE1, 0x47,              //
                                      0xFF, 0xFF, 0xFF, 0xFF, 0x75, 0x27, 0x00, 0x00,  //
                                      0x96, 0x00, 0x00, 0x00, 0x1F, 0xFF, 0xFF, 0xFF,  //
                                      0x96, 0x00, 0x00, 0x00, 0x1F, 0xFF, 0xFF, 0xFF,  //
                                      0x00, 0x00, 0x00, 0x1A, 0xE1, 0x47,              //
                                      0x90, 0x1F, 0x00, 0x00, 0x76, 0x27, 0x00, 0x00,  //
                                      0xA9, 0x01, 0x00, 0x00, 0x5E, 0x01, 0x00, 0x00,  //
                                      0x96, 0x00, 0x00, 0x00, 0x1F, 0xFF, 0xFF, 0xFF}));
}

TEST_F(BatControllerTest, TheCompanionCastsThePetAttackAtTheSelectedEnemyOnly) {
    EXPECT_EQ(Controller(kPet).control(), BatController::Control::Remote);
    // Unlike the hero, who falls back to his own point with target -1, the companion needs a
    // selected enemy.
    EXPECT_FALSE(Controller(kPet).TryRequestCastSkill(20001, nullptr, nullptr, false));  // no target
    selected = true;
    int done = 0;
    EXPECT_TRUE(Controller(kPet).TryRequestCastSkill(
        20001, [&done] { ++done; }, nullptr, false));
    EXPECT_EQ(done, 1);
    // 18421: 8080, 20001, (425, 350), 0, 0.
    EXPECT_EQ(Heard(1), (realm::Bytes{0x00, 0x00, 0x00, 0x1A, 0xF5, 0x47,              //
                                      0x90, 0x1F, 0x00, 0x00, 0x21, 0x4E, 0x00, 0x00,  //
                                      0xA9, 0x01, 0x00, 0x00, 0x5E, 0x01, 0x00, 0x00,  //
                                      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
}

TEST_F(BatControllerTest, RefusedCastsSendNothingAndTheCancelLookClosesTheIndicator) {
    BatController& hero = Controller(kHero);
    SkillIndicator& indicator = ActBatBehavior::Instance()->indicator;
    hero.SwitchIndicatorOpen(10101, true);
    hero.TryPreProcessAct(10101, 30, 40, false);
    EXPECT_EQ(indicator.aim(), glm::vec2(30, 40));
    hero.TryPreProcessAct(10101, 85, 0, true);
    // The last argument marks the drag as a cancel, and the next cast request is refused because
    // of it.
    EXPECT_TRUE(indicator.isCancel());
    int failed = 0;
    EXPECT_FALSE(hero.TryRequestCastSkill(
        10101, nullptr, [&failed] { ++failed; }, false));
    EXPECT_FALSE(indicator.visible());
    // The refusal also clears the cancel mark. The second refusal below is therefore due to
    // notSpell alone.
    EXPECT_FALSE(indicator.isCancel());
    hero.notSpell = true;
    EXPECT_FALSE(hero.TryRequestCastSkill(
        10101, nullptr, [&failed] { ++failed; }, false));
    EXPECT_EQ(failed, 2);
    // A free-cast skill goes out under the control state.
    EXPECT_TRUE(hero.TryRequestCastSkill(10103, nullptr, nullptr, true));
    // Thirty bytes are exactly one 18401 packet, 4 of length and 26 of content.
    EXPECT_EQ(Heard(1).size(), 30u);
    // A character the world no longer knows has no entity.
    enemyThere = false;
    EXPECT_EQ(ActBatSysUtils::GetEntityById(kEnemy, false), nullptr);
}

}  // namespace
