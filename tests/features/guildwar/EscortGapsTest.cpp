// The escort, tasks and dividends where their behaviour had no test: how far tracking walks the
// hero, the escort window with a cart list that is not six long, the tracking cool-down pressed
// twice on the game clock, the run's outcomes in the guild channel, a short stage-reward parameter
// and the dividends' log lines for an activity without progress.

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/log/DebugUtil.h"
#include "combat/message/BattleProxy.h"
#include "core/clock/GameApp.h"
#include "core/data/StaticDataManager.h"
#include "core/records/ScenePo.h"
#include "features/chat/ChatProxy.h"
#include "features/guildwar/GuildWarDump.h"
#include "features/guildwar/dividends/GangProfitMessage.h"
#include "features/guildwar/dividends/GangProfitProxy.h"
#include "features/guildwar/escort/CashCarrierChooseMediator.h"
#include "features/guildwar/escort/CashCarrierItemView.h"
#include "features/guildwar/tasks/GangTaskTemplate.h"
#include "features/guildwar/tasks/GangTaskView.h"
#include "host/log/Log.h"
#include "support/TextSearch.h"
#include "tests/features/guildwar/GuildActivitiesFixture.h"
#include "ui/view/CellWidget.h"
#include "util/cd/GameCDMgr.h"
#include "world/scene/SceneController.h"

