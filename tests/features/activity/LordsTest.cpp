// The lords tab: its model's level rules and requests, the panel's first opening and polling as
// the realm receives them over the loopback, the cells' count-down texts and locks, the line of a
// lord's appearance, and the pop-up of a lord with its details, rewards and go button.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/net/CommandManager.h"
#include "core/net/NetMgr.h"
#include "core/seam/SeamOverride.h"
#include "features/activity/ActivitySeams.h"
#include "features/activity/QOVActivityMessage.h"
#include "features/activity/boss/QOVActivityPanelBossView.h"
#include "features/activity/boss/QOVActivitypanelBossItem.h"
#include "features/activity/boss/QOVActivitypanelBossPop.h"
#include "features/activity/boss/QOVActivitypanelBossViewMediator.h"
#include "host/log/UserLines.h"
#include "host/scene/GameObject.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/PointerEvents.h"
#include "host/widgets/Selectable.h"
#include "realm/activity/LordDesk.h"
#include "realm/net/Frames.h"
#include "realm/net/GameServer.h"
#include "tests/features/activity/ActivityFixture.h"
#include "tests/realm/KeptDesks.h"
#include "ui/pointer/PointerClickListener.h"
#include "ui/tips/PopTips.h"

namespace {

using N = NotificationConstant;
using activity_test::ActivityTest;
using Item = QOVActivitypanelBossItem;
using Model = QOVActivitypanelBossViewProxy;

// Lords of the three types: a field lord from 30, a forbidden-land lord from 40 to 50 (dropping a
// plain item and one of the big-icon kind), a second one from 10 to 15 and a year beast from 10 to
// 30.
const char* kLordRows =
    R"(<R id="1" type="1" name="野猪王" description="30级|青竹林|不限|全天|每2小时" minLevel="30" maxLevel="0" image="b1" scene="101" bossID="9001" showAward="1001" treasureCount="5" />)"
    R"(<R id="2" type="2" name="禁地魔" description="40级|禁地|不限|全天|每2小时" minLevel="40" maxLevel="50" image="b2" scene="102" bossID="9002" showAward="1001|2001" treasureCount="0" />)"
    R"(<R id="3" type="2" name="小魔" description="10级|小禁地|不限|全天|每1小时" minLevel="10" maxLevel="15" image="b3" scene="103" bossID="9003" showAward="" treasureCount="0" />)"
    R"(<R id="4" type="3" name="年兽" description="10级|主城|不限|春节|每天" minLevel="10" maxLevel="30" image="b4" scene="104" bossID="9004" showAward="" treasureCount="0" />)";

// Covers the lords tab from its level rules up to its pop-up. The fixture writes the tables,
// registers the panel's mediator and keeps the user lines; tests that need the network call
// Connect, which puts a realm server on the loopback. Notifications open the panel and the pop-up,
// the mediator holds both, and the model in bosses supplies the lords' state and health. Some
// tests compare the request bytes the realm received, others attach a LordDesk that answers, and
// the rest feed the model by hand.
class Lords : public ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        WriteTables({{"WorldBoss", kLordRows},
                     {"NewItem", R"(<R id="1001" name="丹" type="1" bigIcon="" />)"
                                 R"(<R id="2001" name="箱" type="3" bigIcon="big2001" />)"}});
        PopTips::ResetForTests();
        // The sink captures this fixture, so TearDown has to reset it before the fixture is gone.
        host::UserLines::SetSink([this](const std::string& line) { lines.push_back(line); });
        Make([](login_test::ScreensFacade& f) {
            f.RegisterMediator(std::make_unique<QOVActivitypanelBossViewMediator>());
        });
        mediator = facade->RetrieveMediator<QOVActivitypanelBossViewMediator>(
            QOVActivitypanelBossViewMediator::NAME);
        container = &host::GameObject::Create("BossContainer");
    }
    void TearDown() override {
        // Existing() may be null in a test that never connected. The client lets go of the
        // connection before the server stops.
        if (NetMgr* net = NetMgr::Existing()) net->abort();
        server.Stop();
        host::UserLines::ResetForTests();
        ActivityTest::TearDown();
    }
    // Both ends are awaited: the callback tells that the client is connected, and
    // WaitForConnections that the server has accepted it. A refused connection leaves reported
    // false, so the wait runs out and the test fails.
    void Connect() {
        std::string error;
        ASSERT_TRUE(server.Start(error, "127.0.0.1")) << error;
        bool reported = false;
        NetMgr::Instance().Connect("127.0.0.1", server.Port(), [&reported](bool ok) { reported = ok; });
        ASSERT_TRUE(FramesUntil([&] { return reported; }));
        ASSERT_TRUE(server.WaitForConnections(1, std::chrono::seconds(10)));
    }
    // The lord requests the realm received, framed, once it holds at least `count` of them.
    std::vector<realm::Bytes> Received(std::size_t count) {
        const auto isLord = [](const realm::Bytes& payload) {
            const auto id = realm::CommandIdOf(payload);
            return id && *id >= 19450 && *id <= 19456;
        };
        // The wait's outcome is not checked here: after ten seconds the requests received so far
        // are returned, possibly fewer than count, so callers that index the result assert its
        // size first.
        server.WaitUntil(
            [&](const std::vector<realm::Bytes>& all) {
                std::size_t seen = 0;
                for (const realm::Bytes& payload : all) seen += isLord(payload);
                return seen >= count;
            },
            std::chrono::seconds(10));
        std::vector<realm::Bytes> framed;
        for (const realm::Bytes& payload : server.Received())
            if (isLord(payload)) framed.push_back(realm::Frame(payload));
        return framed;
    }
    // Loading takes frames, so the view is awaited. EXPECT is used because ASSERT cannot stand in
    // a function that returns a value.
    QOVActivityPanelBossView& Open() {
        Say(N::UI_QOVACTIVITY_BOSS_PANEL_CREATE, container);
        EXPECT_TRUE(FramesUntil([&] { return mediator->view() != nullptr; }));
        return *mediator->view();
    }
    // Hands the model one lord's state as a decoded answer would, without a server.
    void Present(std::int32_t id, std::int32_t state, std::int32_t time = 0) {
        bosses->setBossData({ResponseBossVo{id, state, time}});
    }

    // Calls the widget's click listener directly, without a pointer raycast, so the widget must
    // carry a PointerClickListener.
    static void Tap(host::Component& widget) {
        host::PointerEventData tap;
        widget.GetGameObject().GetComponent<PointerClickListener>()->OnPointerClick(tap);
    }
    bool SaidLine(const std::string& line) const {
        for (const std::string& said : lines)
            if (said == line) return true;
        return false;
    }

    // Members are destroyed in reverse order, so the desks outlive the server they are attached
    // to.
    test::KeptDesks desks;
    realm::GameServer server;
    QOVActivitypanelBossViewMediator* mediator = nullptr;
    host::GameObject* container = nullptr;
    std::vector<std::string> lines;
};

