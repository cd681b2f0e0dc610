// The guild activities against the realm's guild activities desk over the loopback: the guild lord
// window opening on its two answers, in either order, with a card per boss, a won and a lost
// fight, the escort's application, upgrade, run and end, and the guild task window.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "base/time/DateTime.h"
#include "core/clock/GameApp.h"
#include "core/data/StaticDataManager.h"
#include "core/facade/ClassCatalog.h"
#include "core/records/ScenePo.h"
#include "features/guildwar/RegisterGuildWarClasses.h"
#include "features/guildwar/boss/GangBossResultMediator.h"
#include "features/guildwar/boss/GangLingZhu_BoxMediator.h"
#include "features/guildwar/boss/GangLingzhuBossItemView.h"
#include "features/guildwar/boss/GangLingzhu_planmedaitor.h"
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

// Hears the challenge-failed window's opening, which the boss result raises for the settings.
class FailureWindow : public host::Mediator {
public:
    // The counter belongs to the test that registers the mediator and has to stay alive as long as
    // notifications can arrive.
    explicit FailureWindow(int& opened) : host::Mediator("GuildActivityRoadFailure"), opened_(opened) {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {NotificationConstant::CHALLENGEFAILUREVIEW_OPEN};
    }
    void HandleNotification(const host::Notification&) override { ++opened_; }

private:
    int& opened_;
};

// Runs the window mediators against a scripted desk. An answer takes an unknown number of steps to
// arrive, so the tests wait on a condition with FramesUntil instead of stepping a fixed number of
// frames.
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
        // Comes between writing the tables and the first lookup, so that the ScenePo read below
        // finds the row 204002 just written and not tables loaded by an earlier test.
        StaticDataManager::ResetForTests();
        role().guildId = realm::GuildActivityDesk::kGuild;
        role().position = 999;
        role().camp = 1;
        // Level 45 lies within the range of the Scene row above, from mapLv 40 to mapLvLimit 59.
        role().level = 45;
        // The lookup is dereferenced at once, so the Scene table must hold 204002. The scene is
        // static state, which is why TearDown resets it.
        SceneController::curScenePo = *StaticDataManager::Instance().GetStaticData<ScenePo>(204002);
        // Short runs: the escort's end comes within the test's patience.
        desk.SetRunSeconds(4);
        desk.AttachTo(realm.server);
        // The base set-up put the same three decoders in the fixture's table. The tests here feed
        // no message by hand, and what the desk sends is decoded through the CommandManager, which
        // needs its own registration.
        const CommandManager::Registration decoders[] = {&Message::GangLingzhuMessage::RegisterDecoders,
                                                         &Message::CashCarrierMessage::RegisterDecoders,
                                                         &Message::GangTaskMessage::RegisterDecoders};
        CommandManager::Instance().init(decoders);
        // Only the windows that open outside a fight are registered here. JoinableFight adds the
        // three fight mediators for the tests that need them.
        capture->RegisterMediator(std::make_unique<GangLingZhuMediator>());
        capture->RegisterMediator(std::make_unique<CashCarrierChooseMediator>());
        capture->RegisterMediator(std::make_unique<GangTaskMediator>());
    }
    void TearDown() override {
        SceneController::curScenePo.reset();
        GuildActivitiesTest::TearDown();
    }
    // Steps the client and the desk until the condition holds or kPatience of wall time runs out.
    // The condition is called once per pass and once more for the result, so it must have no side
    // effects. A change made by the last step before the deadline still counts as success.
    template <class Condition>
    bool FramesUntil(Condition condition) {
        const auto deadline = std::chrono::steady_clock::now() + RealmReports::kPatience;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            // Slow on the manual clock: the connection's checks must not hang up while the realm's
            // scripted sends wait on the wall clock.
            clock_.Advance(0.001);
            // Client and desk share this thread, so both have to be stepped in the loop: with
            // either left out, the other would wait for an answer until the deadline.
            engine_.Step();
            desk.Step();
            // Lets wall time pass for the desk's timed sends, and keeps the loop from spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }
    // The retrieved mediator is dereferenced directly, so it must have been registered before the
    // call.
    template <class M>
    M& Mediator() {
        return *capture->RetrieveMediator<M>(M::NAME);
    }

    // The realm's clock past the boss's appearance at 20:05; the client's 25 s past its own (00:05
    // without an activity table); the fight's screens, the target boss 2.
    void JoinableFight() {
        // The wall time at this moment is the zero point for the realm's clock, which then runs on
        // from 20:05:30 at normal speed.
        const std::int64_t wall0 = std::chrono::duration_cast<std::chrono::milliseconds>(
                                       std::chrono::system_clock::now().time_since_epoch())
                                       .count();
        // Takes the client's current date and overwrites only the time of day. This has to happen
        // before SetCurrentTime below, which moves the client to another date.
        DateTime evening =
            DateTime::FromMillisecondsSince1970(GameApp::getDateTime().MillisecondsSince1970());
        evening.hour = 20;
        evening.minute = 5;
        evening.second = 30;
        evening.millisecond = 0;
        // Subtracting the date that GameApp gives for 0 turns a calendar time into milliseconds on
        // the game's own scale, so the result holds wherever that scale begins.
        const std::int64_t realmStart =
            evening.MillisecondsSince1970() - GameApp::convertToDateTime(0).MillisecondsSince1970();
        // Both values are captured by copy because the server keeps calling this after the
        // function has returned. A call 2500 ms after wall0 gives realmStart + 2500.
        realm.server.SetServerTime([wall0, realmStart] {
            return realmStart +
                   std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count() -
                   wall0;
        });
        DateTime morning{.year = 2026, .month = 5, .day = 4, .hour = 0, .minute = 5, .second = 25};
        GameApp::SetCurrentTime(morning.MillisecondsSince1970() -
                                GameApp::convertToDateTime(0).MillisecondsSince1970());
        // SetUp left the escort's map as the current scene; the fights begin with none.
        SceneController::curScenePo.reset();
        role().roleid = 300001;
        capture->RegisterMediator(std::make_unique<GangLingzhu_planmedaitor>());
        capture->RegisterMediator(std::make_unique<GangLingZhu_BoxMediator>());
        capture->RegisterMediator(std::make_unique<GangBossResultMediator>());
        // Boss 2 is 玄冰领主 in the GuildBoss table, the name the box window is expected to show after
        // the kill.
        lord().challengeGuildBossId = 2;
    }

    realm::GuildActivityDesk desk;
};