namespace {

// The log lines written while a test runs, with the debug gate open.
class LogLines {
public:
    // The callback holds this, so the object must stay where it is until the destructor
    // unsubscribes. Lines of every log type are kept, because the type is ignored.
    LogLines() {
        DebugUtil::isDebug = true;
        id_ = host::Log::Subscribe([this](const std::string& message, const std::string&, host::LogType) {
            lines.push_back(message);
        });
    }
    // Unsubscribing comes first, so no line can reach the list while it is being destroyed. The
    // gate is left shut whatever its state was before.
    ~LogLines() {
        host::Log::Unsubscribe(id_);
        DebugUtil::isDebug = false;
    }
    bool Has(const std::string& line) const { return test::HasLine(lines, line); }
    std::vector<std::string> lines;

private:
    int id_ = 0;
};

TEST(EscortTrackTargetTest, TrackingWalksOnlyToACartMoreThanFiveUnitsAway) {
    struct Case {
        const char* what;
        std::string position;
        glm::vec2 hero;
        std::optional<glm::vec3> target;
    };
    // The hero is given as ground x and z, the cart in hundredths as x,y,z. From (13, 24) to (10,
    // 20) is a 3-4-5 triangle, exactly 5 units, and that does not count as far; 5.01 does. The
    // height of 99999 changes neither the distance nor the target, whose y is 0.
    const std::vector<Case> cases = {
        {"4 units away", "1000,50,2000", {10, 16}, std::nullopt},
        {"10 units away", "1000,50,2000", {10, 30}, glm::vec3(10, 0, 20)},
        {"exactly 5 units", "1000,50,2000", {13, 24}, std::nullopt},
        {"just past 5 units", "1000,0,2000", {10, 25.01F}, glm::vec3(10, 0, 20)},
        {"y is ignored", "-300,99999,400", {20, 4}, glm::vec3(-3, 0, 4)},
        {"a malformed position", "1000,x,2000", {50, 50}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<glm::vec3> target = CashCarrierProxy::TrackTarget(c.position, c.hero);
        // A mismatch ends the test here, so neither optional is dereferenced empty below.
        ASSERT_EQ(target.has_value(), c.target.has_value()) << c.what;
        if (!target) continue;
        EXPECT_FLOAT_EQ(target->x, c.target->x) << c.what;
        EXPECT_FLOAT_EQ(target->y, 0) << c.what;
        EXPECT_FLOAT_EQ(target->z, c.target->z) << c.what;
    }
}

// Adds real passing of time to the escort set-up: Start begins a run, Seconds plays the clock on,
// and Traces counts the tracking requests sent meanwhile.
class EscortGapsTest : public GuildActivitiesTest {
protected:
    void SetUp() override {
        GuildActivitiesTest::SetUp();
        WriteTables(
            {{"GuildDarts",
              Records(
                  R"(<R id="204002" dartsList="9001|9002|9003|9004|9005|9006,9101|9102|9103|9104|9105|9106")"
                  R"( upCostRmb="0|0,0|200,0|400,0|600,0|800,0|1000")"
                  R"( upCostCoin="0|0,0|2000,0|4000,0|6000,0|8000,0|10000")"
                  R"( startMoney="0|500,0|600,0|700,0|800,0|900,0|1000")"
                  R"( rewardCoin="0|1,0|2,0|3,0|4,0|5,0|6" rewardExp="0|10,0|20,0|30,0|40,0|50,0|60")"
                  R"( rewardContribute="0|5,0|6,0|7,0|8,0|9,0|10"/>)")},
             {"Scene", Records(R"(<R id="204002" name="江边" mapLv="40" mapLvLimit="49"/>)")}});
        role().camp = 1;
        role().position = CashCarrierProxy::kLeader;
        // Dereferenced without a check, so the 204002 row written just above has to stay in the
        // Scene table.
        SceneController::curScenePo = *StaticDataManager::Instance().GetStaticData<ScenePo>(204002);
        BattleProxy::inBattle = false;
    }
    void TearDown() override {
        SceneController::curScenePo.reset();
        // The manager is a singleton; a cool-down left in it would go on into the next test.
        GameCDMgr::getInstance().removeCD(GameCDMgr::cashCarrierTraceCD, false);
        GuildActivitiesTest::TearDown();
    }
    // Feeds the server's start message for a run in scene 204002. It can be called again after an
    // end message, as the outcome test does.
    void Start() {
        Bytes start = Id(29022);
        Int16(start, 1);
        Varint(start, 0);
        Varint(start, 204002);
        Feed(start);
    }
    // The game clock on by that many seconds, a frame each 1/30 s, the cool-downs updated each
    // frame. The loopback realm answers no heartbeat: the test stands in for its answers, so that
    // minutes on the game clock keep the connection.
    void Seconds(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame, so a product such as 29.999
        // still gives 30 frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 30 + 0.5); ++frame) {
            // The clock moves before the engine steps and the cool-downs update, so both work with
            // the new time of the frame.
            clock_.Advance(1.0 / 30);
            engine_.Step();
            GameCDMgr::getInstance().update();
            GameApp::pingCount = 0;
        }
    }
    // Reading the requests also removes them, so the count covers the time since the previous call
    // and not the whole test.
    std::size_t Traces() { return Sent(29023, 29023).size(); }
    // Slot 1 is the one unlocked cart, and the experience is ten times the slot, so a drawn cell
    // shows which cart it came from: slot 6 reads 60.
    static CashCarrierVO Cart(std::int32_t slot) {
        CashCarrierVO vo;
        vo.scene = 204002;
        vo.slot = slot;
        vo.quality = slot;
        vo.carrierId = 9000 + slot;
        vo.lockState = slot != 1;
        vo.playerExp = 10 * slot;
        return vo;
    }
};

TEST_F(EscortGapsTest, TheWindowDrawsOnlyAListOfExactlySixCarts) {
    capture->RegisterMediator(std::make_unique<CashCarrierChooseMediator>());
    auto& window = *capture->RetrieveMediator<CashCarrierChooseMediator>(CashCarrierChooseMediator::NAME);
    carts().curCarrier = 9001;
    // The lists of the wrong length come before the good one, while no cell has been drawn yet;
    // texts left by six proper carts would spoil the checks for empty ones.
    for (const std::size_t size : {std::size_t{5}, std::size_t{7}, std::size_t{0}}) {
        carts().listCashCarrierVo.clear();
        for (std::size_t slot = 1; slot <= size; ++slot)
            carts().listCashCarrierVo.push_back(Cart(static_cast<std::int32_t>(slot)));
        capture->SendNotification(N::SHOW_CASH_CARRIER_VIEW);
        Frames();
        ASSERT_NE(window.view(), nullptr) << size << " carts: the window opens all the same";
        for (CashCarrierItemView* cart : window.view()->CartViews()) {
            // No drawing has reached these cells, so they are bound by hand before Reward is read.
            cart->Bind();
            EXPECT_EQ(cart->Reward->text, "") << size << " carts: no cart drawn";
        }
        EXPECT_EQ(window.view()->CoinCostValue->text, "") << size << " carts: no cost drawn";
    }
    carts().listCashCarrierVo.clear();
    for (std::int32_t slot = 1; slot <= 6; ++slot) carts().listCashCarrierVo.push_back(Cart(slot));
    capture->SendNotification(N::SHOW_CASH_CARRIER_VIEW);
    Frames();
    const std::vector<CashCarrierItemView*> views = window.view()->CartViews();
    ASSERT_EQ(views.size(), 6u);
    // The unlocked first cart is white and the locked sixth grey. Cart never sets a contribution,
    // hence the 0 in both lines.
    EXPECT_EQ(views[0]->Reward->text, "<color=#FFFFFFFF>10经验 0帮贡</color>");
    EXPECT_EQ(views[5]->Reward->text, "<color=#818182>60经验 0帮贡</color>");
}

TEST_F(EscortGapsTest, ASecondPressWithinTheCoolDownRestartsItAndKeepsOneTraceASecond) {
    Start();
    carts().findCashCarrier();
    // One entry per second played, so the index is the time since the first press.
    std::vector<std::size_t> perSecond;
    for (int second = 0; second < 60; ++second) {
        Seconds(1);
        perSecond.push_back(Traces());
    }
    // Pressed at 60 s, halfway through the first 120 s, which moves the end from 120 s to 180 s.
    carts().findCashCarrier();
    for (int second = 60; second < 185; ++second) {
        Seconds(1);
        perSecond.push_back(Traces());
    }
    std::size_t first = 0;
    std::size_t restarted = 0;
    for (std::size_t second = 0; second < perSecond.size(); ++second) {
        // Two cool-downs running side by side would show up as two traces in one second.
        EXPECT_LE(perSecond[second], 1u) << "second " << second << ": one trace at most";
        if (second < 60) first += perSecond[second];
        // Seconds 120 to 174 lie past the first press's end and short of the second's, so traces
        // there can come only from the restart. That is 55 seconds, of which 45 must have a trace;
        // the slack allows for ticks that fall across a boundary.
        if (second >= 120 && second < 175) restarted += perSecond[second];
    }
    EXPECT_GE(first, 50u) << "about one a second after the first press";
    EXPECT_GE(restarted, 45u) << "the second press keeps it going past the first press's 120 s";
    std::size_t last = 0;
    // Starting at 182 leaves two seconds of margin after the end at 180; seconds 182 to 184 must
    // then be silent.
    for (std::size_t second = 182; second < perSecond.size(); ++second) last += perSecond[second];
    EXPECT_EQ(last, 0u) << "120 s after the second press the tracking stops";
}

TEST_F(EscortGapsTest, TheRunsOutcomeEndsItAndWritesItsLineInTheGuildChannel) {
    struct Case {
        std::int32_t outcome;
        const char* line;
    };
    // Outcome 1 is success; 0 and 2 both give the failure line, so 2 is not taken for a success
    // merely because it is non-zero.
    for (const Case& c :
         std::vector<Case>{{1, "帮会镖车顺利达到目的地"}, {0, "此次帮会运镖失败"}, {2, "此次帮会运镖失败"}}) {
        Start();
        // Tracking is switched on so that the end message has a cool-down to remove.
        carts().findCashCarrier();
        ASSERT_TRUE(carts().isRunning);
        // Drops the start notification; otherwise it would stand before CASH_CARRIER_END in the
        // comparison below.
        Notes();
        Bytes end = Id(29025);
        Varint(end, static_cast<std::uint32_t>(c.outcome));
        Feed(end);
        EXPECT_FALSE(carts().isRunning) << c.outcome;
        EXPECT_FALSE(carts().myCashCarrier) << c.outcome;
        EXPECT_EQ(Notes(), std::vector<std::string>{N::CASH_CARRIER_END}) << c.outcome;
        const std::optional<std::vector<ChatVO>> lines = ChatProxy::Current()->GetChatVoListByChannel(1019);
        ASSERT_TRUE(lines) << c.outcome;
        // The channel keeps the lines of earlier passes, so the newest one is taken.
        const ChatVO& line = lines->back();
        EXPECT_EQ(line.message, c.line) << c.outcome;
        EXPECT_EQ(line.senderId, 0) << "a system line";
        EXPECT_FALSE(GameCDMgr::getInstance().getGameCD(GameCDMgr::cashCarrierTraceCD)) << c.outcome;
        // A surviving cool-down would send about two requests in this time.
        Seconds(2);
        EXPECT_EQ(Traces(), 0u) << c.outcome << ": no tracking after the end";
    }
}

class TaskAndDividendGapsTest : public GuildActivitiesTest {
protected:
    void SetUp() override {
        GuildActivitiesTest::SetUp();
        role().guildId = 12;
    }
};

TEST_F(TaskAndDividendGapsTest, AStageRewardParameterOfFewerThanFiveEntriesIsAConfigError) {
    struct Case {
        const char* param;
        bool error;
    };
    capture->RegisterMediator(std::make_unique<GangTaskMediator>());
    auto* window = static_cast<GangTaskMediator*>(capture->RetrieveMediator(GangTaskMediator::NAME));
    // Four entries and an empty parameter are both errors; five are enough.
    for (const Case& c :
         std::vector<Case>{{"1|1,2|2,3|3,4|4", true}, {"", true}, {"1|1,2|2,3|3,4|4,5|5", false}}) {
        WriteTables(
            {{"GuildTask", Records(R"(<R id="1" name="采集" star="2" awardDes="帮贡|经验"/>)")},
             {"GameSystem", Records(R"(<R id="5132" name="帮会任务" maxTimes="10"/>)")},
             {"SystemParam", Records(std::string(R"(<R id="143" param="3|5|8"/><R id="144" param=")") +
                                     c.param + R"("/>)")}});
        // Follows the write, so the rows of this pass are used and not those loaded in the one
        // before.
        StaticDataManager::ResetForTests();
        // Created anew in each pass, so an error logged for one parameter cannot satisfy the check
        // for the next.
        LogLines log;
        tasks().SendToServerGetData(true);
        Bytes list = Id(22050);
        Int16(list, 1);
        Varint(list, 1);
        Varint(list, 2);
        Varint(list, 3);
        Feed(list);
        Frames();
        ASSERT_NE(window->view(), nullptr) << c.param;
        EXPECT_EQ(log.Has("config error"), c.error) << c.param;
        std::vector<std::string> labels;
        for (host::GameObject* cell : window->view()->RewardCells())
            labels.push_back(CellWidget<host::Text>(*cell, "Text").text);
        // The expected list takes its length from labels, so the check asks that every label be
        // empty, however many cells there are.
        if (c.error)
            EXPECT_EQ(labels, std::vector<std::string>(labels.size(), "")) << c.param << ": no reward drawn";
        else
            EXPECT_EQ(labels.front(), "奖励已解锁") << c.param;
        // The 8 is the last entry of parameter 143. The reward cells depend on 144, so a bad 144
        // must not stop the entries from being drawn.
        EXPECT_EQ(window->view()->TaskEntries().front()->Count->text, "2/8") << "the entries are drawn";
        // The view has to be gone before the next pass, which then opens a fresh one with no
        // labels left over.
        capture->SendNotification(N::FACTION_GANG_TASK_VIEW_CLOSE);
        Frames();
        ASSERT_EQ(window->view(), nullptr);
    }
}

TEST_F(TaskAndDividendGapsTest, AnActivityWithoutProgressLogsAndCountsNothing) {
    WriteTables(
        {{"GuildDividend",
          Records(
              R"(<R id="1" gameSystemId="5132" name="一阶" lv="1" taskConditionNum="10" awardDividend="100"/>)"
              R"(<R id="2" gameSystemId="5141" name="击杀" lv="1" taskConditionNum="0" awardDividend="50"/>)")},
         {"GameSystem", Records(R"(<R id="5132" name="帮会任务"/><R id="5141" name="帮派领主"/>)")}});
    capture->RegisterProxy(std::make_unique<GangProfitProxy>());
    Message::GangProfitMessage::RegisterDecoders(table);
    GangProfitProxy& profit = *GangProfitProxy::Current();
    LogLines log;
    profit.SendToServerGetGDPValue();
    EXPECT_TRUE(profit.CheckIfCanGet(5132).empty());
    EXPECT_TRUE(log.Has("静态表 m_gpdValueDic 为空，请检查！")) << "before any progress";
    // Activity 5141 needs a count of 0, yet it is worth nothing while no progress message has
    // arrived. After one arrives the same call gives 50.
    EXPECT_EQ(profit.GenerateBaseValue(5141), 0);

    // The message names 5132 alone, with progress 12, which passes its condition of 10 and earns
    // 100.
    Bytes progress = Id(22060);
    Int16(progress, 1);
    Varint(progress, 5132);
    Varint(progress, 12);
    Feed(progress);
    // Clears the line logged before there was progress, so the empty check below speaks for the
    // two calls that follow.
    log.lines.clear();
    EXPECT_EQ(profit.GenerateBaseValue(5132), 100);
    EXPECT_EQ(profit.GenerateBaseValue(5141), 50) << "the server omits it: progress 0 reaches a 0 milestone";
    EXPECT_TRUE(log.lines.empty());
    // The guild-war dump's dividends: each activity in table order, then the total.
    std::ostringstream dump;
    GuildWarDump::Write(dump, *capture);
    // Searched for as one piece, so the order of the lines and their adjacency are checked too.
    // The total is 100 + 50.
    EXPECT_NE(dump.str().find("guild dividends activity=5132 progress=12 reached=1/1 worth=100\n"
                              "guild dividends activity=5141 progress=0 reached=1/1 worth=50\n"
                              "guild dividends total=150\n"),
              std::string::npos)
        << dump.str();
    struct Case {
        std::int32_t activity;
    };
    // Neither id has a row in the dividend table. The result is empty or 0, and the log line names
    // the id asked for.
    for (const Case& c : std::vector<Case>{{9999}, {0}}) {
        log.lines.clear();
        EXPECT_TRUE(profit.CheckIfCanGet(c.activity).empty()) << c.activity;
        EXPECT_EQ(profit.GenerateBaseValue(c.activity), 0) << c.activity;
        EXPECT_TRUE(log.Has("没有找到ID为" + std::to_string(c.activity) + "的数据")) << c.activity;
    }
}

}  // namespace
