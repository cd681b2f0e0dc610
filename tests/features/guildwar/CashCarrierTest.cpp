// The escort model: the leaders' requests and their refusals, the teleports by level range, the
// tracking ticks of the shared cool-down, the cart positions, the broadcast and the run's end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/message/BattleProxy.h"
#include "core/data/StaticDataManager.h"
#include "core/records/ScenePo.h"
#include "features/chat/ChatProxy.h"
#include "role/ResourcePointProxy.h"
#include "tests/features/guildwar/GuildActivitiesFixture.h"
#include "util/cd/GameCD.h"
#include "util/cd/GameCDMgr.h"
#include "world/scene/SceneController.h"

namespace {

// Drives the escort proxy with encoded server messages and direct requests, then checks the
// notifications, tips and frames that come out. SetUp writes small tables and makes the player a
// camp 1 leader standing in scene 204002. Notes and Sent hand over what has gathered since their
// last call, so a later check sees newer traffic alone. The current scene, battle flag and
// cool-downs are global state, so the fixture resets them around its tests. The position parsing
// at the end is static and needs no fixture.
class CashCarrierTest : public GuildActivitiesTest {
protected:
    void SetUp() override {
        GuildActivitiesTest::SetUp();
        // The costs and rewards are comma lists with one entry per cart slot, and the number after
        // the bar is the one that counts: slot 3 reads 0|30 in rewardExp as 30. dartsList holds
        // six ids per camp. The level ranges 30-39, 40-49 and 50-59 leave level 60 outside every
        // scene.
        WriteTables(
            {{"GuildDarts",
              Records(
                  R"(<R id="204002" dartsList="9001|9002|9003|9004|9005|9006,9101|9102|9103|9104|9105|9106")"
                  R"( upCostRmb="0|0,0|200,0|400,0|600,0|800,0|1000")"
                  R"( upCostCoin="0|0,0|2000,0|4000,0|6000,0|8000,0|10000")"
                  R"( startMoney="0|500,0|600,0|700,0|800,0|900,0|1000")"
                  R"( rewardCoin="0|1,0|2,0|3,0|4,0|5,0|6" rewardExp="0|10,0|20,0|30,0|40,0|50,0|60")"
                  R"( rewardContribute="0|5,0|6,0|7,0|8,0|9,0|10"/>)")},
             {"Scene", Records(R"(<R id="204001" name="镇江" mapLv="30" mapLvLimit="39"/>)"
                               R"(<R id="204002" name="江边" mapLv="40" mapLvLimit="49"/>)"
                               R"(<R id="204003" name="扬州" mapLv="50" mapLvLimit="59"/>)")},
             {"NewMonster", Records(R"(<R id="9103" name="银镖车"/>)")}});
        role().camp = 1;
        role().position = CashCarrierProxy::kLeader;
        // The row is copied into the optional, so a missing row leaves no current scene instead of
        // dereferencing null.
        SceneController::curScenePo =
            StaticDataManager::Instance().GetStaticData<ScenePo>(204002)
                ? std::optional<ScenePo>(*StaticDataManager::Instance().GetStaticData<ScenePo>(204002))
                : std::nullopt;
        BattleProxy::inBattle = false;
    }
    void TearDown() override {
        SceneController::curScenePo.reset();
        GameCDMgr::getInstance().removeCD(GameCDMgr::cashCarrierTraceCD, false);
        GuildActivitiesTest::TearDown();
    }
    // Builds an accepted application; the fields must be written in the order the decoder reads
    // them: result 1, current cart, guild funds.
    static Bytes Apply(std::int32_t cart, std::int64_t funds) {
        Bytes out = Id(29020);
        Varint(out, 1);
        Varint(out, cart);
        Int64(out, funds);
        return out;
    }
};

TEST_F(CashCarrierTest, TheApplicationBuildsTheSixCartsOfThePlayersCamp) {
    Feed(Apply(9003, 5000));
    EXPECT_EQ(Notes(), std::vector<std::string>{N::SHOW_CASH_CARRIER_VIEW});
    ASSERT_EQ(carts().listCashCarrierVo.size(), 6u);
    const CashCarrierVO& third = carts().listCashCarrierVo[2];
    EXPECT_EQ(third.carrierId, 9003) << "camp 1 takes the first list";
    EXPECT_FALSE(third.lockState) << "the guild's current cart is the one unlocked";
    EXPECT_TRUE(carts().listCashCarrierVo[0].lockState);
    EXPECT_EQ(third.playerExp, 30);
    // The price sits one slot ahead: cart 3 shows the fourth upCostRmb entry, 600. Cart 6 has no
    // next slot, so its price is 0. The run's cost is taken from the cart's own slot, the third
    // startMoney entry, 700.
    EXPECT_EQ(third.upgradeGoldCost, 600) << "the next quality's price";
    EXPECT_EQ(carts().listCashCarrierVo[5].upgradeGoldCost, 0);
    EXPECT_EQ(third.runGoldCost, 700);
    EXPECT_EQ(carts().guildMoney, 5000);
    // A refusal ends after its zero result; no cart or funds follow.
    Bytes refused = Id(29020);
    Varint(refused, 0);
    Feed(refused);
    EXPECT_EQ(TipTexts().back(), "押镖申请失败");
}

TEST_F(CashCarrierTest, UpgradeAndRunAskForALeaderTheFundsAndTheIngots) {
    Feed(Apply(9103, 5000));
    carts().curCarrier = 9103;
    struct Case {
        const char* what;
        std::int32_t position;
        std::int32_t type;
        std::int64_t funds;
        std::vector<std::string> tips;
        std::vector<Bytes> sent;
    };
    // Cart 9103 is in slot 3, so going to slot 4 costs 6000 guild funds: 5999 is refused and
    // exactly 6000 passes. Type 2 pays with funds and type 1 with ingots. The frame is a
    // big-endian length of 10, then little-endian id 0x715D (29021), cart 0x238F (9103) and type
    // 2.
    const std::vector<Case> cases = {
        {"a member", 30, 2, 9999, {"只有帮主或帮主才能升级镖车"}, {}},
        {"short of funds", 999, 2, 5999, {"帮会资金不足"}, {}},
        {"short of ingots", 40, 1, 9999, {"元宝不足"}, {}},
        {"with funds", 999, 2, 6000, {}, {{0, 0, 0, 10, 0x5D, 0x71, 0x8F, 0x23, 0, 0, 2, 0, 0, 0}}},
    };
    for (const Case& c : cases) {
        // Tips pile up until reset, so without this a case would also see the tips of the one
        // before.
        PopTips::ResetForTests();
        role().position = c.position;
        carts().guildMoney = c.funds;
        carts().requestUpgrade(c.type, 204002);
        EXPECT_EQ(TipTexts(), c.tips) << c.what;
        EXPECT_EQ(Sent(29021, 29021), c.sent) << c.what;
    }
    PopTips::ResetForTests();
    role().position = 30;
    carts().requestRun(204002);
    EXPECT_EQ(TipTexts(), std::vector<std::string>{"只有帮主或帮主才能发起运镖"});
    role().position = 999;
    // 9106 is the last id in its list, so there is no quality left to buy and the request stops
    // before anything is sent.
    carts().curCarrier = 9106;
    PopTips::ResetForTests();
    carts().requestUpgrade(2, 204002);
    EXPECT_EQ(TipTexts(), std::vector<std::string>{"镖车已达顶级"});
    EXPECT_TRUE(Sent(29021, 29021).empty());
}

TEST_F(CashCarrierTest, TheUpgradeOfCartThreeWithGuildFundsOnTheWire) {
    role().position = 999;
    // Replaces the darts row with ids 1 to 6. Cart 3 then needs the fourth upCostCoin entry, 30,
    // which the 100 in funds covers.
    WriteTables({{"GuildDarts", Records(R"(<R id="204002" dartsList="1|2|3|4|5|6,7|8|9|10|11|12")"
                                        R"( upCostCoin="0|0,0|10,0|20,0|30,0|40,0|50"/>)")}});
    carts().curCarrier = 3;
    carts().guildMoney = 100;
    carts().requestUpgrade(2, 204002);
    EXPECT_EQ(Sent(29021, 29021), (std::vector<Bytes>{{0, 0, 0, 0x0A, 0x5D, 0x71, 3, 0, 0, 0, 2, 0, 0, 0}}));
}

TEST_F(CashCarrierTest, TeleportsGoWhereTheLevelFits) {
    // Level 45 falls within 40-49, so the frame carries scene 204002, which is 0x031CE2 in
    // little-endian order.
    role().level = 45;
    carts().TransferToFitCashCarrierMap();
    EXPECT_EQ(Sent(18002, 18002), (std::vector<Bytes>{{0, 0, 0, 6, 0x52, 0x46, 0xE2, 0x1C, 0x03, 0}}));
    role().level = 60;
    PopTips::ResetForTests();
    carts().TransferToFitCashCarrierMap();
    EXPECT_TRUE(Sent(18002, 18002).empty());
    EXPECT_EQ(TipTexts(), std::vector<std::string>{"您的等级不在进入等级范围内"});
    // No run has started here, so there is no cart to travel to and a different tip is expected.
    PopTips::ResetForTests();
    carts().TransferToCashCarrierMap();
    EXPECT_EQ(TipTexts(), std::vector<std::string>{"镖车还未刷新"});
}

TEST_F(CashCarrierTest, TheRunsStartTrackingAndEnd) {
    Bytes start = Id(29022);
    Int16(start, 1);
    Varint(start, 0);
    Varint(start, 204002);
    Feed(start);
    EXPECT_TRUE(carts().isRunning);
    ASSERT_TRUE(carts().myCashCarrier);
    EXPECT_EQ(carts().myCashCarrier->scene, 204002);
    EXPECT_EQ(Notes(), std::vector<std::string>{N::CASH_CARRIER_START});

    // Two presses within the cool-down: one trace request per tick all the same.
    carts().findCashCarrier();
    carts().findCashCarrier();
    // Ticking the cool-down by hand keeps the test off the clock. Two ticks must give exactly two
    // empty-bodied requests; a second press that added another listener would give four.
    std::shared_ptr<GameCD> trace = GameCDMgr::getInstance().getGameCD(GameCDMgr::cashCarrierTraceCD);
    ASSERT_TRUE(trace);
    trace->tick();
    trace->tick();
    EXPECT_EQ(Sent(29023, 29023), (std::vector<Bytes>(2, Bytes{0, 0, 0, 2, 0x5F, 0x71})));
    BattleProxy::inBattle = true;
    trace->tick();
    EXPECT_TRUE(Sent(29023, 29023).empty()) << "no tracking in battle";
    // The flag is static, so it is lowered again before the run's end is tested.
    BattleProxy::inBattle = false;

    Bytes end = Id(29025);
    Varint(end, 0);
    Feed(end);
    EXPECT_FALSE(carts().isRunning);
    EXPECT_FALSE(carts().myCashCarrier);
    EXPECT_EQ(Notes(), std::vector<std::string>{N::CASH_CARRIER_END});
    const std::optional<std::vector<ChatVO>> guildLines = ChatProxy::Current()->GetChatVoListByChannel(1019);
    ASSERT_TRUE(guildLines);
    EXPECT_EQ(guildLines->back().message, "此次帮会运镖失败");
    // The test's own pointer still keeps the object alive, so the check asks the manager whether
    // it has let go of it.
    EXPECT_FALSE(GameCDMgr::getInstance().getGameCD(GameCDMgr::cashCarrierTraceCD))
        << "the tracking ends with it";
}

TEST_F(CashCarrierTest, TheBroadcastEscapesTheGuildsName) {
    Bytes broadcast = Id(29024);
    Varint(broadcast, 1);
    // Tags in the name would be read as rich text in the line, so the raw <b> must not survive.
    Text(broadcast, "<b>帮</b>");
    Varint(broadcast, 9103);
    Varint(broadcast, 204002);
    Feed(broadcast);
    ASSERT_EQ(NotesWithBodies().size(), 1u);
    const std::string text = std::any_cast<std::string>(NotesWithBodies()[0].Body());
    EXPECT_EQ(text.find("<b>"), std::string::npos) << text;
    EXPECT_NE(text.find("帮会在江边发起了"), std::string::npos) << text;
    // rfind from position 0 can match only at the start, which makes it a prefix check for the
    // icon.
    EXPECT_EQ(text.rfind("<quad name=@main_ui@FactionSmallCentral x=25 y=22 width=1.2/>", 0), 0u) << text;
}

TEST(CashCarrierPositionTest, PositionsReadSafely) {
    struct Case {
        const char* text;
        bool read;
        float x, z;
    };
    // Positions are in hundredths: 1000 and 2000 become 10 and 20, and the middle part is dropped.
    // Exactly three numeric parts are needed; anything else gives no point.
    const std::vector<Case> cases = {
        {"1000,50,2000", true, 10, 20},
        {"-150,0,300", true, -1.5F, 3},
        {"1000,50", false, 0, 0},
        {"a,b,c", false, 0, 0},
        {"", false, 0, 0},
        {"1,2,3,4", false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto point = CashCarrierProxy::GroundPoint(c.text);
        ASSERT_EQ(point.has_value(), c.read) << c.text;
        if (!point) continue;
        EXPECT_FLOAT_EQ(point->first, c.x) << c.text;
        EXPECT_FLOAT_EQ(point->second, c.z) << c.text;
    }
}

}  // namespace
