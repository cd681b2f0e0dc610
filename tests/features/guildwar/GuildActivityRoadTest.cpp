// The guild activities against the realm's guild activities desk over the loopback: the guild lord
// window opening on its two answers with a card per boss, the escort's application, upgrade, run
// and end, and the guild task window.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/data/StaticDataManager.h"
#include "core/facade/ClassCatalog.h"
#include "core/records/ScenePo.h"
#include "features/guildwar/RegisterGuildWarClasses.h"
#include "features/guildwar/boss/GangLingzhuBossItemView.h"
#include "features/guildwar/escort/CashCarrierChooseMediator.h"
#include "features/guildwar/escort/CashCarrierItemView.h"
#include "features/guildwar/tasks/GangTaskTemplate.h"
#include "host/widgets/PointerEvents.h"
#include "hud/chat/ChatBarSeams.h"
#include "realm/guildwar/GuildActivityDesk.h"
#include "tests/features/guildwar/GuildActivitiesFixture.h"
#include "ui/pointer/PointerClickListener.h"
#include "world/scene/SceneController.h"

namespace {

class GuildActivityRoadTest : public GuildActivitiesTest {
protected:
    void SetUp() override {
        GuildActivitiesTest::SetUp();
        WriteTables(
            {{"GuildBoss",
              Records(R"(<R id="1" name="赤炎领主" bossPic="boss_1" failTime="1200" unlockTime="900"/>)"
                      R"(<R id="2" name="玄冰领主" bossPic="boss_2" failTime="1200" unlockTime="900"/>)"
                      R"(<R id="3" name="雷霆领主" bossPic="boss_3" failTime="1200" unlockTime="900"/>)")},
             {"GuildDarts",
              Records(
                  R"(<R id="204002" dartsList="40001|40002|40003|40004|40005|40006,40101|40102|40103|40104|40105|40106")"
                  R"( upCostRmb="1|0,1|100,1|200,1|300,1|400,1|500" upCostCoin="1|0,1|1000,1|1000,1|1000,1|1000,1|1000")"
                  R"( startMoney="1|2000,1|3000,1|4000,1|5000,1|6000,1|7000" rewardExp="1|1000,1|2000,1|3000,1|4000,1|5000,1|6000")"
                  R"( rewardContribute="1|10,1|20,1|30,1|40,1|50,1|60"/>)")},
             {"Scene", Records(R"(<R id="204002" name="江边镖路" mapLv="40" mapLvLimit="59"/>)")},
             {"GuildTask", Records(R"(<R id="1" name="帮会采集" star="2" awardDes="帮贡|经验"/>)"
                                   R"(<R id="2" name="帮会除害" star="3" awardDes="帮贡|资金"/>)")},
             {"SystemParam", Records(R"(<R id="143" param="5|8|12"/>)")},
             {"GameSystem", Records(R"(<R id="5132" name="帮会任务" maxTimes="10"/>)")}});
        StaticDataManager::ResetForTests();
        role().guildId = realm::GuildActivityDesk::kGuild;
        role().position = 999;
        role().camp = 1;
        role().level = 45;
        SceneController::curScenePo = *StaticDataManager::Instance().GetStaticData<ScenePo>(204002);
        desk.AttachTo(realm.server);
        const CommandManager::Registration decoders[] = {&Message::GangLingzhuMessage::RegisterDecoders,
                                                         &Message::CashCarrierMessage::RegisterDecoders,
                                                         &Message::GangTaskMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        capture->RegisterMediator(std::make_unique<GangLingZhuMediator>());
        capture->RegisterMediator(std::make_unique<CashCarrierChooseMediator>());
        capture->RegisterMediator(std::make_unique<GangTaskMediator>());
    }
    void TearDown() override {
        SceneController::curScenePo.reset();
        GuildActivitiesTest::TearDown();
    }
    template <class Condition>
    bool FramesUntil(Condition condition) {
        const auto deadline = std::chrono::steady_clock::now() + RealmReports::kPatience;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            // Slow on the manual clock: the connection's checks must not hang up while the realm's
            // scripted sends wait on the wall clock.
            clock_.Advance(0.001);
            engine_.Step();
            desk.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }
    template <class M>
    M& Mediator() {
        return *capture->RetrieveMediator<M>(M::NAME);
    }

    realm::GuildActivityDesk desk;
};

TEST_F(GuildActivityRoadTest, TheLadderOpensOnBothAnswersWithACardPerBoss) {
    capture->SendNotification(N::GANGLINGZHUVIEW_OPEN);
    GangLingZhuMediator& window = Mediator<GangLingZhuMediator>();
    ASSERT_TRUE(FramesUntil([&window] { return window.mypanel() != nullptr; }));
    host::GameObject& cards = window.mypanel()->itemparent->GetGameObject();
    ASSERT_EQ(cards.ChildCount(), 3u);
    const auto card = [&cards](std::size_t i) {
        return cards.GetChild(i).GetComponent<GangLingzhuBossItemView>();
    };
    EXPECT_EQ(card(0)->Text_zdsj->text, "最短时间 5分0秒") << "the guild's best time of boss 1";
    EXPECT_EQ(card(0)->Img_border->sprite.name, "green") << "boss 1 is the target";
    EXPECT_TRUE(card(0)->Img_blmb->GetGameObject().ActiveSelf());
    EXPECT_EQ(card(1)->Text_zdsj->text, "尚未开启");
    EXPECT_EQ(card(1)->Img_border->sprite.name, "purple");
    EXPECT_EQ(card(2)->Text_zdsj->text, "未解锁");
    EXPECT_TRUE(card(2)->Lock->GetGameObject().ActiveSelf());
    EXPECT_EQ(desk.Heard(), (std::vector<std::int32_t>{22070, 22074}));

    lord().SetTarget(2, realm::GuildActivityDesk::kGuild);
    ASSERT_TRUE(FramesUntil([this] { return lord().challengeGuildBossId == 2; }));
    EXPECT_EQ(card(1)->Img_border->sprite.name, "green") << "the cards redraw for the new target";
    EXPECT_EQ(card(0)->Img_border->sprite.name, "blue");
}

TEST_F(GuildActivityRoadTest, AnEscortRunFromTheApplicationToItsEnd) {
    ClassCatalog catalog;
    RegisterGuildWarClasses(catalog);
    carts().requestInitCashCarrier();
    CashCarrierChooseMediator& window = Mediator<CashCarrierChooseMediator>();
    ASSERT_TRUE(FramesUntil([&window] { return window.view() != nullptr; }));
    EXPECT_EQ(carts().curCarrier, 40001);
    EXPECT_EQ(window.view()->CoinCostValue->text, "<color=#FFFFFFFF>2000</color>");
    EXPECT_FALSE(window.view()->CartViews()[0]->Lock->GetGameObject().ActiveSelf());
    EXPECT_TRUE(window.view()->CartViews()[1]->Lock->GetGameObject().ActiveSelf());

    carts().requestUpgrade(2, 204002);
    ASSERT_TRUE(FramesUntil([this] { return carts().curCarrier == 40002; }));
    EXPECT_EQ(carts().guildMoney, realm::GuildActivityDesk::kFunds - realm::GuildActivityDesk::kUpgradeCost);
    EXPECT_FALSE(window.view()->CartViews()[1]->Lock->GetGameObject().ActiveSelf());

    carts().requestRun(204002);
    ASSERT_TRUE(FramesUntil([this] { return carts().isRunning; }));
    EXPECT_EQ(window.view(), nullptr) << "the run closes the window";
    EXPECT_EQ(ChatBarSeams::Instance().myCashCarrierScene(), std::optional<std::int32_t>(204002))
        << "the chat bar's escort button shows for the cart's map";
    ASSERT_TRUE(FramesUntil([this] { return !carts().isRunning; }));
    const std::optional<std::vector<ChatVO>> guildLines = ChatProxy::Current()->GetChatVoListByChannel(1019);
    ASSERT_TRUE(guildLines);
    EXPECT_EQ(guildLines->back().message, "帮会镖车顺利达到目的地");
    EXPECT_FALSE(ChatBarSeams::Instance().myCashCarrierScene());
}

TEST_F(GuildActivityRoadTest, TheTaskWindowShowsTheRealmsCounts) {
    capture->SendNotification(N::FACTION_GANG_TASK_VIEW_SHOW);
    GangTaskMediator& window = Mediator<GangTaskMediator>();
    ASSERT_TRUE(FramesUntil([&window] { return window.view() != nullptr; }));
    const std::vector<GangTaskTemplate*> entries = window.view()->TaskEntries();
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[0]->Count->text, "7/8");
    EXPECT_EQ(entries[1]->Count->text, "2/8");
    host::PointerEventData click;
    PointerClickListener::Get(entries[0]->ButtonGet->GetGameObject()).OnPointerClick(click);
    ASSERT_TRUE(FramesUntil([] {
        for (const auto& tip : PopTips::waiting())
            if (tip.text == "已领取帮会任务，请前去完成!") return true;
        return false;
    }));
    EXPECT_EQ(window.view(), nullptr) << "a take closes the window";
}

}  // namespace
