// The combat hub on world characters that have no battle entity yet: hit points and the team
// share of 18400, the buff floats of 18412, the battle flag of 18303 with its dismount.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "combat/CombatSeams.h"
#include "combat/message/BattleMessage.h"
#include "combat/message/BattleProxy.h"
#include "core/loop/MainLoop.h"
#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/net/NotificationCapture.h"
#include "realm/net/GameServer.h"
#include "role/RoleDecoderFeed.h"
#include "tests/world/headbar/HeadBarFixture.h"
#include "world/characters/CharacterFms.h"
#include "world/characters/Player.h"
#include "world/characters/RoleType.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class BattleProxyTest : public HeadBarTest {
protected:
    // The seam is replaced by a recorder, so each reported team share ends up in shares as a role
    // id with its percentage, in the order of the reports.
    BattleProxyTest() {
        Message::BattleMessage::RegisterDecoders(table);
        seams.Set(CombatSeams::Instance().teamMemberHpPercent,
                  [this](std::int64_t roleId, int percent) { shares.emplace_back(roleId, percent); });
    }
    // The battle flag is static and would otherwise carry over into the next test.
    ~BattleProxyTest() override { BattleProxy::inBattle = false; }
    void Feed(Bytes bytes) { ASSERT_TRUE(FeedMessage(table, std::move(bytes))); }
    // Each float is a child of the buff layer, so the child count shows whether a message produced
    // one.
    std::size_t BuffFloats() const { return layer->buffLayer->ChildCount(); }

    CommandManager table;
    std::vector<std::pair<std::int64_t, int>> shares;
};

TEST_F(BattleProxyTest, AHurtSetsAMonstersMaximumButNotTheHerosAndReportsTheShareOfBoth) {
    Character& hero = Make(RoleType::PLAYER, {0, 0, 0}, kHeroId, "me");
    // Shares go out under the role id, not the world id. The wolf is given none and is reported
    // under 0.
    hero.characterVo->roleId = 10001;
    Character& wolf = Make(RoleType::MONSTER, {1, 0, 1}, 21, "Wolf");
    // Wolf 21 hit by the hero to 60 of 200 (40 lost); the hero hit by the wolf to 70 of 200.
    Feed({0xE0, 0x47, 0x15, 0x01, 0x3C, 0xC8, 0x01, 0x28, 0x00, 0x00});
    // The message carries 200 as the hero's maximum. The stored maximum stays at 100, but the
    // share is worked out from the message: 70 of 200 gives 35, where the stored value would give
    // 70.
    Feed({0xE0, 0x47, 0x01, 0x15, 0x46, 0xC8, 0x01, 0x1E, 0x00, 0x00});
    EXPECT_EQ(wolf.characterVo->batHpMax, 200);
    EXPECT_EQ(wolf.characterVo->batHp, 60);
    EXPECT_EQ(hero.characterVo->batHpMax, 100) << "the hero's maximum is its own role's";
    EXPECT_EQ(hero.characterVo->batHp, 70);
    EXPECT_EQ(shares, (std::vector<std::pair<std::int64_t, int>>{{0, 30}, {10001, 35}}));
}

TEST_F(BattleProxyTest, AHealRaisesHitPointsAndAnUnknownTargetChangesNothing) {
    Character& wolf = Make(RoleType::MONSTER, {1, 0, 1}, 21, "Wolf");
    // The wolf starts at 60 of 200, so the 90 expected below can only come from the heal.
    wolf.characterVo->batHp = 60;
    wolf.characterVo->batHpMax = 200;
    // Healed by 30 to 90; then a hurt of world id 22, which nobody has.
    Feed({0xE0, 0x47, 0x15, 0x01, 0x5A, 0xC8, 0x01, 0xE2, 0xFF, 0xFF, 0xFF, 0x0F, 0x00, 0x00});
    // Target 0x16 is 22. The message is well formed and decodes, but it finds no character and so
    // adds no second share.
    Feed({0xE0, 0x47, 0x16, 0x01, 0x01, 0x02, 0x01, 0x00, 0x00});
    EXPECT_EQ(wolf.characterVo->batHp, 90);
    EXPECT_EQ(shares.size(), 1u) << "no share for a character that is not there";
}

TEST_F(BattleProxyTest, AHurtOfADeadCharacterLeavesItsHitPoints) {
    Character& wolf = Make(RoleType::MONSTER, {1, 0, 1}, 21, "Wolf");
    ASSERT_TRUE(wolf.fms);
    // The status is set to DIE before the hurt arrives. The message says 60 hit points, and taking
    // that value would give a dead wolf life again.
    wolf.fms->changeStatus(CharacterStatusType::DIE, true);
    wolf.characterVo->batHp = 0;
    Feed({0xE0, 0x47, 0x15, 0x01, 0x3C, 0xC8, 0x01, 0x28, 0x00, 0x00});
    EXPECT_EQ(wolf.characterVo->batHp, 0);
}