TEST_F(GuildActivityRoadTest, TheLadderOpensOnBothAnswersWithACardPerBoss) {
    capture->SendNotification(N::GANGLINGZHUVIEW_OPEN);
    GangLingZhuMediator& window = Mediator<GangLingZhuMediator>();
    ASSERT_TRUE(FramesUntil([&window] { return window.mypanel() != nullptr; }));
    host::GameObject& cards = window.mypanel()->itemparent->GetGameObject();
    ASSERT_EQ(cards.ChildCount(), 3u);
    // Looks the child up on each call instead of keeping pointers, so the checks after the redraw
    // read whatever cards the list holds by then.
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

    // The new target goes through the realm, so the proxy's value changes only once the answer is
    // in. It was 1 before, as the green border of the first card shows, so the wait cannot pass
    // early.
    lord().SetTarget(2, realm::GuildActivityDesk::kGuild);
    ASSERT_TRUE(FramesUntil([this] { return lord().challengeGuildBossId == 2; }));
    EXPECT_EQ(card(1)->Img_border->sprite.name, "green") << "the cards redraw for the new target";
    // The former target turns blue, not the purple that the second card had while it was still to
    // be opened.
    EXPECT_EQ(card(0)->Img_border->sprite.name, "blue");
}

TEST_F(GuildActivityRoadTest, EitherOrderOfTheRealmsTwoAnswersOpensTheLadderOnce) {
    struct Case {
        const char* what;
        bool previewFirst;
        // The window's notes as the answers land: with a target known from before, the record
        // opens the window at once and the preview then redraws it, or the other way round.
        std::vector<std::string> notes;
    };
    const std::vector<Case> cases = {
        {"the fastest kills first", false, {N::GANG_BOSS_RECORD, N::GANG_REFRESH_TRAGET}},
        {"the preview first", true, {N::GANG_REFRESH_TRAGET, N::GANG_BOSS_RECORD}},
    };
    GangLingZhuMediator& window = Mediator<GangLingZhuMediator>();
    for (const Case& c : cases) {
        desk.SetPreviewFirst(c.previewFirst);
        // The proxy lives through both rounds. Without emptying its lists the second wait could
        // pass on the first round's data. The target is set to 2 because the realm answers 1, so
        // the check further down proves that the answer replaced it.
        lord().challengeGuildBossId = 2;
        lord().isHaveData = false;
        lord().shortestList.clear();
        lord().bossPreviewList.clear();
        // Drops the notes of the previous round, its closing included.
        Notes();
        capture->SendNotification(N::GANGLINGZHUVIEW_OPEN);
        ASSERT_TRUE(FramesUntil([this, &window] {
            return window.mypanel() != nullptr && !lord().shortestList.empty() &&
                   !lord().bossPreviewList.empty();
        })) << c.what;
        std::vector<std::string> notes;
        // Other notifications may come between the two; only the relative order of this pair is
        // under test.
        for (const std::string& note : Notes())
            if (note == N::GANG_BOSS_RECORD || note == N::GANG_REFRESH_TRAGET) notes.push_back(note);
        EXPECT_EQ(notes, c.notes) << c.what;
        EXPECT_EQ(lord().challengeGuildBossId, 1) << c.what << ": the realm's target";
        window.Close();
        // The next round waits for a panel to exist, so the old one has to be gone first.
        ASSERT_TRUE(FramesUntil([&window] { return window.mypanel() == nullptr; })) << c.what;
    }
    // The desk's list runs across both rounds, hence two pairs. Swapping the answers leaves the
    // order of the requests as it was.
    EXPECT_EQ(desk.Heard(), (std::vector<std::int32_t>{22070, 22074, 22070, 22074}))
        << "the client asks in one order either way";
}