TEST(LordTimes, TheDayIsDroppedAndTheBoxStateTakesItsPrefix) {
    struct Case {
        std::int32_t seconds;
        std::int32_t state;
        const char* text;
    };
    // 3725 is 1 * 3600 + 2 * 60 + 5. 90000 is one day and 3600 seconds, and with the day dropped
    // one hour is left. Leading zero units are omitted, but zeros after the first shown unit stay,
    // as in 60 giving 1分钟0秒.
    const Case cases[] = {
        {3725, 3, "1小时2分钟5秒"},
        {60, 3, "1分钟0秒"},
        {59, 3, "59秒"},
        {3725, 2, "正在刷新宝箱1小时2分钟5秒"},
        {60, 2, "正在刷新宝箱1分钟0秒"},
        {59, 2, "正在刷新宝箱59秒"},
        {90000, 3, "1小时0分钟0秒"},
        {90000, 1, "1小时0分钟0秒"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Item::GetTime(c.seconds, c.state), c.text) << c.seconds << " " << c.state;
}

TEST(LordLevels, EachPlaceHasItsOwnRule) {
    // Level 60 against a band of 40 to 50, and level 45 inside it, per type.
    struct Case {
        std::int32_t type;
        std::int32_t level;
        bool suitable, unlocked, popGo;
    };
    // Type 1 ignores the upper bound, so 60 passes and 30 fails. Type 2 needs the whole band for
    // all three answers. Type 3 keeps its cell unlocked outside the band, but not its pop-up's go.
    // Type 4 fits no level tried here, yet both its cell and its go stay open.
    const Case cases[] = {
        {1, 60, true, true, true},  {1, 30, false, false, false}, {2, 60, false, false, false},
        {2, 45, true, true, true},  {3, 60, false, true, false},  {3, 45, true, true, true},
        {4, 60, false, true, true}, {4, 30, false, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Model::SuitableLevel(c.type, c.level, 40, 50), c.suitable) << c.type << " " << c.level;
        EXPECT_EQ(Model::CellUnlocked(c.type, c.level, 40, 50), c.unlocked) << c.type << " " << c.level;
        EXPECT_EQ(Model::PopGoEnabled(c.type, c.level, 40, 50), c.popGo) << c.type << " " << c.level;
    }
}

TEST_F(Lords, TheFirstOpeningAsksForTheListBeforeAnyHealth) {
    Connect();
    Level(45);
    QOVActivityPanelBossView& panel = Open();
    // Opening: no health before the list exists; 19450 for the forbidden land; the year beast.
    // Loaded: the forbidden-land page asks again, still no health (nobody is present yet).
    const std::vector<realm::Bytes> sent = Received(3);
    ASSERT_GE(sent.size(), 3u);
    // A four-byte length of 3, then the id 19450 (0x4BFA) with its low byte first, then the type
    // 2.
    EXPECT_EQ(sent[0], (realm::Bytes{0, 0, 0, 3, 0xFA, 0x4B, 2}));
    // 19456 is 0x4C00 and has no body, so the length covers the id alone.
    EXPECT_EQ(sent[1], (realm::Bytes{0, 0, 0, 2, 0x00, 0x4C}));
    EXPECT_EQ(sent[2], (realm::Bytes{0, 0, 0, 3, 0xFA, 0x4B, 2}));
    EXPECT_EQ(mediator->curPage, 2);
    ASSERT_EQ(mediator->pageBosses().size(), 2u);
    EXPECT_FALSE(panel.Tab3->GetGameObject().ActiveSelf());

    // A present forbidden-land lord in the band is asked for by the next tab choice.
    Present(2, 1);
    mediator->CheckTab(2);
    const std::vector<realm::Bytes> more = Received(5);
    ASSERT_GE(more.size(), 5u);
    // The first three requests are still in the list, so the new ones start at index 3: health
    // (19451), then the list again.
    EXPECT_EQ(more[3], (realm::Bytes{0, 0, 0, 3, 0xFB, 0x4B, 2}));
    EXPECT_EQ(more[4], (realm::Bytes{0, 0, 0, 3, 0xFA, 0x4B, 2}));
}

TEST_F(Lords, ThePanelPollsEvery150FramesOnlyWhileShown) {
    Connect();
    Open();
    // The opening's requests have to be in before counting, or they would pass for polls.
    const std::size_t before = Received(3).size();
    Frames(150);
    const std::size_t shown = Received(before + 2).size();
    EXPECT_GE(shown, before + 2);  // 19450 and 19456 of one poll
    // The panel sits under the container, so hiding the container hides it too; 300 frames would
    // be time for two polls.
    container->SetActive(false);
    Frames(300);
    // A marker behind the quiet frames: once it arrives, nothing else came before it.
    NetMgr::Instance().SendRequest(ByteArray(5000));
    // Id 5000 lies outside the lord range, so the marker does not add to the count below, and the
    // connection keeps the order of sending.
    server.WaitUntil(
        [](const std::vector<realm::Bytes>& all) {
            return !all.empty() && realm::CommandIdOf(all.back()) == 5000;
        },
        std::chrono::seconds(10));
    EXPECT_EQ(Received(0).size(), shown);
}

TEST_F(Lords, CellsLockAndShowTheirState) {
    Level(60);
    Open();
    Present(2, 1);
    Present(3, 3, 3725);
    mediator->setPage(2);
    ASSERT_EQ(mediator->cells().size(), 2u);
    // Above the forbidden-land band: locked, grey, no health bar, no clicks on its go image.
    Item& above = *mediator->cells()[0];
    EXPECT_TRUE(above.locked);
    EXPECT_TRUE(above.Lock->GetGameObject().ActiveSelf());
    EXPECT_FALSE(above.Progressbar->GetGameObject().ActiveSelf());
    EXPECT_FALSE(above.letsGoImage->raycastTarget);
    EXPECT_FALSE(bosses->haveSuitableBossAlive(2));

    Level(12);
    bosses->SetBossHpData(2, 5000);
    // The page is set again so that the cells take up the new level. Cell 1 is lord 3, whose band
    // of 10 to 15 holds level 12.
    mediator->setPage(2);
    Item& waiting = *mediator->cells()[1];
    EXPECT_FALSE(waiting.locked);
    EXPECT_TRUE(waiting.buleHead->GetGameObject().ActiveSelf());
    EXPECT_EQ(waiting.txtGo->text, "前往蹲守");
    // The count-down: one tick a second; the text goes in the tick that reaches 1.
    waiting.curTime = 3;
    // A second is 30 frames here. The first tick brings 3 to 2, and the second reaches 1 and
    // clears the text instead of showing 1秒.
    Frames(31);
    EXPECT_EQ(waiting.Time->text, "2秒");
    Frames(30);
    EXPECT_EQ(waiting.Time->text, "");
    EXPECT_FALSE(waiting.Time->GetGameObject().ActiveSelf());
}

TEST_F(Lords, AnAppearanceMarksTheLordAndPostsALineOnlyInTheBand) {
    // The model's list has to exist before an appearance can mark a lord in it; no server is
    // needed for that.
    bosses->RequestBossData(1);
    Level(20);
    bosses->AddLiveBoss(1);
    // At level 20 the lord is still marked and the red point announced, but no line is posted, as
    // this lord starts at 30.
    EXPECT_TRUE(bosses->Boss(1)->isAlive);
    EXPECT_EQ(Count(N::UI_QOVACTIVITY_PANEL_BOSSVIEW_REDPOINT), 1u);
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(bosses->haveSuitableBossAlive(1));

    // A field lord has no upper bound; a forbidden-land lord does.
    Level(99);
    bosses->AddLiveBoss(1);
    bosses->AddLiveBoss(2);
    // One line for two appearances: 99 is past lord 2's upper bound of 50.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "activity: 亲爱的各位侠士，野外领主野猪王即将刷新在青竹林对应地点，请尽快前往击退");
    EXPECT_TRUE(bosses->haveSuitableBossAlive(1));
    Level(45);
    bosses->AddLiveBoss(2);
    EXPECT_EQ(lines.back(), "activity: 亲爱的各位侠士，禁地领主禁地魔即将刷新在禁地对应地点，请尽快前往击退");
}

TEST_F(Lords, WalkingToALordWithoutARowTellsTheFailure) {
    Say(N::UI_QOVACTIVITY_BOSS_GOTOBOSS, std::int32_t{77});
    EXPECT_EQ(Tips(), std::vector<std::string>{"寻路失败！"});
}

TEST_F(Lords, TheRealmsLordsArriveByTypeWithTheirHealth) {
    realm::LordDesk& desk = desks.Make<realm::LordDesk>(
        std::vector<realm::LordDesk::Lord>{{2, 2, 1, 0, 2500}, {3, 2, 2, 300, 10000}, {1, 1, 3, 60, 10000}});
    desk.AttachTo(server);
    Connect();
    // Without the decoders the realm's answers would reach no model, and the waits below would run
    // out.
    Message::QOVActivityMessage::RegisterDecoders(CommandManager::Instance());
    Level(45);
    bosses->RequestBossData(2);
    ASSERT_TRUE(FramesUntil([&] { return bosses->Boss(3)->state == 2; }));
    EXPECT_EQ(bosses->Boss(3)->time, 300);
    EXPECT_EQ(bosses->Boss(2)->state, 1);
    // Lord 1 has state 3 on the desk, so 0 shows that its type was not sent.
    EXPECT_EQ(bosses->Boss(1)->state, 0) << "only the type asked";
    bosses->requestUpdateAliveBossHP(2);
    ASSERT_TRUE(FramesUntil([&] { return bosses->Boss(2)->HP > 0; }));
    EXPECT_FLOAT_EQ(bosses->Boss(2)->HP, 0.25f);
    EXPECT_EQ(desk.TypesAsked(), std::vector<std::int32_t>{2});
}

TEST_F(Lords, APopUpFromTheRealmsLordShowsItsDetailsRewardsAndWalksThere) {
    realm::LordDesk& desk =
        desks.Make<realm::LordDesk>(std::vector<realm::LordDesk::Lord>{{2, 2, 1, 0, 5000}});
    desk.AttachTo(server);
    Connect();
    Message::QOVActivityMessage::RegisterDecoders(CommandManager::Instance());
    // The seam lambda writes into this vector, so it is declared before the override and outlives
    // it.
    std::vector<std::pair<std::int32_t, bool>> shown;
    SeamOverride seams;
    // The cells are empty objects named by item id, which lets the names below prove the order of
    // the rewards.
    seams.Set(ActivitySeams::Instance().createItemCell,
              [](std::int32_t itemId, std::int32_t, host::GameObject& parent, std::function<void()>) {
                  return &host::GameObject::Create("Cell" + std::to_string(itemId), &parent);
              });
    seams.Set(ActivitySeams::Instance().showItemCell,
              [&](host::GameObject&, std::int32_t itemId, std::int32_t, bool big) {
                  shown.emplace_back(itemId, big);
              });
    Level(45);
    QOVActivityPanelBossView& panel = Open();
    ASSERT_TRUE(FramesUntil([&] { return bosses->Boss(2)->state == 1; }));
    ASSERT_FALSE(mediator->cells().empty());

    // The cell's picture opens the pop-up of its lord, under the panel.
    Tap(*mediator->cells()[0]->bgBtn);
    ASSERT_TRUE(FramesUntil([&] { return mediator->APBPop() != nullptr; }));
    QOVActivitypanelBossPop& pop = *mediator->APBPop();
    EXPECT_EQ(pop.GetGameObject().Parent(), &panel.GetGameObject());
    EXPECT_EQ(pop.titleName->text, "禁地魔");
    EXPECT_EQ(pop.peoplenum->text, "不限");
    EXPECT_EQ(pop.openTime->text, "全天");
    // The row's description is split at the bars; its last field follows a fixed prefix.
    EXPECT_EQ(pop.refreshTime->text, "刷新时间：每2小时");
    ASSERT_EQ(pop.iconList.size(), 2u);
    EXPECT_EQ(pop.iconList[0]->Name(), "Cell1001");
    EXPECT_EQ(pop.iconList[1]->Name(), "Cell2001");
    EXPECT_EQ(pop.iconList[1]->Parent(), &pop.IconFather->GetGameObject());
    EXPECT_EQ(shown, (std::vector<std::pair<std::int32_t, bool>>{{2001, true}})) << "only the big-icon kind";
    EXPECT_TRUE(pop.goToBtn->interactable);
    EXPECT_EQ(pop.goToImage->sprite.name, "img_big_btn_0");
    EXPECT_TRUE(SaidLine("on screen: lord 禁地魔: 不限, 全天, 刷新时间：每2小时, 2 rewards, go"));

    // Go walks to the lord's monster in its scene and closes the pop-up.
    Tap(*pop.goToBtn);
    EXPECT_EQ(mediator->APBPop(), nullptr);
    EXPECT_TRUE(SaidLine("activity: walking to the lord 禁地魔 (scene 102, monster 9002)"));
}

TEST_F(Lords, ThePopUpsGoButtonFollowsItsOwnLevelRuleAndItsCloseButtonsClose) {
    Open();
    struct Case {
        std::int32_t lord;
        std::int32_t level;
        bool go;
    };
    // The year beast's cell is never locked, yet its pop-up keeps to the band; a field lord has no
    // upper bound.
    const Case cases[] = {{2, 60, false}, {2, 45, true}, {4, 60, false},
                          {4, 20, true},  {1, 99, true}, {1, 20, false}};
    // Lord 4 is of type 3 with a band of 10 to 30, so 60 disables go and 20 enables it; lord 1
    // starts at 30.
    for (const Case& c : cases) {
        Level(c.level);
        Say(N::UI_QOVACTIVITY_BOSS_POP, c.lord);
        // Closing empties APBPop at once, so a pointer seen here belongs to the pop-up just
        // opened.
        ASSERT_TRUE(FramesUntil([&] { return mediator->APBPop() != nullptr; })) << c.lord;
        QOVActivitypanelBossPop& pop = *mediator->APBPop();
        EXPECT_EQ(pop.goToBtn->interactable, c.go) << c.lord << " " << c.level;
        EXPECT_EQ(pop.goToImage->raycastTarget, c.go) << c.lord << " " << c.level;
        EXPECT_EQ(pop.goToImage->sprite.name, c.go ? "img_big_btn_0" : "img_big_btn_1") << c.lord;
        // Odd ids close by closeBtn and even ones by closeBtnLong, so both buttons get used.
        Tap(c.lord % 2 ? *pop.closeBtn : *pop.closeBtnLong);
        EXPECT_EQ(mediator->APBPop(), nullptr) << c.lord;
        Frames(20);
    }
    // A lord without a row opens an unfilled pop-up; the lords tab's toggle closes it.
    Say(N::UI_QOVACTIVITY_BOSS_POP, std::int32_t{77});
    ASSERT_TRUE(FramesUntil([&] { return mediator->APBPop() != nullptr; }));
    EXPECT_EQ(mediator->APBPop()->titleName->text, "");
    EXPECT_TRUE(mediator->APBPop()->iconList.empty());
    Say(N::UI_QOVACTIVITY_BOSS_POP_CLOSE);
    EXPECT_EQ(mediator->APBPop(), nullptr);
}

}  // namespace