TEST_F(BattleProxyTest, TheTeamShareHoldsPastTwentyOneMillionHitPoints) {
    Character& mate = Make(RoleType::PLAYER, {1, 0, 1}, 33, "Mate");
    // The role id differs from the world id 33, so the expected pair shows which of the two is
    // reported.
    mate.characterVo->roleId = 777;
    // 30,000,000 of 40,000,000: 3e9 overflows 32 bits on the way to 75.
    Feed({0xE0, 0x47, 0x21, 0x15, 0x80, 0x87, 0xA7, 0x0E, 0x80, 0xB4, 0x89, 0x13, 0x01, 0x00, 0x00});
    EXPECT_EQ(shares, (std::vector<std::pair<std::int64_t, int>>{{777, 75}}));
    EXPECT_EQ(mate.characterVo->batHp, 30000000);

    // A maximum of zero gives 0 instead of a division by zero. The result is cut, not rounded:
    // 1999 of 2000 is 99.95 and yields 99, so 100 appears only at full hit points. Values outside
    // the range are held to it: 2000 of 1000 gives 100 and -5 of 100 gives 0.
    const struct {
        std::int32_t hp, hpMax;
        int percent;
    } cases[] = {{0, 0, 0},        {5, 0, 0},         {50, 200, 25}, {2147483647, 2147483647, 100},
                 {1999, 2000, 99}, {2000, 1000, 100}, {-5, 100, 0},  {30000000, 40000000, 75}};
    for (const auto& c : cases)
        EXPECT_EQ(BattleProxy::HpPercent(c.hp, c.hpMax), c.percent) << c.hp << "/" << c.hpMax;
}

TEST_F(BattleProxyTest, ABuffResultFloatsTheTextOfItsKindAndAnUnknownResultNothing) {
    // The same result maps to a different kind depending on whether the hero caused it: result 0
    // is kind 2 by the hero and 5 by another. Results outside 0 to 2 give kind 0, for which no
    // text floats.
    const struct {
        std::int32_t result;
        int byHero, byOther;
    } kinds[] = {{0, 2, 5}, {1, 1, 4}, {2, 6, 3}, {3, 0, 0}, {-1, 0, 0}};
    for (const auto& k : kinds) {
        EXPECT_EQ(BattleProxy::BuffResultKind(k.result, true), k.byHero) << k.result;
        EXPECT_EQ(BattleProxy::BuffResultKind(k.result, false), k.byOther) << k.result;
    }

    Make(RoleType::PLAYER, {0, 0, 0}, kHeroId, "me");
    Make(RoleType::MONSTER, {1, 0, 1}, 21, "Wolf");
    const std::size_t before = BuffFloats();
    Feed({0xEC, 0x47, 0x01, 0x15, 0x65, 0x02});  // immune, by the hero
    EXPECT_EQ(BuffFloats(), before + 1);
    // Source and target both exist here, so only the unknown result can hold the float back. The
    // next message has a known result but a missing target.
    Feed({0xEC, 0x47, 0x15, 0x15, 0x65, 0x03});  // result 3
    Feed({0xEC, 0x47, 0x01, 0x16, 0x65, 0x01});  // world id 22, nobody
    EXPECT_EQ(BuffFloats(), before + 1);
}

TEST_F(BattleProxyTest, EnteringBattleTellsTheScreensEachTimeAndDismountsARidingHero) {
    // The connection needs a main loop, which is created before Connect and reset at the end of
    // the test.
    host::GameObject::Create("Main").AddComponent<MainLoop>();
    realm::GameServer server;
    std::string error;
    ASSERT_TRUE(server.Start(error)) << error;
    bool connected = false;
    NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&connected](bool ok) { connected = ok; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The connection completes while frames run, so the test keeps pumping them until the callback
    // reports success. The deadline turns a connection that never completes into a failure instead
    // of a hang.
    while (!connected && std::chrono::steady_clock::now() < deadline) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(connected);

    NotificationCapture heard({"IN_BATTLE"});
    auto& rider = Make<Player>(RoleType::PLAYER, {0, 0, 0}, kHeroId, "me");
    // Nothing here clears the flag after the first request, so the second entry finds the hero
    // still riding and asks again.
    rider.isRidingHorse = true;
    Feed({0x7F, 0x47, 0x01});
    EXPECT_TRUE(BattleProxy::inBattle);
    Feed({0x7F, 0x47, 0x01});
    EXPECT_EQ(heard.Heard().size(), 2u) << "a second entry tells the screens again";
    Feed({0x7F, 0x47, 0x02});
    EXPECT_FALSE(BattleProxy::inBattle) << "anything but 1 is out of battle";
    // Leaving battle raises no IN_BATTLE notice, so the count stays at the two entries.
    EXPECT_EQ(heard.Heard().size(), 2u);
    // Each entry while riding asks to get off the horse: 18304 with 0.
    ASSERT_TRUE(server.WaitForReceived(2, std::chrono::seconds(10)));
    // Each packet is a four-byte big-endian length of 6, then the command id 80 47 in
    // little-endian order (18304) and four zero bytes. Two packets for three messages show that
    // leaving battle asks for nothing.
    EXPECT_EQ(server.ReceivedStream(), (Bytes{0x00, 0x00, 0x00, 0x06, 0x80, 0x47, 0x00, 0x00, 0x00, 0x00,  //
                                              0x00, 0x00, 0x00, 0x06, 0x80, 0x47, 0x00, 0x00, 0x00, 0x00}));
    // The client side closes first, then the server stops, and the loop that drove the connection
    // is reset last.
    NetMgr::Instance().abort();
    server.Stop();
    MainLoop::ResetForTests();
}

}  // namespace
