// A corridor run against the realm's corridor desk over the loopback: the record opens the screen,
// the daily offer is claimed, blessings are bought and the entry goes in; the floor's entry closes
// the screens and opens the countdown, a speed win shows its result and the player leaves.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "CorridorFixture.h"
#include "core/bus/Notify.h"
#include "core/net/NetMgr.h"
#include "core/net/ProtocolIn.h"
#include "core/wire/ByteArray.h"
#include "features/dungeons/corridor/DailyRewardDetailView.h"
#include "features/dungeons/corridor/EndlessCorridorView.h"
#include "features/dungeons/corridor/EndlessCorridorWinView.h"
#include "features/dungeons/corridor/SelectBlessingView.h"
#include "features/dungeons/panels/TimeCounterView.h"
#include "host/widgets/Graphic.h"
#include "realm/challenge/CorridorDesk.h"

namespace dungeons_test {
namespace {

class CorridorRealmTest : public CorridorTest {
protected:
    void SetUp() override {
        CorridorTest::SetUp();
        Screens();
        Rewrite({{"Dungeon", Records(kCorridorDungeonRows)},
                 {"Scene",
                  Records(R"(<R id="1001" name="村" type="1"/><R id="207001" name="心魔回廊" type="2"/>)")},
                 {"SystemParam", Records(R"(<R id="129" param="7001|7002"/><R id="140" param="30|60|40"/>)"
                                         R"(<R id="154" param="0|0|100"/><R id="315" param="5"/>)")},
                 {"Buff", Records(R"(<R id="7001" name="刀锋" icon="buff/blade" maxLayerCount="5"/>)")},
                 {"NewItem", Records(R"(<R id="200011" name="金创药" quality="1" type="1"/>)"
                                     R"(<R id="300101" name="青锋剑" quality="3" type="2"/>)")}});
        desk.AddCues({{"speedwin", 0.5}});
        desk.AttachTo(loopback.server);
        Connect();
        Message::EndlessMessage::RegisterDecoders(CommandManager::Instance());
        Message::DungeonMessage::RegisterDecoders(CommandManager::Instance());
        InScene(1001, 1);
    }
    // Steps the frame loop until the condition holds, with a generous deadline.
    bool StepUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + RealmReports::kPatience;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Run(1.0 / 30);
            desk.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    realm::CorridorDesk desk;
};

TEST_F(CorridorRealmTest, ARunFromTheRecordToTheSpeedResultAndOut) {
    EndlessCorridorProxy::RequestGuanKaCount();
    ASSERT_TRUE(StepUntil([&] { return Get<EndlessCorridorMeditor>().View() != nullptr; }));
    EndlessCorridorView& screen = *Get<EndlessCorridorMeditor>().View();
    EXPECT_EQ(screen.m_chuangGuanLevel->text, "1");
    EXPECT_EQ(Vo().m_jiFen, 200);

    // The stage box before a pass is refused here; the detail opens from the server's word.
    Vo().m_chuangGuanNum = 2;
    Tap(screen.m_chuangGuanBox);
    ASSERT_TRUE(StepUntil([&] { return PopTips::waiting().size() == 1; }));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"还没有通关过闯关模式"})) << "the realm's record has no pass";
    PopTips::ResetForTests();
    NotifyFacade(N::UI_DAILY_REWARD_OPEN);
    DailyRewardDetailView& detail = *Get<EndlessCorridorMeditor>().Detail();
    EXPECT_EQ(detail.m_reward1Name->text, "金创药");
    Tap(detail.m_getRewardBtn.Get());
    ASSERT_TRUE(StepUntil([&] { return Vo().m_jiFen == 140; }));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"领取成功"}));
    EXPECT_FALSE(detail.GetGameObject().ActiveSelf()) << "a claim closes the detail";

    // Speed mode with the realm's record of 6 against the threshold 5; one blessing bought.
    Tap(screen.m_jingSuGo);
    ASSERT_TRUE(StepUntil([&] { return Get<SelectBlessMediator>().View() != nullptr; }));
    EXPECT_EQ(Vo().m_type, 2);
    SelectBlessMediator& choice = Get<SelectBlessMediator>();
    Run(0.2);
    choice.Buy(*choice.Rows()[0]);
    Tap(choice.View()->m_Go);
    EXPECT_EQ(Requests(19502, 1), (std::vector<realm::Bytes>{{0, 0, 0, 7, 0x2E, 0x4C, 2, 1, 0, 0, 0}}));
    // The world stands the hero in the corridor's scene, as its scene protocol would.
    ByteArray arrived(ProtocolIn::CMD_MAP_TELEPORT1);
    arrived.WriteInt(207001);
    NetMgr::Instance().SendRequest(arrived);
    ASSERT_TRUE(StepUntil([&] { return Get<TimeCounterMediator>().View() != nullptr; }));
    EXPECT_EQ(Get<SelectBlessMediator>().View(), nullptr);
    EXPECT_EQ(Get<EndlessCorridorMeditor>().View(), nullptr);
    EXPECT_EQ(Vo().m_totalTime, 600);
    ASSERT_TRUE(StepUntil([&] { return Vo().m_currentProgress == 50; }));

    ASSERT_TRUE(StepUntil([&] { return Get<EndlessCorridorWinMediator>().View() != nullptr; }));
    EndlessCorridorWinView& result = *Get<EndlessCorridorWinMediator>().View();
    EXPECT_EQ(result.m_rank->text, "未上榜");
    EXPECT_EQ(result.m_bestScoreText->text, "5");
    EXPECT_EQ(Get<TimeCounterMediator>().View(), nullptr) << "the result closes the countdown";
    Tap(result.m_closeBtn);
    EXPECT_EQ(Requests(19507, 1), (std::vector<realm::Bytes>{{0, 0, 0, 2, 0x33, 0x4C}}));
    EXPECT_EQ(Get<EndlessCorridorWinMediator>().View(), nullptr);
}

}  // namespace
}  // namespace dungeons_test