TEST_F(GuildActivityRoadTest, AnEscortRunFromTheApplicationToItsEnd) {
    // The guild war classes are registered before the escort starts, because the chat bar's seam
    // is read once the cart is running.
    ClassCatalog catalog;
    RegisterGuildWarClasses(catalog);
    carts().requestInitCashCarrier();
    CashCarrierChooseMediator& window = Mediator<CashCarrierChooseMediator>();
    ASSERT_TRUE(FramesUntil([&window] { return window.view() != nullptr; }));
    EXPECT_EQ(carts().curCarrier, 40001);
    // 2000 is the first startMoney entry of the GuildDarts row, in the same position as 40001 in
    // its dartsList.
    EXPECT_EQ(window.view()->CoinCostValue->text, "<color=#FFFFFFFF>2000</color>");
    EXPECT_FALSE(window.view()->CartViews()[0]->Lock->GetGameObject().ActiveSelf());
    EXPECT_TRUE(window.view()->CartViews()[1]->Lock->GetGameObject().ActiveSelf());

    // Carts are counted from 1 in the request and from 0 in the views: cart 2 is 40002 and its
    // lock is on CartViews()[1].
    carts().requestUpgrade(2, 204002);
    ASSERT_TRUE(FramesUntil([this] { return carts().curCarrier == 40002; }));
    EXPECT_EQ(carts().guildMoney, realm::GuildActivityDesk::kFunds - realm::GuildActivityDesk::kUpgradeCost);
    EXPECT_FALSE(window.view()->CartViews()[1]->Lock->GetGameObject().ActiveSelf());

    carts().requestRun(204002);
    // The start has to be seen before the end is awaited: isRunning is also false before the run,
    // so the second wait alone would pass at once.
    ASSERT_TRUE(FramesUntil([this] { return carts().isRunning; }));
    EXPECT_EQ(window.view(), nullptr) << "the run closes the window";
    EXPECT_EQ(ChatBarSeams::Instance().myCashCarrierScene(), std::optional<std::int32_t>(204002))
        << "the chat bar's escort button shows for the cart's map";
    // Takes about the four seconds given to SetRunSeconds in SetUp, which must stay well below
    // kPatience.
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
    // Two entries are enough for the indexes used below; further ones do no harm.
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[0]->Count->text, "7/8");
    EXPECT_EQ(entries[1]->Count->text, "2/8");
    host::PointerEventData click;
    // Calls the click handler directly with a default event, so no pointer position or hit test is
    // involved.
    PointerClickListener::Get(entries[0]->ButtonGet->GetGameObject()).OnPointerClick(click);
    // The tip is the sign that the take was answered. The window is checked without another wait,
    // so it must be closed by the time the tip is seen.
    ASSERT_TRUE(FramesUntil([] {
        for (const auto& tip : PopTips::waiting())
            if (tip.text == "已领取帮会任务，请前去完成!") return true;
        return false;
    }));
    EXPECT_EQ(window.view(), nullptr) << "a take closes the window";
}

