// The demo's default road through the client as the executable builds it, against the realm
// wired as its executable wires it for the demo (--fight --arrival): the world relay names the
// hero after the role logged in, the role entry tells that role, and the bandits' chief standing in
// the test scene fights the hero once its HUD is ready, on the realm's clock, until the hero's hits
// take its last hit points.

#include "ClientWorldRoad.h"

#include <chrono>

#include "combat/message/BattleProxy.h"
#include "core/constants/NotificationConstant.h"
#include "realm/combat/CombatDesk.h"
#include "realm/login/LoginDesk.h"
#include "realm/world/WorldRelay.h"
#include "role/RoleInfoProxy.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/CharacterVo.h"

namespace world_road {
namespace {

using realm::CombatDesk;

class DefaultDemoRoad : public ClientWorldRoad {
protected:
    void SetUp() override {
        arrival = true;
        script.mapNotices = {{1, 3}, {2, 1}};
        ClientWorldRoad::SetUp();
        // What the realm's executable adds for the demo: the role that enters is the desk's, the
        // relay spawns the heroes, and the fight runs on the realm's clock, here the client's
        // manual one.
        demo.AttachTo(server, [this](const realm::GameServer& on, const realm::Bytes& request) {
            return desk.Entering(on, request);
        });
        answers->SetRoleSource(
            [this](realm::GameServer::PeerId peer) -> std::optional<realm::RoleAnswers::Playing> {
                const std::optional<realm::LoginDesk::EnteringRole> role = desk.RoleEnteredOn(peer);
                if (!role) return std::nullopt;
                return realm::RoleAnswers::Playing{role->role.roleId, role->role.roleLv};
            });
        relay = std::make_unique<realm::WorldRelay>(handshake, desk, std::map<std::int32_t, std::int32_t>{});
        relay->AttachTo(server);
        fight.SetHeroPlace([this](realm::GameServer::PeerId peer) { return relay->PlaceOf(peer); });
        fight.SetClock([this] {
            return std::chrono::steady_clock::time_point{} +
                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                       std::chrono::duration<double>(clock.Now()));
        });
        fight.FightWhenReady(true);
        fight.AttachTo(server);
    }
    void TearDown() override {
        ClientWorldRoad::TearDown();
        BattleProxy::inBattle = false;
    }
    // Frames, the realm's fight stepped after each, until the condition holds.
    bool FightUntil(const std::function<bool()>& condition) {
        return FramesUntil([&] {
            fight.Step();
            return condition();
        });
    }

    std::unique_ptr<realm::WorldRelay> relay;
    CombatDesk fight{
        [this](realm::GameServer::PeerId peer) { return relay ? relay->HeroOf(peer) : std::nullopt; }};
};

TEST_F(DefaultDemoRoad, TheHeroIsTheRoleLoggedInAndTheBossFallsToItsHits) {
    EnterTheWorld();
    // The demo account's first role, as the desk holds it: its spawn record names the hero, and
    // its record (19001) fills the role model.
    const realm::RoleBrief role = realm::LoginDesk::DemoAccount().roles.at(0);
    ASSERT_NE(role.roleName, demo.role.name) << "the fixture's own record would pass unnoticed";
    Hero& hero = TheHero();
    EXPECT_EQ(hero.characterVo->name(), role.roleName);
    EXPECT_TRUE(Said("world: the hero " + role.roleName + " enters scene 1001")) << AllSaid();
    RoleInfoProxy& model = *GameFacade::Instance().RetrieveProxy<RoleInfoProxy>();
    EXPECT_EQ(model.roleBaseInfo().name(), role.roleName);
    EXPECT_EQ(model.roleBaseInfo().roleid, role.roleId);
    // The arrival's level-up raises the role's own level.
    ASSERT_TRUE(FramesUntil([&] { return Said("hud: the main HUD is ready"); })) << AllSaid();
    ASSERT_TRUE(FramesUntil([&] { return model.roleBaseInfo().level == role.roleLv + 1; }));

    // The HUD is ready: the boss fights the hero, its warned smash named on the banner, its stun
    // held on the hero and lifted, and the hero thrown back.
    ASSERT_TRUE(
        server.WaitUntil([this](const std::vector<realm::Bytes>&) { return fight.Fighting(); }, kPatience));
    ASSERT_TRUE(FightUntil([&] { return Said("is free of 眩晕"); })) << AllSaid();
    for (const std::string& line : {"hud: the battle warning reads " + role.roleName + "，小心重击！",
                                    "combat: " + role.roleName + " is under 眩晕",
                                    "combat: 山贼头目 throws " + role.roleName + " back"})
        EXPECT_TRUE(Said(line)) << line << "\n" << AllSaid();
    EXPECT_TRUE(BattleProxy::inBattle);

    // The hero fights on its own until the boss has no hit points left: the realm tells of its
    // death, the boss dies in the world and the hero leaves the battle.
    Send(NotificationConstant::ROLE_CONTROL_SWITCH_AUTO_BATTLE, true);
    ASSERT_TRUE(FightUntil([&] { return Said("world: 山贼头目 dies"); })) << AllSaid();
    EXPECT_EQ(fight.HpOf(CombatDesk::kBoss), 0);
    EXPECT_TRUE(Said("world: 山贼头目 takes 500 (0/" + std::to_string(CombatDesk::kBossHp) + ")"))
        << AllSaid();
    ASSERT_TRUE(FightUntil([] { return !BattleProxy::inBattle; }));
    Character* boss = SceneController::instance()->getCharacter(CombatDesk::kBoss);
    EXPECT_TRUE(boss == nullptr || boss->fms->currentStatus() == CharacterStatusType::DIE);
    EXPECT_FALSE(fight.Fighting());
}

}  // namespace
}  // namespace world_road