TEST_F(GuildActivityRoadTest, AJoinedFightRunsFromThePanelThroughTheRanksToTheBoxesAndTheLeave) {
    JoinableFight();

    lord().RequestEnterView(realm::GuildActivityDesk::kGuild);
    GangLingzhu_planmedaitor& fight = Mediator<GangLingzhu_planmedaitor>();
    ASSERT_TRUE(FramesUntil([&fight] { return fight.mypanel() != nullptr; }))
        << "the boss's presence opens it";
    EXPECT_TRUE(fight.isStart);
    EXPECT_TRUE(fight.mypanel()->Gam_lzwxs->ActiveSelf());
    ASSERT_TRUE(FramesUntil([this] { return !lord().PlanrankList.empty(); }));
    // The panel is tested again on every pass because the end of the fight closes it, and the
    // pointer is null from then on.
    ASSERT_TRUE(
        FramesUntil([&fight] { return fight.mypanel() && fight.mypanel()->Text_name->text == "天下会"; }));
    EXPECT_EQ(fight.mypanel()->Text_ranking->text, "1");

    GangLingZhu_BoxMediator& boxes = Mediator<GangLingZhu_BoxMediator>();
    ASSERT_TRUE(FramesUntil([&boxes] { return boxes.mypanel() != nullptr; })) << "the kill's first wave";
    EXPECT_EQ(boxes.mypanel()->Text_bxsysl->text, std::to_string(realm::GuildActivityDesk::kBoxes));
    EXPECT_EQ(boxes.mypanel()->Text_lzmz->text, "玄冰领主");
    ASSERT_TRUE(FramesUntil([&fight] { return fight.mypanel() == nullptr; }))
        << "the boxes close the fight panel";
    EXPECT_FLOAT_EQ(lord().curBossBlood, 0);
    GangBossResultMediator& result = Mediator<GangBossResultMediator>();
    // The result arrives as a message of its own after the boxes, so it gets its own wait. The
    // rank stays 0 when no won result comes, as the lost fight shows.
    ASSERT_TRUE(FramesUntil([&result] { return result.rank == 1; })) << "the won result";
    EXPECT_TRUE(lord().IsSuccess);
    EXPECT_EQ(result.sec, realm::GuildActivityDesk::kFightSeconds);

    // The window is asked for by its own notification, after the rank and the seconds it displays
    // are in place.
    capture->SendNotification(N::GANG_BOSS_WIN_VIEW);
    ASSERT_TRUE(FramesUntil([&result] { return result.mypanel() != nullptr; }));
    // Below one minute only the seconds are shown, unlike the "5分0秒" on the ladder's card.
    EXPECT_EQ(result.mypanel()->time->text, "6秒");
    result.HideViewUI();
    ASSERT_TRUE(FramesUntil([this] {
        // One copy serves both tests, and the check for empty keeps back() from being called on an
        // empty list.
        const std::vector<std::int32_t> heard = desk.Heard();
        return !heard.empty() && heard.back() == ProtocolIn::CMD_ACTIVITY_LEAVE_SCENE;
    }));
    // 17211 is the leave request awaited just above. The ladder's 22070 and 22074 do not appear
    // because this fight is entered without opening the ladder.
    EXPECT_EQ(desk.Heard(), (std::vector<std::int32_t>{22072, 17211}));
}

TEST_F(GuildActivityRoadTest, ALostFightOpensTheChallengeFailedWindowWithoutBoxes) {
    // Set before the client asks to enter, so that the desk's script for this fight ends in a loss
    // from the start.
    desk.SetFightLost(true);
    int failureWindows = 0;
    capture->RegisterMediator(std::make_unique<FailureWindow>(failureWindows));
    JoinableFight();
    lord().RequestEnterView(realm::GuildActivityDesk::kGuild);
    GangLingzhu_planmedaitor& fight = Mediator<GangLingzhu_planmedaitor>();
    ASSERT_TRUE(FramesUntil([&fight] { return fight.mypanel() != nullptr; }));
    ASSERT_TRUE(FramesUntil([&failureWindows] { return failureWindows > 0; })) << "the lost result";
    // The wait ends at the first opening; the exact count shows that the result did not raise a
    // second one with it.
    EXPECT_EQ(failureWindows, 1);
    EXPECT_FALSE(lord().IsSuccess);
    ASSERT_TRUE(FramesUntil([&fight] { return fight.mypanel() == nullptr; })) << "the loss hides the panel";
    // That something did not open can be judged only after the loss has been handled, so these two
    // checks follow the wait for the panel to close.
    EXPECT_EQ(Mediator<GangLingZhu_BoxMediator>().mypanel(), nullptr) << "no treasure wave after a loss";
    EXPECT_EQ(Mediator<GangBossResultMediator>().rank, 0) << "no won result to show";
}

}  // namespace
